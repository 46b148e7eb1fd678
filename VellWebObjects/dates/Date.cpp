#include "VellWebObjects/dates/Date.h"

#include <algorithm>
#include <cmath>

namespace vell {

namespace {
using namespace std::chrono;

constexpr double kMinSerial = -657434.99999;  // 1 January 100, 23:59:59
constexpr double kMaxSerial = 2958465.99999;  // 31 December 9999, 23:59:59
constexpr sys_days kEpoch = sys_days{year{1899} / December / 30};
}  // namespace

std::pair<int32_t, int32_t> DATE::DayAndSeconds() const noexcept {
    // Values from outside clients can be anything; keep them inside 1 January 100 to
    // 31 December 9999 so the conversions below stay defined.
    const double serial = std::isnan(serial_) ? 0.0 : std::clamp(serial_, kMinSerial, kMaxSerial);
    // Negative serials keep their fraction counting forward, so the day is the truncated value.
    auto day = static_cast<int32_t>(serial >= 0 ? std::floor(serial) : std::ceil(serial));
    const double fraction = std::fabs(serial - day);
    auto seconds = static_cast<int32_t>(std::llround(fraction * kSecondsPerDay));
    if (seconds >= kSecondsPerDay) {  // 23:59:59.6 rounds up into the next day
        ++day;
        seconds = 0;
    }
    return {day, seconds};
}

int32_t DATE::DayNumber() const noexcept { return DayAndSeconds().first; }

DateParts DATE::Split() const noexcept {
    const auto [day, seconds] = DayAndSeconds();
    return {CivilOf(day), seconds};
}

DATE DATE::FromDayNumber(int32_t day, int32_t secondsOfDay) noexcept {
    const double fraction = static_cast<double>(secondsOfDay) / kSecondsPerDay;
    return DATE{day >= 0 ? day + fraction : day - fraction};
}

DATE DATE::FromCivil(year_month_day day, int32_t secondsOfDay) noexcept {
    return FromDayNumber(DayNumberOf(day), secondsOfDay);
}

int32_t DayNumberOf(year_month_day day) noexcept { return static_cast<int32_t>((sys_days{day} - kEpoch).count()); }

year_month_day CivilOf(int32_t dayNumber) noexcept { return year_month_day{kEpoch + days{dayNumber}}; }

int64_t UnixSeconds(DATE date) noexcept {
    const DateParts parts = date.Split();
    return static_cast<int64_t>(sys_days{parts.day}.time_since_epoch().count()) * kSecondsPerDay + parts.secondsOfDay;
}

}  // namespace vell
