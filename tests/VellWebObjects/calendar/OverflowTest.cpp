// The 16-bit limits: counts that leave -32,768..32,767 end the call with error 6 "Overflow".
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "CalendarTestSupport.h"
#include "VellWebObjects/calendar/MonthIndex.h"
#include "VellWebObjects/calendar/VellDaywheel.h"
#include "errors/AutomationError.h"

namespace vell::test {
namespace {

// Passes only if the call throws an AutomationError carrying number 6 and the text "Overflow". A
// call that returns is recorded as a failure. Any other exception type is not caught here and
// fails the test through GoogleTest.
void ExpectOverflow(const std::function<void()>& call) {
    try {
        call();
        ADD_FAILURE() << "no overflow";
    } catch (const AutomationError& error) {
        EXPECT_EQ(error.Number(), 6);
        EXPECT_EQ(error.Description(), "Overflow");
    }
}

// Every item gets the same start and end, so the chosen day holds count items.
void AddItemsOn(SchedObjectColl& items, DATE day, int count) {
    for (int i = 0; i < count; ++i) items.Add(day, day, "x");
}

// The 15th of consecutive months from January 1000, leaving out the months listed in skip.
void AddMonthlyItems(SchedObjectColl& items, int count, int skipMonth = -1) {
    using namespace std::chrono;
    year_month month = year{1000} / January;
    // n counts months visited and added counts items placed. A skipped month still advances month,
    // so with skipMonth 1 the items fall in January, March, April and on, covering count + 1
    // months.
    for (int added = 0, n = 0; added < count; ++n, month += months{1}) {
        if (n == skipMonth) continue;
        const DATE start = DATE::FromCivil(month / 15);
        items.Add(start, start, "x");
        ++added;
    }
}

// items is the calendar's own collection, so whatever a test adds is what the calendar reads on
// its next call.
class OverflowFixture : public ::testing::Test {
protected:
    RecordingMessages messages;
    VellDaywheel calendar{messages};
    std::shared_ptr<SchedObjectColl> items = calendar.ScheduleCollection();
};

// 32,766 items plus one gives 32,767, the largest count that fits 16 bits. The scan still answers
// false for 11 March and true on both item days.
TEST_F(OverflowFixture, RefPageWithExactly32767ItemsAnswersFalseForDaysWithoutItems) {
    AddItemsOn(*items, Day(1999, 3, 10, 9), 32766);
    items->Add(Day(1999, 3, 12, 9), Day(1999, 3, 12, 9), "last");
    EXPECT_FALSE(calendar.IsThereRefPage(Day(1999, 3, 11)));
    EXPECT_TRUE(calendar.IsThereRefPage(Day(1999, 3, 10)));
    EXPECT_TRUE(calendar.IsThereRefPage(Day(1999, 3, 12)));
}

// 32,768 items is one past the 16-bit limit, so both an item day and a day without items overflow.
TEST_F(OverflowFixture, RefPageWithMoreThan32767ItemsOverflows) {
    AddItemsOn(*items, Day(1999, 3, 10, 9), 32768);
    ExpectOverflow([&] { calendar.IsThereRefPage(Day(1999, 3, 10)); });
    ExpectOverflow([&] { calendar.IsThereRefPage(Day(1999, 3, 11)); });
    // Answers decided before the count is read are still given.
    calendar.Set("GenerateAllDays", true);
    EXPECT_TRUE(calendar.IsThereRefPage(Day(1999, 3, 11)));
    calendar.Set("GenerationType", Serial(SINGLE_DAY));
    EXPECT_FALSE(calendar.IsThereRefPage(Day(1999, 3, 10)));
}

// Every one of the 32,767 items falls on the shown day, so the day page's row numbering passes the
// 16-bit range.
TEST_F(OverflowFixture, RowNumberOverflowsPast32766ItemsOfOneDay) {
    calendar.Set("GenerationType", Serial(SPREADSHEET_RANGE));
    const DATE day = Day(1999, 3, 10);
    AddItemsOn(*items, Day(1999, 3, 10, 9), 32767);
    ExpectOverflow([&] { calendar.GetHTML(day); });
    // The failed page left mbDirty set: the next page rebuilds the index and lists May.
    items->Remove(1);
    items->Add(Day(1999, 5, 3), Day(1999, 5, 3), "May");
    const std::string page = calendar.GetHTML(day);
    EXPECT_NE(page.find("19990503.htm\"><font face=arial size=\"-1\">May"), std::string::npos);
}

// The cell pads text to 60 characters, so the filler count is 60 − length. 32,828 characters give
// −32,768, which still fits. 32,829 characters give −32,769, which does not.
TEST_F(OverflowFixture, FillerCountOverflowsPast32828Characters) {
    auto item = items->Add(Day(1999, 3, 10, 9), Day(1999, 3, 10, 10), std::string(32828, 'x'));
    EXPECT_NO_THROW(calendar.GetHTML(Day(1999, 3, 10)));
    item->SetDescription(std::string(32829, 'x'));
    ExpectOverflow([&] { calendar.GetHTML(Day(1999, 3, 10)); });
}

// 32,767 items on the 15th of consecutive months fill the 16-bit count exactly. The item in 9000
// lies beyond them and adds a 32,768th month.
TEST(MonthCountOverflow, ItemMonthsPast32767) {
    SchedObjectColl items;
    AddMonthlyItems(items, 32767);
    CalendarSettings settings;
    settings.generationType = Serial(SPREADSHEET_RANGE);
    MonthIndex index;
    index.RebuildMonthIndex(items, settings);
    EXPECT_EQ(index.MonthCount(), 32767);
    items.Add(Day(9000, 1, 15), Day(9000, 1, 15), "one month more");
    ExpectOverflow([&] { index.RebuildMonthIndex(items, settings); });
    EXPECT_EQ(index.MonthCount(), 32767) << "a failed rebuild keeps the previous index";
}

// Skipping February 1000 spreads 32,767 items over 32,768 months. The all-days user range then
// adds an empty entry for February, one too many.
TEST(MonthCountOverflow, EmptyMonthPast32767) {
    SchedObjectColl items;
    AddMonthlyItems(items, 32767, /*skipMonth=*/1);  // February 1000 has no item
    CalendarSettings settings;
    settings.generationType = Serial(USER_RANGE);
    settings.generationStartDate = Day(1000, 1, 1);
    settings.generationEndDate = Day(9999, 12, 31);
    settings.generateAllDays = true;
    MonthIndex index;
    ExpectOverflow([&] { index.RebuildMonthIndex(items, settings); });
    // Removing the last, latest item takes away one month, leaving 32,766 item months plus
    // February: 32,767.
    items.Remove(items.Count());
    index.RebuildMonthIndex(items, settings);
    EXPECT_EQ(index.MonthCount(), 32767);
}

// Building the page rebuilds the month index first, so the 32,768 item months end GetHTML with the
// same error.
TEST_F(OverflowFixture, MonthCountOverflowEndsGetHTML) {
    calendar.Set("GenerationType", Serial(SPREADSHEET_RANGE));
    AddMonthlyItems(*items, 32768);
    ExpectOverflow([&] { calendar.GetHTML(Day(1999, 3, 10)); });
}

}  // namespace
}  // namespace vell::test
