// PageLocale: the names, dates and times of the html5 pages in one locale, with ICU's formatters
// made once and the texts a run repeats (days, months, times of day) kept after their first use.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <unicode/uversion.h>

#include "VellWebObjects/calendar/html5/LanguageTags.h"
#include "VellWebObjects/dates/Date.h"

U_NAMESPACE_BEGIN
class DateFormat;
U_NAMESPACE_END

namespace vell {

class PageLocale {
public:
    /// tag must pass IsLanguageTag; firstDayOfWeek 0 takes the locale's, 1..7 are Sunday..Saturday.
    PageLocale(const std::string& tag, int32_t firstDayOfWeek);
    ~PageLocale();
    PageLocale(const PageLocale&) = delete;
    PageLocale& operator=(const PageLocale&) = delete;

    /// The tag as the lang attribute writes it ("en-US") and its language ("en").
    const std::string& LanguageTag() const noexcept { return languageTag_; }
    const std::string& Language() const noexcept { return language_; }
    /// Whether the locale's script runs right to left (ar, he, fa), as ICU says.
    bool RightToLeft() const noexcept { return rightToLeft_; }
    /// 1..7, Sunday..Saturday.
    int FirstDayOfWeek() const noexcept { return firstDayOfWeek_; }

    /// Weekday names by day, 1 = Sunday to 7 = Saturday: full ("Monday") and short, CLDR's width
    /// for the heads of a calendar's columns ("Mo", "א׳", "إثنين").
    const std::string& WeekdayName(int weekday) const { return weekdayNames_.at(weekday - 1); }
    const std::string& WeekdayShortName(int weekday) const { return weekdayShortNames_.at(weekday - 1); }
    /// The day of the month, 1..31, in the digits of the locale's dates ("15", "١٥").
    const std::string& DayOfMonth(unsigned day);

    /// "Wednesday, March 10, 1999" in the locale's full style, for the day of that DayNumber().
    const std::string& FullDate(int32_t dayNumber);
    /// "March 1999", as the locale names a month of a year.
    const std::string& MonthAndYear(DATE day);
    /// "1999".
    const std::string& Year(DATE day);
    /// The time of day to the minute: "9:05 AM" or "09:05", as the locale's clock shows it.
    const std::string& TimeOfDay(int32_t secondsOfDay);

private:
    std::string Format(icu::DateFormat& format, DATE date) const;
    const std::string& Remembered(std::unordered_map<int32_t, std::string>& texts, int32_t key, icu::DateFormat& format,
                                  DATE date);

    std::string languageTag_;
    std::string language_;
    bool rightToLeft_ = false;
    int firstDayOfWeek_ = 1;
    std::array<std::string, 7> weekdayNames_;
    std::array<std::string, 7> weekdayShortNames_;
    std::unique_ptr<icu::DateFormat> fullDate_;
    std::unique_ptr<icu::DateFormat> monthAndYear_;
    std::unique_ptr<icu::DateFormat> year_;
    std::unique_ptr<icu::DateFormat> timeOfDay_;
    std::unique_ptr<icu::DateFormat> dayOfMonth_;
    std::unordered_map<int32_t, std::string> fullDates_;       // by day number
    std::unordered_map<int32_t, std::string> monthsAndYears_;  // by MonthKey
    std::unordered_map<int32_t, std::string> years_;
    std::vector<std::string> timesOfDay_;  // by minute of the day; empty until first used
    std::array<std::string, 31> daysOfMonth_;
};

}  // namespace vell
