// MonthIndex: for each month that has pages, the day its link in the month list opens.
#pragma once

#include <cstdint>
#include <vector>

#include "VellWebObjects/calendar/CalendarSettings.h"
#include "VellWebObjects/dates/Date.h"
#include "VellWebObjects/schedule/SchedObjectColl.h"

namespace vell {

class MonthIndex {
public:
    /// Rebuilds from the collection and the range settings. Throws Overflow past 32,767 entries and
    /// then keeps the previous entries.
    void RebuildMonthIndex(const SchedObjectColl& items, const CalendarSettings& settings);

    /// Entries 1 to MonthCount() are mdtMonthPages[0] to mdtMonthPages[MonthCount() - 1].
    const std::vector<DATE>& MonthPages() const noexcept { return mdtMonthPages; }
    int16_t MonthCount() const noexcept { return mnMonthCount; }
    /// Changes with every completed rebuild, so texts derived from the entries can be cached.
    uint64_t Generation() const noexcept { return generation_; }

private:
    void AddItemMonths(const SchedObjectColl& items, const CalendarSettings& settings);
    void AddEmptyMonths(const CalendarSettings& settings);
    void InsertEntry(size_t index, DATE value);

    std::vector<DATE> mdtMonthPages;
    int16_t mnMonthCount = 0;
    uint64_t generation_ = 0;
};

}  // namespace vell
