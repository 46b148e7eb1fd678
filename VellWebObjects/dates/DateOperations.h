// The date operations of the system: formatting by pattern, parsing, and day arithmetic.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "VellWebObjects/dates/Date.h"
#include "VellWebObjects/dates/DateOrder.h"

namespace vell {

/// Writes the date by pattern, US English. Pieces: "yyyy", "mmmm" (January), "mmm" (Jan),
/// "mm"/"m" (month, or minutes right after an hour piece), "dddd" (Sunday), "dd"/"d", "w"
/// (1 = Sunday to 7 = Saturday), "hh" (12-hour clock), "AMPM"; anything else is literal.
std::string FormatDate(DATE date, std::string_view pattern);
/// FormatDate's text added to the end of out, for pages that build one text piece by piece.
void AppendDate(std::string& out, DATE date, std::string_view pattern);

/// Reads a date with an optional time of day: "3/15/99", "03/15/1999 14:30", "3/15/99 9:00 am",
/// "1999-03-15 09:30:00", "March 1, 1999". Month first unless order says otherwise; no guessing.
std::optional<DATE> ParseDateTime(std::string_view text, DateOrder order = DateOrder::MonthFirst);

/// The same calendar day at 00:00.
DATE DateOnly(DATE date) noexcept;
/// n days later at the same time of day.
DATE AddDays(DATE date, int32_t days) noexcept;
/// The same day of the month n months later (clipped to that month's last day), same time.
DATE AddMonths(DATE date, int32_t months) noexcept;
/// Calendar days from the day of a to the day of b; times are ignored.
int32_t DaysBetween(DATE a, DATE b) noexcept;
/// The local date and time of the machine's clock.
DATE CurrentDateTime();

}  // namespace vell
