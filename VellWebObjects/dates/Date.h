// DATE: the automation date value (days from 30 December 1899, time of day as the fraction).
#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <utility>

namespace vell {

inline constexpr int32_t kSecondsPerDay = 86400;
inline constexpr int32_t kMinutesPerDay = 1440;

/// A calendar day and a time of day split out of a DATE serial.
struct DateParts {
    std::chrono::year_month_day day;
    int32_t secondsOfDay = 0;  // 0 to 86399
};

/// The one date type of the system. A trivially copyable wrapper around the serial number;
/// comparisons are plain serial comparisons.
class DATE {
public:
    constexpr DATE() noexcept = default;
    constexpr explicit DATE(double serial) noexcept : serial_(serial) {}

    constexpr double Serial() const noexcept { return serial_; }

    /// Whole days from 30 December 1899. For negative serials the fraction counts forward
    /// from that day's midnight, so -1.25 is day -1 at 06:00. Times are rounded to the second
    /// first, so a time that rounds up to midnight belongs to the next day (as when formatted).
    int32_t DayNumber() const noexcept;
    /// The civil day and the seconds since its midnight (0 to 86399), rounded as DayNumber().
    DateParts Split() const noexcept;

    /// The day with that number at the given time (0 to 86399 seconds).
    static DATE FromDayNumber(int32_t day, int32_t secondsOfDay = 0) noexcept;
    /// A civil day and time; the caller checks the ranges.
    static DATE FromCivil(std::chrono::year_month_day day, int32_t secondsOfDay = 0) noexcept;

    friend constexpr bool operator==(DATE a, DATE b) noexcept { return a.serial_ == b.serial_; }
    friend constexpr auto operator<=>(DATE a, DATE b) noexcept { return a.serial_ <=> b.serial_; }

private:
    std::pair<int32_t, int32_t> DayAndSeconds() const noexcept;

    double serial_ = 0.0;
};

/// Seconds from 1 January 1970 00:00 to the date's day and time, read as UTC (rounded as Split()).
int64_t UnixSeconds(DATE date) noexcept;

/// The day number of a civil date (30 December 1899 is 0).
int32_t DayNumberOf(std::chrono::year_month_day day) noexcept;
/// The civil date of a day number.
std::chrono::year_month_day CivilOf(int32_t dayNumber) noexcept;

}  // namespace vell
