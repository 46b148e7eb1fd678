// Whole day pages against hand-checked expected files in tests/fixtures/calendar.
#include <gtest/gtest.h>

#include "CalendarTestSupport.h"
#include "VellWebObjects/calendar/VellDaywheel.h"
#include "tests/support/ExpectGolden.h"

namespace vell::test {
namespace {

class GoldenPage : public ::testing::Test {
protected:
    void Add(DATE start, DATE end, std::string text) {
        calendar.ScheduleCollection()->Add(start, end, std::move(text));
    }
    void UserRange(DATE first, DATE last, bool allDays) {
        calendar.Set("GenerationType", Serial(USER_RANGE));
        calendar.Set("GenerationStartDate", first);
        calendar.Set("GenerationEndDate", last);
        calendar.Set("GenerateAllDays", allDays);
    }

    RecordingMessages messages;
    VellDaywheel calendar{messages};
};

// No items, no range, breaks off: the user's HTML is not used; the time of day of dtShow is dropped.
TEST_F(GoldenPage, EmptyDayWithoutBreaks) {
    calendar.Set("PreCalHTML", "<h1>Pre</h1>");
    calendar.Set("PostCalHTML", "<p>Post</p>");
    calendar.Set("AddBreaksBefore", false);
    calendar.Set("AddBreaksAfter", false);
    ExpectGolden("calendar/empty_day.htm", calendar.GetHTML(Day(1999, 3, 10, 14, 30)));
}

// Three items of the day among items of other days, one crossing midnight, with breaks and user HTML.
TEST_F(GoldenPage, ThreeItemsAmongOtherDays) {
    UserRange(Day(1999, 3, 1), Day(1999, 3, 31), false);
    calendar.Set("BackGroundColor", "#FFFFF0");
    calendar.Set("PreCalHTML", "<body>");
    calendar.Set("PostCalHTML", "</body>");
    Add(Day(1999, 3, 9, 8), Day(1999, 3, 9, 9), "Breakfast");
    Add(Day(1999, 3, 10, 9), Day(1999, 3, 10, 10, 30), "Staff meeting");
    Add(Day(1999, 3, 11, 10), Day(1999, 3, 11, 11), "Other day");
    Add(Day(1999, 3, 10, 13), Day(1999, 3, 10, 14), "Review & <b>budget</b>");
    Add(Day(1999, 3, 12, 7, 5), Day(1999, 3, 12, 7, 45), "Later");
    Add(Day(1999, 3, 10, 23), Day(1999, 3, 11, 1), "Night shift");
    ExpectGolden("calendar/three_items.htm", calendar.GetHTML(Day(1999, 3, 10)));
}

// August 1999 starts on a Sunday; a single-day run has no links and no month list.
TEST_F(GoldenPage, SingleDayInMonthStartingOnSunday) {
    calendar.Set("GenerationType", Serial(SINGLE_DAY));
    calendar.Set("GenerateAllDays", true);
    calendar.Set("PreCalHTML", "Header");
    calendar.Set("AddBreaksAfter", false);
    Add(Day(1999, 8, 2, 9), Day(1999, 8, 2, 10), "Elsewhere");
    Add(Day(1999, 8, 15, 12), Day(1999, 8, 15, 15, 30), "Picnic");
    Add(Day(1999, 8, 20, 9), Day(1999, 8, 20, 10), "Elsewhere too");
    ExpectGolden("calendar/august_1999_single_day.htm", calendar.GetHTML(Day(1999, 8, 15)));
}

// July 1999 ends on a Saturday, the page's own day; every other day links under the prefix "cal".
TEST_F(GoldenPage, AllDaysWithPrefixInMonthEndingOnSaturday) {
    UserRange(Day(1999, 7, 1), Day(1999, 7, 31), true);
    calendar.Set("HTMLPrefix", "cal");
    calendar.Set("PostCalHTML", "Footer");
    calendar.Set("AddBreaksBefore", false);
    ExpectGolden("calendar/july_1999_all_days.htm", calendar.GetHTML(Day(1999, 7, 31)));
}

// February of a leap year, an accented description counted in characters, months on both sides.
TEST_F(GoldenPage, LeapFebruary) {
    UserRange(Day(2000, 1, 1), Day(2000, 3, 31), false);
    Add(Day(2000, 1, 15, 9), Day(2000, 1, 15, 10), "January item");
    Add(Day(2000, 2, 29, 9, 30), Day(2000, 2, 29, 10), "Crème brûlée");
    Add(Day(2000, 3, 1), Day(2000, 3, 1, 0, 5), "March item");
    ExpectGolden("calendar/february_2000.htm", calendar.GetHTML(Day(2000, 2, 29)));
}

// A month list across a year end, seen from January and from December.
class GoldenMonthList : public GoldenPage {
protected:
    void SetUp() override {
        UserRange(Day(1998, 12, 1), Day(1999, 2, 28), false);
        calendar.Set("HTMLPrefix", "cal");
        Add(Day(1998, 12, 20, 10), Day(1998, 12, 20, 11), "Winter party");
        Add(Day(1999, 1, 3, 9), Day(1999, 1, 3, 9, 30), "New year review");
        Add(Day(1999, 2, 14, 19), Day(1999, 2, 14, 22), "Dinner");
    }
};

TEST_F(GoldenMonthList, SeenFromJanuary) {
    ExpectGolden("calendar/month_list_january.htm", calendar.GetHTML(Day(1999, 1, 3)));
}

TEST_F(GoldenMonthList, SeenFromDecember) {
    ExpectGolden("calendar/month_list_december.htm", calendar.GetHTML(Day(1998, 12, 20)));
}

}  // namespace
}  // namespace vell::test
