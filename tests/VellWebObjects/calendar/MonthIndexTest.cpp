// The month index: which months the month list links to, and which day each link opens.
#include <gtest/gtest.h>

#include <vector>

#include "CalendarTestSupport.h"
#include "VellWebObjects/calendar/MonthIndex.h"
#include "VellWebObjects/dates/DateOperations.h"

namespace vell::test {
namespace {

// One table row: the generation settings, the start dates of the items added to the collection,
// and the month pages the rebuilt index must list. generationType is a double that goes through
// Serial, so whole kinds and zero can be written directly.
struct MonthIndexCase {
    const char* what;
    double generationType;
    DATE start;
    DATE end;
    bool allDays;
    std::vector<DATE> itemStarts;  // in collection order
    // The dates MonthPages must return, in order. An empty vector means that range kind gets no
    // month list at all.
    std::vector<DATE> expected;
};

// GoogleTest prints a failing parameter through this overload, so the case is named by its
// description rather than dumped as raw bytes.
void PrintTo(const MonthIndexCase& c, std::ostream* os) { PrintLabel(c.what, os); }

class MonthIndexTable : public ::testing::TestWithParam<MonthIndexCase> {};

// Formats the dates down to minutes with AM/PM before comparing. A case that differs only in time
// of day then fails with readable text, which matters where the expected entry keeps an item's
// time, such as 10:00 on 3 January.
std::vector<std::string> Texts(const std::vector<DATE>& dates) {
    std::vector<std::string> out;
    for (const DATE d : dates) out.push_back(FormatDate(d, "yyyy-mm-dd hh:mmAMPM"));
    return out;
}

TEST_P(MonthIndexTable, Entries) {
    const MonthIndexCase& c = GetParam();
    SchedObjectColl items;
    // Each item starts and ends at the same moment. The cases vary only the start.
    for (const DATE start : c.itemStarts) items.Add(start, start, "item");
    CalendarSettings settings;
    settings.generationType = Serial(c.generationType);
    settings.generationStartDate = c.start;
    settings.generationEndDate = c.end;
    settings.generateAllDays = c.allDays;
    MonthIndex index;
    index.RebuildMonthIndex(items, settings);
    EXPECT_EQ(Texts(index.MonthPages()), Texts(c.expected)) << c.what;
    // MonthCount is 16-bit, so the expected size is cast to the same type. Together with the
    // previous check, this pins the count to the number of pages listed.
    EXPECT_EQ(index.MonthCount(), static_cast<int16_t>(c.expected.size())) << c.what;
}

// A few rows traced. With the spreadsheet kind, 5 January 10:00 followed by 5 January 8:00 keeps
// 10:00, because only an item on an earlier day replaces the month's entry. A user range starting
// 10 March 08:00 drops an item at 09:00 that day. With all days and items added March first, then
// January, the expected list is 1 Jan, 1 Feb, 5 Mar, 5 Jan, 1 Apr.
INSTANTIATE_TEST_SUITE_P(
    Cases, MonthIndexTable,
    ::testing::Values(
        MonthIndexCase{"single day", SINGLE_DAY, Day(1999, 1, 1), Day(1999, 12, 31), true, {Day(1999, 1, 3)}, {}},
        MonthIndexCase{"no range kind", 0, Day(1999, 1, 1), Day(1999, 12, 31), true, {Day(1999, 1, 3)}, {}},
        MonthIndexCase{"spreadsheet: first item of each month, with its time",
                       SPREADSHEET_RANGE,
                       {},
                       {},
                       false,
                       {Day(1999, 1, 3, 10), Day(1999, 1, 20), Day(1999, 3, 5)},
                       {Day(1999, 1, 3, 10), Day(1999, 3, 5)}},
        MonthIndexCase{"spreadsheet: an earlier item of the month replaces the entry",
                       SPREADSHEET_RANGE,
                       {},
                       {},
                       false,
                       {Day(1999, 1, 20), Day(1999, 1, 3, 10)},
                       {Day(1999, 1, 3, 10)}},
        MonthIndexCase{"spreadsheet: a later item of the same day is not looked at",
                       SPREADSHEET_RANGE,
                       {},
                       {},
                       false,
                       {Day(1999, 1, 5, 10), Day(1999, 1, 5, 8)},
                       {Day(1999, 1, 5, 10)}},
        MonthIndexCase{"user range, all days: empty months in month order",
                       USER_RANGE,
                       Day(1999, 1, 15),
                       Day(1999, 3, 31),
                       true,
                       {Day(1999, 2, 10), Day(1999, 2, 12)},
                       {Day(1999, 1, 15), Day(1999, 2, 10), Day(1999, 3, 1)}},
        MonthIndexCase{"user range, item days only",
                       USER_RANGE,
                       Day(1999, 1, 15),
                       Day(1999, 3, 31),
                       false,
                       {Day(1999, 2, 10), Day(1999, 2, 12)},
                       {Day(1999, 2, 10)}},
        MonthIndexCase{"user range leaves out earlier items",
                       USER_RANGE,
                       Day(1999, 3, 1),
                       Day(1999, 3, 31),
                       false,
                       {Day(1999, 2, 28), Day(1999, 3, 2)},
                       {Day(1999, 3, 2)}},
        MonthIndexCase{"user range: empty last months appended",
                       USER_RANGE,
                       Day(1999, 1, 1),
                       Day(1999, 3, 31),
                       true,
                       {Day(1999, 1, 5)},
                       {Day(1999, 1, 5), Day(1999, 2, 1), Day(1999, 3, 1)}},
        MonthIndexCase{"user range start with a time excludes its own day",
                       USER_RANGE,
                       Day(1999, 3, 10, 8),
                       Day(1999, 3, 31),
                       false,
                       {Day(1999, 3, 10, 9), Day(1999, 3, 12)},
                       {Day(1999, 3, 12)}},
        MonthIndexCase{"first empty month opens the range start, time kept",
                       USER_RANGE,
                       Day(1999, 1, 15, 6),
                       Day(1999, 2, 1),
                       true,
                       {},
                       {Day(1999, 1, 15, 6), Day(1999, 2, 1)}},
        MonthIndexCase{"empty months go before the first later entry",
                       USER_RANGE,
                       Day(1999, 1, 1),
                       Day(1999, 4, 30),
                       true,
                       {Day(1999, 3, 5), Day(1999, 1, 5)},
                       {Day(1999, 1, 1), Day(1999, 2, 1), Day(1999, 3, 5), Day(1999, 1, 5), Day(1999, 4, 1)}},
        MonthIndexCase{"start later than end still lists the start month",
                       USER_RANGE,
                       Day(1999, 3, 15),
                       Day(1999, 3, 10),
                       true,
                       {},
                       {Day(1999, 3, 15)}}));

// 1900 to 2100 spans 2412 months and there are no items, yet the rebuilt index holds exactly 2000
// empty-month entries.
TEST(MonthIndex, EmptyMonthsStopAfter2000) {
    SchedObjectColl items;
    CalendarSettings settings;
    settings.generationType = Serial(USER_RANGE);
    settings.generationStartDate = Day(1900, 1, 1);
    settings.generationEndDate = Day(2100, 12, 31);
    settings.generateAllDays = true;
    MonthIndex index;
    index.RebuildMonthIndex(items, settings);
    // ASSERT rather than EXPECT, so that back() below is never called when the list has a
    // different size.
    ASSERT_EQ(index.MonthCount(), 2000);
    EXPECT_EQ(FormatDate(index.MonthPages().back(), "yyyymmdd"), "20660801");  // January 1900 + 1999 months
}

// A second rebuild must drop the January entry from the first one and list only May.
TEST(MonthIndex, RebuildStartsAfresh) {
    SchedObjectColl items;
    items.Add(Day(1999, 1, 3), Day(1999, 1, 3), "a");
    CalendarSettings settings;
    settings.generationType = Serial(SPREADSHEET_RANGE);
    MonthIndex index;
    index.RebuildMonthIndex(items, settings);
    // Positions are 1-based, so with one item this removes item "a".
    items.Remove(1);
    items.Add(Day(1999, 5, 3), Day(1999, 5, 3), "b");
    index.RebuildMonthIndex(items, settings);
    EXPECT_EQ(Texts(index.MonthPages()), Texts({Day(1999, 5, 3)}));
}

}  // namespace
}  // namespace vell::test
