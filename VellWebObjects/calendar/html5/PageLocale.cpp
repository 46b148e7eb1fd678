/*
 * Builds, for one language tag, every localized text a calendar page shows. Weekday names are read
 * once at construction; dates, months, years, days of the month and times of day go through ICU
 * formatters made once in the constructor. Each formatter works in the Gregorian calendar at UTC,
 * so a DATE's civil day prints as that day. The formatting methods cache each text by its key and
 * return a reference into that cache. The reference stays valid for the PageLocale's life, because
 * map elements, the fixed array and the once-sized vector never move.
 */
#include "VellWebObjects/calendar/html5/PageLocale.h"

#include <unicode/calendar.h>
#include <unicode/datefmt.h>
#include <unicode/dtfmtsym.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include "VellWebObjects/calendar/PageText.h"
#include "errors/AutomationError.h"

namespace vell {
namespace {


std::string Utf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

// Turns any ICU failure into an AutomationError InvalidProcedureCall naming what was being made
// and ICU's error name; warnings pass.
void Check(UErrorCode status, const char* what) {
    if (U_FAILURE(status))
        throw AutomationError(errnum::InvalidProcedureCall,
                              std::string("ICU could not make ") + what + ": " + u_errorName(status));
}

/// Page dates are civil days without a zone, and file names count Gregorian days, so every
/// formatter works in the Gregorian calendar at UTC.
icu::Locale GregorianLocale(const std::string& tag) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(tag, status);
    Check(status, "a locale");
    locale.setKeywordValue("calendar", "gregorian", status);
    Check(status, "a locale");
    return locale;
}

// Every other part of Tidemark counts days in the proleptic Gregorian calendar; ICU's Gregorian
// calendar turns Julian before 15 October 1582 unless its change is moved to its earliest date.
constexpr UDate kEarliestDate = -184303902528000000.0;

// Takes ownership of made; a null one is reported as a missing resource. The calendar is cloned
// after the UTC zone is adopted, so the clone carries that zone. The clone is needed because the
// format hands out its calendar read-only.
std::unique_ptr<icu::DateFormat> Formatter(icu::DateFormat* made, const char* what) {
    std::unique_ptr<icu::DateFormat> format(made);
    if (!format) Check(U_MISSING_RESOURCE_ERROR, what);
    format->adoptTimeZone(icu::TimeZone::createTimeZone("Etc/UTC"));
    std::unique_ptr<icu::Calendar> calendar(format->getCalendar()->clone());
    if (auto* gregorian = dynamic_cast<icu::GregorianCalendar*>(calendar.get())) {
        UErrorCode status = U_ZERO_ERROR;
        gregorian->setGregorianChange(kEarliestDate, status);
        Check(status, what);
    }
    format->adoptCalendar(calendar.release());
    return format;
}

std::unique_ptr<icu::DateFormat> SkeletonFormatter(const char* skeleton, const icu::Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    icu::DateFormat* made = icu::DateFormat::createInstanceForSkeleton(skeleton, locale, status);
    Check(status, skeleton);
    return Formatter(made, skeleton);
}

// UDate counts milliseconds from 1970 at UTC: day number 25569 (1 January 1970) gives 0, and one
// day later gives 86400000.
UDate ToUDate(DATE date) {
    return static_cast<double>(UnixSeconds(date)) * 1000.0;
}

}  // namespace

PageLocale::PageLocale(const std::string& tag, int32_t firstDayOfWeek) {
    const icu::Locale locale = GregorianLocale(tag);
    UErrorCode status = U_ZERO_ERROR;
    // Reparsed from the plain tag rather than taken from locale, so the calendar keyword added for
    // formatting stays out of the lang attribute.
    languageTag_ = icu::Locale::forLanguageTag(tag, status).toLanguageTag<std::string>(status);
    Check(status, "a language tag");
    language_ = locale.getLanguage();
    rightToLeft_ = locale.isRightToLeft();

    const std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(locale, status));
    Check(status, "a calendar");
    firstDayOfWeek_ = firstDayOfWeek != 0 ? firstDayOfWeek : static_cast<int>(calendar->getFirstDayOfWeek(status));
    Check(status, "the first day of the week");

    const icu::DateFormatSymbols symbols(locale, status);
    Check(status, "weekday names");
    int32_t count = 0;
    const icu::UnicodeString* wide =
        symbols.getWeekdays(count, icu::DateFormatSymbols::STANDALONE, icu::DateFormatSymbols::WIDE);
    const icu::UnicodeString* shortNames =
        symbols.getWeekdays(count, icu::DateFormatSymbols::STANDALONE, icu::DateFormatSymbols::SHORT);
    // ICU's weekday arrays are indexed from UCAL_SUNDAY (1) to UCAL_SATURDAY (7), so day - 1
    // stores Sunday at 0. The count bound stops short if ICU returns fewer entries.
    for (int day = UCAL_SUNDAY; day <= UCAL_SATURDAY && day < count; ++day) {
        weekdayNames_[static_cast<size_t>(day - 1)] = Utf8(wide[day]);
        weekdayShortNames_[static_cast<size_t>(day - 1)] = Utf8(shortNames[day]);
    }

    fullDate_ = Formatter(icu::DateFormat::createDateInstance(icu::DateFormat::kFull, locale), "a date format");
    monthAndYear_ = SkeletonFormatter("yMMMM", locale);
    year_ = SkeletonFormatter("y", locale);
    timeOfDay_ = SkeletonFormatter("jmm", locale);
    // A pattern, not a skeleton: the skeleton d is "15日" in Japanese, and the grid wants the number.
    dayOfMonth_ = Formatter(new icu::SimpleDateFormat(icu::UnicodeString(u"d"), locale, status), "a day format");
    Check(status, "a day format");
}

PageLocale::~PageLocale() = default;

std::string PageLocale::Format(icu::DateFormat& format, DATE date) const {
    icu::UnicodeString text;
    format.format(ToUDate(date), text);
    return Utf8(text);
}

const std::string& PageLocale::Remembered(std::unordered_map<int32_t, std::string>& texts, int32_t key,
                                          icu::DateFormat& format, DATE date) {
    const auto found = texts.find(key);
    if (found != texts.end()) return found->second;
    return texts.emplace(key, Format(format, date)).first->second;
}

const std::string& PageLocale::FullDate(int32_t dayNumber) {
    return Remembered(fullDates_, dayNumber, *fullDate_, DATE::FromDayNumber(dayNumber));
}

const std::string& PageLocale::MonthAndYear(DATE day) {
    return Remembered(monthsAndYears_, MonthKey(day), *monthAndYear_, day);
}

const std::string& PageLocale::Year(DATE day) {
    return Remembered(years_, static_cast<int32_t>(day.Split().day.year()), *year_, day);
}

const std::string& PageLocale::DayOfMonth(unsigned day) {
    // A day outside 1..31 makes at() throw std::out_of_range. The number is formatted as that day
    // of January 2000, which has all 31 days.
    std::string& text = daysOfMonth_.at(day - 1);
    if (text.empty()) text = Format(*dayOfMonth_, DATE::FromCivil(std::chrono::year{2000} / 1 / std::chrono::day{day}));
    return text;
}

const std::string& PageLocale::TimeOfDay(int32_t secondsOfDay) {
    if (timesOfDay_.empty()) timesOfDay_.resize(kMinutesPerDay);
    // Seconds are cut down to the whole minute, so 32759 (09:05:59) is minute 545 and is formatted
    // from 32700 seconds, 09:05, on day number 0.
    const int32_t minute = secondsOfDay / 60;
    std::string& text = timesOfDay_[static_cast<size_t>(minute)];
    if (text.empty()) text = Format(*timeOfDay_, DATE::FromDayNumber(0, minute * 60));
    return text;
}

}  // namespace vell
