// Months compare as "yyyymm" and days as "yyyymmdd" texts; MonthKey and DayNumber give the same
// equality and order as those texts without building them.
#include "VellWebObjects/calendar/MonthIndex.h"

#include <unordered_map>

#include "VellWebObjects/calendar/PageText.h"
#include "VellWebObjects/dates/DateOperations.h"
#include "errors/Int16.h"

namespace vell {

namespace {
using namespace std::chrono;

// 1 January 1000: the "previous day" before the first item.
const int32_t kNoPreviousDay = DayNumberOf(year{1000} / January / 1);
constexpr int kMaxEmptyMonths = 2000;

bool Qualifies(DATE dateStart, const CalendarSettings& settings) {
    if (settings.IsGenerationType(SPREADSHEET_RANGE)) return true;
    if (!settings.IsGenerationType(USER_RANGE)) return false;
    const DATE day = DateOnly(dateStart);
    return settings.generationStartDate <= day && day <= settings.generationEndDate;
}

DATE FirstOfNextMonth(DATE d) {
    const year_month next = year_month{d.Split().day.year(), d.Split().day.month()} + months{1};
    return DATE::FromCivil(next / 1);
}
}  // namespace

void MonthIndex::RebuildMonthIndex(const SchedObjectColl& items, const CalendarSettings& settings) {
    MonthIndex rebuilt;  // built aside, so an overflow leaves the old index in place
    if (!settings.IsGenerationType(SINGLE_DAY)) {
        rebuilt.AddItemMonths(items, settings);
        rebuilt.AddEmptyMonths(settings);
    }
    rebuilt.generation_ = generation_ + 1;
    *this = std::move(rebuilt);
}

void MonthIndex::AddItemMonths(const SchedObjectColl& items, const CalendarSettings& settings) {
    // Entries are only appended here, so a map from month to entry finds what a scan of entries
    // 1 to mnMonthCount would find.
    std::unordered_map<int32_t, size_t> entryOfMonth;
    int32_t previousDay = kNoPreviousDay;
    for (const SchedObjectColl::ItemPtr& item : items) {
        const DATE start = item->DateStart();
        const int32_t day = start.DayNumber();
        if (day == previousDay) continue;  // this day's month was dealt with by the item before
        previousDay = day;
        if (!Qualifies(start, settings)) continue;
        const auto [found, added] = entryOfMonth.try_emplace(MonthKey(start), mdtMonthPages.size());
        if (added) {
            InsertEntry(mdtMonthPages.size(), start);
        } else if (mdtMonthPages[found->second] > start) {
            mdtMonthPages[found->second] = start;
        }
    }
}

void MonthIndex::AddEmptyMonths(const CalendarSettings& settings) {
    if (!settings.IsGenerationType(USER_RANGE) || !settings.generateAllDays) return;
    DATE d = settings.generationStartDate;
    for (int pass = 0; pass < kMaxEmptyMonths; ++pass) {
        const int32_t month = MonthKey(d);
        size_t index = 0;
        while (index < mdtMonthPages.size() && MonthKey(mdtMonthPages[index]) < month) ++index;
        if (index == mdtMonthPages.size() || MonthKey(mdtMonthPages[index]) != month) InsertEntry(index, d);
        d = FirstOfNextMonth(d);
        if (d > settings.generationEndDate) return;
    }
}

void MonthIndex::InsertEntry(size_t index, DATE value) {
    mnMonthCount = Increment16(mnMonthCount);
    mdtMonthPages.insert(mdtMonthPages.begin() + static_cast<std::ptrdiff_t>(index), value);
}

}  // namespace vell
