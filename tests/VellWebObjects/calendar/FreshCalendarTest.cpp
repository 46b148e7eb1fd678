// The calendar answers from an index of items by day, cached month list rows and grid cells by day
// number, and a month index that is rebuilt only on the first page after a marking setter. This
// test drives one calendar with random schedules, collection changes and setters, and compares
// every page and every IsThereRefPage answer with those of a calendar built afresh for the
// comparison, whose caches start cold.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "CalendarTestSupport.h"
#include "VellWebObjects/calendar/VellDaywheel.h"
#include "VellWebObjects/dates/DateOperations.h"

namespace vell::test {
namespace {

struct ItemCopy {
    DATE start;
    DATE end;
    std::string description;
};
using Schedule = std::vector<ItemCopy>;

Schedule CopyOf(const SchedObjectColl& items) {
    Schedule out;
    for (const auto& item : items) out.push_back({item->DateStart(), item->DateEnd(), item->Description()});
    return out;
}

void Replace(SchedObjectColl& items, const Schedule& with) {
    while (items.Count() > 0) items.Remove(1);
    for (const ItemCopy& item : with) items.Add(item.start, item.end, item.description);
}

void CopySettings(const VellDaywheel& from, VellDaywheel& to) {
    to.Set("AddBreaksAfter", from.Settings().addBreaksAfter);
    to.Set("AddBreaksBefore", from.Settings().addBreaksBefore);
    to.Set("PostCalHTML", from.Settings().postCalHTML);
    to.Set("PreCalHTML", from.Settings().preCalHTML);
    to.Set("GenerationType", from.Settings().generationType);
    to.Set("GenerationEndDate", from.Settings().generationEndDate);
    to.Set("GenerationStartDate", from.Settings().generationStartDate);
    to.Set("GenerateAllDays", from.Settings().generateAllDays);
    to.Set("HTMLPrefix", from.Settings().htmlPrefix);
    to.Set("HeadingTextColor", from.Settings().headingTextColor);
    to.Set("BackgroundURL", from.Settings().backgroundURL);
    to.Set("BackGroundColor", from.Settings().backGroundColor);
    to.Set("HeadingBackgroundColor", from.Settings().headingBackgroundColor);
    to.Set("CalColor", from.Settings().calColor);
    to.Set("ShadeColor", from.Settings().shadeColor);
}

/// A new calendar with from's settings and schedule. The month index is by design as stale as
/// from's: it is built from `indexed`, the schedule as it stood on from's first page after its last
/// marking setter, before the schedule becomes from's current one.
std::unique_ptr<VellDaywheel> FreshCopy(const VellDaywheel& from, const Schedule& indexed, DATE firstPage,
                                        MessageBoxService& messages) {
    auto fresh = std::make_unique<VellDaywheel>(messages);
    // Loading the same file gives the same first and last schedule dates; its items are replaced.
    if (!from.Settings().spreadsheetFileName.empty()) fresh->Set("SpreadsheetFileName", from.Settings().spreadsheetFileName);
    CopySettings(from, *fresh);
    Replace(*fresh->ScheduleCollection(), indexed);
    fresh->GetHTML(firstPage);
    Replace(*fresh->ScheduleCollection(), CopyOf(*from.ScheduleCollection()));
    return fresh;
}

class Driver {
public:
    explicit Driver(unsigned seed) : random_(seed) {}

    // One random step; marking setters also note that the next page rebuilds the month index.
    void Step() {
        switch (Pick(10)) {
            case 0:
            case 1:
            case 2: AddItem(); break;
            case 3: RemoveItem(); break;
            case 4: MoveItem(); break;
            case 5: ChangeItemText(); break;
            case 6:
            case 7: MarkingSetter(); break;
            case 8: QuietSetter(); break;
            default: LoadFile(); break;
        }
    }

    void Compare() {
        const DATE shown = AnyDay();
        if (marked_) {
            indexed_ = CopyOf(*calendar.ScheduleCollection());
            indexedOn_ = shown;
            marked_ = false;
        }
        const auto fresh = FreshCopy(calendar, indexed_, indexedOn_, messages);
        for (int i = 0; i < 3; ++i) {
            const DATE day = AnyDay();
            ASSERT_EQ(calendar.IsThereRefPage(day), fresh->IsThereRefPage(day)) << FormatDate(day, "yyyymmdd hh:mm");
        }
        ASSERT_EQ(calendar.GetHTML(shown), fresh->GetHTML(shown)) << FormatDate(shown, "yyyymmdd hh:mm");
    }

    RecordingMessages messages;
    VellDaywheel calendar{messages};

private:
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    // Days from December 1998 to May 1999, sometimes with a time of day.
    DATE AnyDay() {
        const DATE day = AddDays(Day(1998, 12, 1), Pick(180));
        return Pick(4) == 0 ? AddDays(Day(1899, 12, 30, Pick(24), Pick(60)), day.DayNumber()) : day;
    }

    void AddItem() {
        const DATE start = Pick(3) == 0 && !held_.empty() ? held_.back()->DateStart() : AnyDay();
        held_.push_back(calendar.ScheduleCollection()->Add(start, AddDays(start, Pick(2)), Text()));
    }

    void RemoveItem() {
        const auto items = calendar.ScheduleCollection();
        if (items->Count() > 0) items->Remove(1 + Pick(items->Count()));
    }

    void MoveItem() {  // through a client's reference, which may be to an item already removed
        if (!held_.empty()) held_[static_cast<size_t>(Pick(static_cast<int>(held_.size())))]->SetDateStart(AnyDay());
    }

    void ChangeItemText() {
        if (held_.empty()) return;
        const auto& item = held_[static_cast<size_t>(Pick(static_cast<int>(held_.size())))];
        item->SetDescription(Text());
        item->SetDateEnd(AnyDay());
    }

    void MarkingSetter() {
        switch (Pick(8)) {
            case 0: calendar.Set("GenerationType", Serial(Pick(5) == 4 ? 2.5 : Pick(4))); break;
            case 1: calendar.Set("GenerationStartDate", AnyDay()); break;
            case 2: calendar.Set("GenerationEndDate", AnyDay()); break;
            case 3: calendar.Set("GenerateAllDays", Pick(2) == 0); break;
            case 4: calendar.Set("HTMLPrefix", Pick(2) == 0 ? "" : "cal"); break;
            case 5: calendar.Set("ShadeColor", Pick(2) == 0 ? "#CDEDFF" : "#EEEEEE"); break;
            case 6: calendar.Set("BackGroundColor", Pick(2) == 0 ? "#FFFFFF" : "#FFFFF0"); break;
            default: calendar.Set("CalColor", "#ffff80"); break;
        }
        marked_ = true;
    }

    void QuietSetter() {
        calendar.Set("AddBreaksBefore", Pick(2) == 0);
        calendar.Set("AddBreaksAfter", Pick(2) == 0);
        calendar.Set("PreCalHTML", Text());
        calendar.Set("PostCalHTML", Text());
    }

    void LoadFile() {  // appends its items and sets the schedule dates
        calendar.Set("SpreadsheetFileName", std::string(TIDEMARK_FIXTURES) + "/calendar/march_1999.csv");
        marked_ = true;
    }

    std::string Text() { return std::string(static_cast<size_t>(Pick(70)), static_cast<char>('a' + Pick(26))); }

    std::mt19937 random_;
    std::vector<std::shared_ptr<SchedObject>> held_;
    bool marked_ = true;  // a new calendar builds its month index on its first page
    Schedule indexed_;
    DATE indexedOn_;
};

TEST(FreshCalendar, PagesAndRefPagesMatchACalendarBuiltAfresh) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        Driver driver(seed);
        for (int step = 0; step < 40; ++step) {
            driver.Step();
            ASSERT_NO_FATAL_FAILURE(driver.Compare()) << "step " << step;
        }
        EXPECT_TRUE(driver.messages.shown.empty());
    }
}

}  // namespace
}  // namespace vell::test
