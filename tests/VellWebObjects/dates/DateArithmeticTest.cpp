// DateOnly, AddDays, AddMonths, DaysBetween and CurrentDateTime.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "VellWebObjects/dates/DateOperations.h"
#include "tests/support/Day.h"

namespace vell {
namespace {

using test::Day;

TEST(DateArithmeticTest, DateOnlyDropsTheTime) {
    EXPECT_EQ(DateOnly(Day(1999, 3, 15, 14, 5)), Day(1999, 3, 15));
    // Dropping the time truncates toward zero: -1.25 is 29 December 1899 06:00, whose day is -1,
    // and -0.5 is noon on day 0.
    EXPECT_EQ(DateOnly(DATE{-1.25}), DATE{-1});  // day -1, not -2
    EXPECT_EQ(DateOnly(DATE{-0.5}), DATE{0});
    EXPECT_EQ(DateOnly(Day(9999, 12, 31, 23, 59)), Day(9999, 12, 31));
}

TEST(DateArithmeticTest, AddDaysKeepsTheTimeOfDay) {
    struct Case {
        DATE from;
        int32_t days;
        DATE to;
    };
    // Day(1999, 3, 15) plus 1 - 15 = -14 days lands on the 1st. Negative serials keep the time as
    // a positive fraction: 0.25 is 30 December 1899 06:00, and a day earlier is 29 December 06:00,
    // written -1.25 rather than -0.75; likewise -1.25 plus two days is 31 December 06:00 (1.25),
    // and -1.75, 29 December 18:00, plus one day is 0.75.
    const Case cases[] = {
        {Day(1999, 3, 15), 1 - 15, Day(1999, 3, 1)},
        {Day(1999, 3, 15, 14, 5), 1, Day(1999, 3, 16, 14, 5)},
        {Day(1999, 12, 31, 23, 59), 1, Day(2000, 1, 1, 23, 59)},
        {Day(2000, 2, 28), 1, Day(2000, 2, 29)},
        {DATE{0.25}, -1, DATE{-1.25}},  // across day 0 the fraction still counts forward
        {DATE{-1.25}, 2, DATE{1.25}},
        {DATE{-1.75}, 1, DATE{0.75}},
    };
    for (const Case& c : cases) EXPECT_EQ(AddDays(c.from, c.days), c.to) << c.from.Serial() << " + " << c.days;
}

TEST(DateArithmeticTest, AddMonthsClipsToTheMonthEnd) {
    struct Case {
        DATE from;
        int32_t months;
        DATE to;
    };
    // A day past the target month's end clips to that month's last day, leap years included: 31
    // January plus one month is 28 February 1999 but 29 February 2000, and 29 February 2000 plus
    // 12 months is 28 February 2001 but plus 48 is 29 February 2004. The time of day is kept.
    const Case cases[] = {
        {Day(1999, 1, 31), 1, Day(1999, 2, 28)},    {Day(2000, 1, 31), 1, Day(2000, 2, 29)},
        {Day(1999, 12, 1), 1, Day(2000, 1, 1)},     {Day(1999, 3, 31), 1, Day(1999, 4, 30)},
        {Day(1999, 3, 31), -1, Day(1999, 2, 28)},   {Day(2000, 3, 31), -1, Day(2000, 2, 29)},
        {Day(2000, 2, 29), 12, Day(2001, 2, 28)},   {Day(2000, 2, 29), 48, Day(2004, 2, 29)},
        {Day(1999, 1, 15), -13, Day(1997, 12, 15)}, {Day(1999, 1, 31, 14, 5), 1, Day(1999, 2, 28, 14, 5)},
        {Day(1999, 5, 31), 0, Day(1999, 5, 31)},    {DATE{-1.25}, 1, Day(1900, 1, 29, 6)},  // 29 December 1899 06:00
    };
    for (const Case& c : cases)
        EXPECT_EQ(AddMonths(c.from, c.months), c.to) << FormatDate(c.from, "mm/dd/yyyy") << " + " << c.months;
}

TEST(DateArithmeticTest, DaysBetweenCountsCalendarDays) {
    struct Case {
        DATE a, b;
        int32_t days;
    };
    // The count is b's day minus a's day with times ignored, negative when b is earlier; -1.75 (29
    // December) to 0.25 (30 December) is one day.
    const Case cases[] = {
        {Day(2000, 2, 28), Day(2000, 3, 1), 2},  // 2000 is a leap year
        {Day(1999, 2, 28), Day(1999, 3, 1), 1},
        {Day(1900, 2, 28), Day(1900, 3, 1), 1},  // 1900 is not
        {Day(2100, 2, 28), Day(2100, 3, 1), 1},
        {Day(1999, 1, 1), Day(2001, 1, 1), 731},
        {Day(1996, 1, 1), Day(2004, 1, 1), 2922},
        {Day(1999, 3, 15, 14, 5), Day(1999, 3, 15, 14, 5), 0},
        {Day(1999, 3, 15, 23, 59), Day(1999, 3, 16, 0, 1), 1},  // times are ignored
        {Day(1999, 3, 16, 0, 1), Day(1999, 3, 15, 23, 59), -1},
        {DATE{-1.75}, DATE{0.25}, 1},
        {Day(100, 1, 1), Day(9999, 12, 31), 3615899},
    };
    for (const Case& c : cases) EXPECT_EQ(DaysBetween(c.a, c.b), c.days) << c.a.Serial() << " to " << c.b.Serial();
}

TEST(DateArithmeticTest, CurrentDateTimeReadsTheLocalClock) {
    ::setenv("TZ", "UTC", 1);  // local time is UTC here whatever the machine's zone
    ::tzset();
    // Dividing by 86400 seconds a day turns the Unix time into days, then the shift moves them
    // onto this serial's count.
    const double before = static_cast<double>(std::time(nullptr)) / 86400 + 25569;  // 1 January 1970 is 25569
    const DATE now = CurrentDateTime();
    const double after = static_cast<double>(std::time(nullptr)) / 86400 + 25569;
    // The reading must fall between the clock readings taken before and after it, with one second
    // of slack on either side.
    EXPECT_GE(now.Serial(), before - 1.0 / 86400);
    EXPECT_LE(now.Serial(), after + 1.0 / 86400);
}

}  // namespace
}  // namespace vell
