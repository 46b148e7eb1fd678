// FormatDate: every pattern of the system on its examples, and at the edges of the calendar.
#include <gtest/gtest.h>

#include "VellWebObjects/dates/DateOperations.h"
#include "tests/support/Day.h"

namespace vell {
namespace {

using test::Day;

TEST(FormatDateTest, PatternsOfTheSystem) {
    // Two times, one on a two-digit day and one on a one-digit day, to show which patterns pad.
    const DATE monday = Day(1999, 3, 15, 14, 5);  // a Monday
    const DATE friday = Day(1999, 3, 5, 9, 30);   // a Friday
    struct Case {
        DATE date;
        const char* pattern;
        const char* text;
    };
    // Here "d" and "m" are unpadded while "dd" and the "mm" before a slash are padded; "mm" after
    // "hh:" is minutes, not the month; "w" numbers weekdays from Sunday as 1, so Monday is 2 and
    // Friday 6; "mmm" is the month's first three letters.
    const Case cases[] = {
        {monday, "yyyymmdd", "19990315"},
        {friday, "yyyymmdd", "19990305"},
        {monday, "yyyymm", "199903"},
        {monday, "yyyy", "1999"},
        {monday, "mmmm", "March"},
        {monday, "m", "3"},
        {monday, "d", "15"},
        {friday, "d", "5"},
        {monday, "w", "2"},
        {friday, "w", "6"},
        {monday, "mmmm yyyy", "March 1999"},
        {monday, "dddd mmmm dd, yyyy", "Monday March 15, 1999"},
        {friday, "dddd mmmm dd, yyyy", "Friday March 05, 1999"},
        {monday, "mmm d yyyy", "Mar 15 1999"},
        {friday, "mmm d yyyy", "Mar 5 1999"},
        {monday, "hh:mmAMPM", "02:05PM"},
        {friday, "hh:mmAMPM", "09:30AM"},
        {monday, "mm/dd/yyyy", "03/15/1999"},
        {friday, "mm/dd/yyyy", "03/05/1999"},
        {DATE{36234.5868}, "hh:mmAMPM", "02:05PM"},  // the serial as written, not built from parts
    };
    // For the raw serial, 0.5868 of a day is 844.992 minutes, just under 14:05, so the expected
    // 02:05PM means the time is rounded, not cut off.
    for (const Case& c : cases) EXPECT_EQ(FormatDate(c.date, c.pattern), c.text) << c.pattern;
}

TEST(FormatDateTest, TwelveHourClock) {
    struct Case {
        int hour, minute;
        const char* text;
    };
    // Midnight's hour reads 12AM and noon's 12PM; other hours are taken modulo 12 and padded to
    // two digits.
    const Case cases[] = {
        {0, 5, "12:05AM"},  {1, 0, "01:00AM"},  {11, 59, "11:59AM"},
        {12, 0, "12:00PM"}, {13, 0, "01:00PM"}, {23, 59, "11:59PM"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatDate(Day(1999, 3, 15, c.hour, c.minute), "hh:mmAMPM"), c.text);
}

TEST(FormatDateTest, EdgesOfYearsWeeksAndTheRange) {
    struct Case {
        DATE date;
        const char* pattern;
        const char* text;
    };
    // Day 0 is Saturday 30 December 1899. The serials -1.25 and -1.75 both fall on 29 December, a
    // Friday, and their fractions count forward from midnight, so 0.25 gives 06:00AM and 0.75
    // gives 06:00PM. Year 100 pads to four digits, 0100.
    const Case cases[] = {
        {Day(2000, 1, 1), "yyyymmdd", "20000101"},
        {Day(1999, 12, 31, 23, 59), "yyyymmdd", "19991231"},
        {Day(1999, 12, 31, 23, 59), "hh:mmAMPM", "11:59PM"},
        {Day(1999, 3, 14), "w", "1"},  // Sunday
        {Day(1999, 3, 20), "w", "7"},  // Saturday
        {Day(2000, 2, 29), "dddd mmmm dd, yyyy", "Tuesday February 29, 2000"},
        {DATE{0}, "dddd mmmm dd, yyyy", "Saturday December 30, 1899"},
        {DATE{-1.25}, "yyyymmdd", "18991229"},
        {DATE{-1.25}, "hh:mmAMPM", "06:00AM"},
        {DATE{-1.75}, "hh:mmAMPM", "06:00PM"},
        {DATE{-1.25}, "w", "6"},  // 29 December 1899 was a Friday
        {Day(100, 1, 1), "yyyymmdd", "01000101"},
        {Day(100, 1, 1), "mmm d yyyy", "Jan 1 0100"},
        {Day(100, 1, 1), "dddd", "Friday"},
        {Day(9999, 12, 31, 23, 59), "yyyymmdd", "99991231"},
        {Day(9999, 12, 31, 23, 59), "dddd mmmm dd, yyyy", "Friday December 31, 9999"},
        {Day(9999, 12, 31, 23, 59), "hh:mmAMPM", "11:59PM"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatDate(c.date, c.pattern), c.text) << c.pattern << " " << c.text;
}

TEST(FormatDateTest, MonthNamesAndWeekdays) {
    const char* months[] = {"January", "February", "March",     "April",   "May",      "June",
                            "July",    "August",   "September", "October", "November", "December"};
    // The first of each month of 2001 gives the month's full name, its three-letter abbreviation
    // and its unpadded number.
    for (unsigned m = 1; m <= 12; ++m) {
        const DATE date = Day(2001, m, 1);
        EXPECT_EQ(FormatDate(date, "mmmm"), months[m - 1]);
        EXPECT_EQ(FormatDate(date, "mmm"), std::string(months[m - 1]).substr(0, 3));
        EXPECT_EQ(FormatDate(date, "m"), std::to_string(m));
    }
    const char* weekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    // 14 to 20 March 1999 run Sunday to Saturday, so "w" of the i-th day is i + 1.
    for (int i = 0; i < 7; ++i) {  // 14 March 1999 was a Sunday
        const DATE date = Day(1999, 3, 14 + static_cast<unsigned>(i));
        EXPECT_EQ(FormatDate(date, "dddd"), weekdays[i]);
        EXPECT_EQ(FormatDate(date, "w"), std::to_string(i + 1));
    }
}

}  // namespace
}  // namespace vell
