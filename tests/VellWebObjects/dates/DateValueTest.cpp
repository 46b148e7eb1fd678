// The DATE serial: day numbers, times of day, negative serials and the ends of the range.
#include <gtest/gtest.h>

#include <cmath>

#include "VellWebObjects/dates/DateOperations.h"
#include "tests/support/Day.h"

namespace vell {
namespace {

using namespace std::chrono;
using test::Day;

TEST(DateValueTest, SerialsOfCivilDays) {
    struct Case {
        DATE date;
        double serial;
    };
    const Case cases[] = {
        {Day(1899, 12, 30), 0},
        {Day(1899, 12, 31), 1},
        {Day(1900, 1, 1), 2},
        {Day(1900, 1, 2), 3},
        {Day(1900, 3, 1), 61},
        {Day(1999, 3, 15), 36234},
        {Day(1999, 3, 15, 12), 36234.5},
        {Day(1000, 1, 1), -328716},
        {Day(100, 1, 1), -657434},
        {Day(9999, 12, 31), 2958465},
        {Day(1899, 12, 29, 6), -1.25},
        {Day(1899, 12, 29, 18), -1.75},
    };
    for (const Case& c : cases) EXPECT_EQ(c.date.Serial(), c.serial);
}

// Negative serials count the fraction forward from that day's midnight: -1.25 is day -1 at 06:00.
TEST(DateValueTest, SplitKeepsTheFractionCountingForward) {
    struct Case {
        double serial;
        year_month_day day;
        int32_t dayNumber, secondsOfDay;
        bool canonical = true;  // FromDayNumber gives this very serial back
    };
    const Case cases[] = {
        {-1.25, 1899y / December / 29, -1, 6 * 3600},
        {-1.75, 1899y / December / 29, -1, 18 * 3600},
        {-0.5, 1899y / December / 30, 0, 12 * 3600, false},  // same as 0.5
        {-2.0, 1899y / December / 28, -2, 0},
        {36234.5868055556, 1999y / March / 15, 36234, 14 * 3600 + 5 * 60},
        {36234.99999, 1999y / March / 15, 36234, 86399},
        {36234.999999, 1999y / March / 16, 36235, 0, false},  // rounds to the next midnight
        {-657434.5, year{100} / January / 1, -657434, 12 * 3600},
        {2958465.99998843, 9999y / December / 31, 2958465, 86399},
    };
    for (const Case& c : cases) {
        const DATE date{c.serial};
        const DateParts parts = date.Split();
        EXPECT_EQ(parts.day, c.day) << c.serial;
        EXPECT_EQ(parts.secondsOfDay, c.secondsOfDay) << c.serial;
        EXPECT_EQ(date.DayNumber(), c.dayNumber) << c.serial;
        if (c.canonical) {
            EXPECT_NEAR(DATE::FromDayNumber(c.dayNumber, c.secondsOfDay).Serial(), c.serial, 1e-5) << c.serial;
        }
    }
}

TEST(DateValueTest, ComparisonIsBySerial) {
    EXPECT_LT(Day(1999, 3, 15, 9), Day(1999, 3, 15, 10));
    EXPECT_EQ(DATE{36234.0}, Day(1999, 3, 15));
    EXPECT_GT(DATE{0.25}, DATE{-0.5});  // plain serials, even where they are not chronological
}

TEST(DateValueTest, ValuesOutsideTheCalendarAreClampedNotUndefined) {
    EXPECT_EQ(FormatDate(DATE{1e300}, "yyyymmdd"), "99991231");
    EXPECT_EQ(FormatDate(DATE{-1e300}, "yyyymmdd"), "01000101");
    EXPECT_EQ(FormatDate(DATE{std::nan("")}, "yyyymmdd"), "18991230");
}

}  // namespace
}  // namespace vell
