#include "VellWebObjects/calendar/DayIndex.h"

#include <algorithm>

namespace vell {

std::span<const DayIndex::Entry> DayIndex::ItemsOn(const SchedObjectColl& items, int32_t day) {
    Refresh(items);
    const auto byDay = [](const Entry& a, const Entry& b) { return a.day < b.day; };
    const auto [first, last] = std::equal_range(entries_.begin(), entries_.end(), Entry{day, 0}, byDay);
    return {first, last};
}

void DayIndex::Refresh(const SchedObjectColl& items) {
    if (builtAt_ == items.Revision()) return;
    entries_.clear();
    entries_.reserve(static_cast<size_t>(items.Count()));
    int32_t position = 0;
    for (const SchedObjectColl::ItemPtr& item : items) entries_.push_back({item->DateStart().DayNumber(), position++});
    // Positions are pushed in order, so a stable sort by day keeps each day's items in collection order.
    std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.day < b.day; });
    builtAt_ = items.Revision();
}

}  // namespace vell
