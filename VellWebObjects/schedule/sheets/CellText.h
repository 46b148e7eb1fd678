// CellText: a cell's stored value written as the text a schedule reads.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vell {

/// What a cell's number format shows of a number.
enum class NumberForm { Number, Date, Time, DateTime };

/// Days added to a serial of a workbook that counts from 1 January 1904.
inline constexpr double kDays1904 = 1462.0;

/// A serial (days from 30 December 1899, time as the fraction) as "yyyy-mm-dd", "HH:MM:SS" or
/// both, to the second; a plain number in its shortest form ("45306", "2.5"). A serial outside
/// the years 100 to 9999 is written as a plain number, so it fails as a date would. A time of
/// 24 hours or more, or a negative one, is written whole ("25:00:00", "-01:00:00"), never wrapped
/// to a time of day, so it fails as the same text typed would.
std::string NumberText(double value, NumberForm form);

/// A number in a cell's text ("45306.375", "1E3"); nothing when it is not one.
std::optional<double> ParseNumber(std::string_view text);

/// "2024-01-15" or "2024-01-15T09:30:00[.5][Z]" as a serial; nothing when it is not one.
std::optional<double> ParseIsoDateTime(std::string_view text);

/// An ISO duration such as "PT09H00M00S" or "P1DT2H" in days; nothing when it is not one.
std::optional<double> ParseIsoDuration(std::string_view text);

}  // namespace vell
