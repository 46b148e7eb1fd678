/*
 * Day and month arithmetic on DATE values. Each function works through the day number and the time
 * of day, as DayNumber and Split round them to the second.
 */
#include <ctime>

#include "VellWebObjects/dates/DateOperations.h"

namespace vell {

using namespace std::chrono;

DATE DateOnly(DATE date) noexcept { return DATE::FromDayNumber(date.DayNumber()); }

// Keeps the time of day, so 1.25 (31 December 1899, 06:00) plus 2 days is 3.25.
DATE AddDays(DATE date, int32_t n) noexcept {
    const DateParts parts = date.Split();
    return DATE::FromDayNumber(date.DayNumber() + n, parts.secondsOfDay);
}

DATE AddMonths(DATE date, int32_t n) noexcept {
    const DateParts parts = date.Split();
    year_month_day shifted = parts.day + months{n};
    if (!shifted.ok())  // 31 January + 1 month: clip to the last day of February
        shifted = year_month_day{year_month_day_last{shifted.year(), month_day_last{shifted.month()}}};
    return DATE::FromCivil(shifted, parts.secondsOfDay);
}

int32_t DaysBetween(DATE a, DATE b) noexcept { return b.DayNumber() - a.DayNumber(); }

DATE CurrentDateTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r gives the local wall clock, with tm_year counted from 1900 and tm_mon from 0,
    // hence the adjustments below.
    localtime_r(&now, &local);
    const year_month_day day{year{local.tm_year + 1900}, month{static_cast<unsigned>(local.tm_mon + 1)},
                             std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
    return DATE::FromCivil(day, local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
}

}  // namespace vell
