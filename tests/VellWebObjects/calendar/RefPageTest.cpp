// IsThereRefPage: which days get a page of their own.
#include <gtest/gtest.h>

#include <vector>

#include "CalendarTestSupport.h"
#include "VellWebObjects/calendar/DaywheelCore.h"
#include "VellWebObjects/calendar/VellDaywheel.h"

namespace vell::test {
namespace {

// One question to IsThereRefPage against the fixed four-item schedule: the range kind, the two
// range bounds, the all-days flag, the day asked about and the answer.
struct RefPageCase {
    const char* what;
    double generationType;
    DATE rangeStart;  // GenerationStartDate, or mdtFirstDate for the spreadsheet range
    DATE rangeEnd;
    bool allDays;
    DATE dtShow;
    bool expected;
};

void PrintTo(const RefPageCase& c, std::ostream* os) { PrintLabel(c.what, os); }

// Schedule of every case: items starting 10, 15 and 20 March 1999, one running 23:00 14 March to 01:00 15 March.
class RefPageTable : public ::testing::TestWithParam<RefPageCase> {};

// Both the settings and mdtFirstDate/mdtLastDate get the same bounds, so each range kind reads the
// bounds from this row.
TEST_P(RefPageTable, Answers) {
    const RefPageCase& c = GetParam();
    DaywheelCore core;
    core.collection->Add(Day(1999, 3, 10, 9), Day(1999, 3, 10, 10), "a");
    core.collection->Add(Day(1999, 3, 14, 23), Day(1999, 3, 15, 1), "night");
    core.collection->Add(Day(1999, 3, 15, 8), Day(1999, 3, 15, 9), "b");
    core.collection->Add(Day(1999, 3, 20, 18), Day(1999, 3, 20, 19), "c");
    core.settings.generationType = Serial(c.generationType);
    core.settings.generationStartDate = core.mdtFirstDate = c.rangeStart;
    core.settings.generationEndDate = core.mdtLastDate = c.rangeEnd;
    core.settings.generateAllDays = c.allDays;
    // No index rebuild happens here; the answer comes from the settings and collection as set.
    EXPECT_EQ(core.IsThereRefPage(c.dtShow), c.expected) << c.what;
}

// Midnight of 10 and 20 March, the first and last item days.
const DATE kMar10 = Day(1999, 3, 10), kMar20 = Day(1999, 3, 20);

// Traces: with the spreadsheet kind, noon on 20 March is past a range ending at midnight that day,
// so false. A user range starting 10 March 08:00 excludes 10 March. Kinds 2.5 and 1.25 behave like
// 0, which treats the bounds as no range. With all days set, even 1 January 2010 gets a page.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefPageTable,
    ::testing::Values(
        RefPageCase{"single day, item day", SINGLE_DAY, kMar10, kMar20, false, Day(1999, 3, 15), false},
        RefPageCase{"single day, all days", SINGLE_DAY, kMar10, kMar20, true, Day(1999, 3, 15), false},
        RefPageCase{"spreadsheet, first day", SPREADSHEET_RANGE, kMar10, kMar20, true, kMar10, true},
        RefPageCase{"spreadsheet, last day", SPREADSHEET_RANGE, kMar10, kMar20, true, kMar20, true},
        RefPageCase{"spreadsheet, day before", SPREADSHEET_RANGE, kMar10, kMar20, true, Day(1999, 3, 9), false},
        RefPageCase{"spreadsheet, day after", SPREADSHEET_RANGE, kMar10, kMar20, true, Day(1999, 3, 21), false},
        RefPageCase{"spreadsheet, noon of last day", SPREADSHEET_RANGE, kMar10, kMar20, true, Day(1999, 3, 20, 12),
                    false},
        RefPageCase{"spreadsheet, day without item", SPREADSHEET_RANGE, kMar10, kMar20, false, Day(1999, 3, 11), false},
        RefPageCase{"spreadsheet, day with item", SPREADSHEET_RANGE, kMar10, kMar20, false, Day(1999, 3, 15), true},
        RefPageCase{"user, inside", USER_RANGE, kMar10, kMar20, true, Day(1999, 3, 12), true},
        RefPageCase{"user, start later than end", USER_RANGE, kMar20, kMar10, true, Day(1999, 3, 15), false},
        RefPageCase{"user, start with a time of day", USER_RANGE, Day(1999, 3, 10, 8), kMar20, true, kMar10, false},
        RefPageCase{"user, item day outside", USER_RANGE, Day(1999, 3, 11), kMar20, false, kMar10, false},
        RefPageCase{"no range, item day", 0, kMar20, kMar10, false, kMar10, true},
        RefPageCase{"no range, all days", 0, kMar20, kMar10, true, Day(2010, 1, 1), true},
        RefPageCase{"no range, day without item", 0, kMar10, kMar20, false, Day(1999, 3, 11), false},
        RefPageCase{"no range, item day with a time of day", 0, kMar10, kMar20, false, Day(1999, 3, 10, 23, 59), true},
        RefPageCase{"no range, start day of night item", 0, kMar10, kMar20, false, Day(1999, 3, 14), true},
        RefPageCase{"no range, end day of night item only", 0, kMar10, kMar20, false, Day(1999, 3, 16), false},
        RefPageCase{"type 2.5 is no range", 2.5, kMar20, kMar10, false, Day(1999, 3, 15), true},
        RefPageCase{"type 1 with a time is no range", 1.25, kMar20, kMar10, false, Day(1999, 3, 15), true}));

// The answers follow the collection at once, while the month index waits for a marking setter.
TEST(RefPage, FollowsCollectionChanges) {
    // The calendar starts with an empty collection, so no day has a page yet.
    RecordingMessages messages;
    VellDaywheel calendar(messages);
    const DATE day = Day(1999, 3, 15);
    EXPECT_FALSE(calendar.IsThereRefPage(day));
    auto items = calendar.ScheduleCollection();
    auto item = items->Add(Day(1999, 3, 15, 9), Day(1999, 3, 15, 10), "x");
    EXPECT_TRUE(calendar.IsThereRefPage(day));
    item->SetDateStart(Day(1999, 3, 16, 9));  // through the client's own reference
    EXPECT_FALSE(calendar.IsThereRefPage(day));
    EXPECT_TRUE(calendar.IsThereRefPage(Day(1999, 3, 16)));
    // Position 1 is the only item, the one just moved to 16 March.
    items->Remove(1);
    EXPECT_FALSE(calendar.IsThereRefPage(Day(1999, 3, 16)));
    item->SetDateStart(day);  // no longer in the collection
    EXPECT_FALSE(calendar.IsThereRefPage(day));
}

// Item rows are read from the collection when each page is built, so a start moved through the
// client's reference shows up on the next page.
TEST(RefPage, ItemRowsFollowCollectionChanges) {
    RecordingMessages messages;
    VellDaywheel calendar(messages);
    const DATE day = Day(1999, 3, 15);
    auto items = calendar.ScheduleCollection();
    auto moved = items->Add(Day(1999, 3, 14, 9), Day(1999, 3, 14, 10), "Moved");
    items->Add(Day(1999, 3, 15, 8), Day(1999, 3, 15, 9), "Stays");
    // The item still lies on 14 March here, so the 15 March page leaves it out.
    EXPECT_EQ(calendar.GetHTML(day).find("Moved"), std::string::npos);
    moved->SetDateStart(Day(1999, 3, 15, 23));
    const std::string page = calendar.GetHTML(day);
    ASSERT_NE(page.find("Moved"), std::string::npos);
    // Stays starts at 08:00 and Moved at 23:00, yet Moved was added first and so is listed first.
    EXPECT_LT(page.find("Moved"), page.find("Stays")) << "collection order, not time order";
}

}  // namespace
}  // namespace vell::test
