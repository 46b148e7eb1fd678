// DayIndex: the schedule items grouped by the day they start on, for per-day questions without scans.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "VellWebObjects/schedule/SchedObjectColl.h"

namespace vell {

/// Rebuilt lazily whenever the collection's revision moves (an item added or removed, or a DateStart
/// set through any reference), so answers always follow the collection. 8 bytes per item.
class DayIndex {
public:
    struct Entry {
        int32_t day;       // DayNumber() of the item's DateStart
        int32_t position;  // 0-based position in the collection
    };

    /// The items starting on that day, in collection order.
    std::span<const Entry> ItemsOn(const SchedObjectColl& items, int32_t day);
    bool HasItemsOn(const SchedObjectColl& items, int32_t day) { return !ItemsOn(items, day).empty(); }
    /// The nearest day before (step -1) or after (step 1) day that has items.
    std::optional<int32_t> NearestDayWithItems(const SchedObjectColl& items, int32_t day, int step);

private:
    void Refresh(const SchedObjectColl& items);

    std::vector<Entry> entries_;  // sorted by (day, position)
    std::optional<uint64_t> builtAt_;
};

}  // namespace vell
