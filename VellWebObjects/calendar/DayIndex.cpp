/*
 * Answers per-day questions by binary search over (start day, position) pairs sorted by day. Every
 * query first calls Refresh, which rebuilds the vector only when the collection's Revision differs
 * from the one recorded at the last build.
 */
#include "VellWebObjects/calendar/DayIndex.h"

#include <algorithm>

namespace vell {

std::span<const DayIndex::Entry> DayIndex::ItemsOn(const SchedObjectColl& items, int32_t day) {
    Refresh(items);
    const auto byDay = [](const Entry& a, const Entry& b) { return a.day < b.day; };
    // The comparator reads day only, so the probe's position is ignored and the whole run of that
    // day is found.
    const auto [first, last] = std::equal_range(entries_.begin(), entries_.end(), Entry{day, 0}, byDay);
    return {first, last};
}

std::optional<int32_t> DayIndex::NearestDayWithItems(const SchedObjectColl& items, int32_t day, int step) {
    Refresh(items);
    const auto byDay = [](const Entry& a, const Entry& b) { return a.day < b.day; };
    if (step > 0) {
        // upper_bound skips every entry of day itself, so the answer lies strictly after it.
        const auto after = std::upper_bound(entries_.begin(), entries_.end(), Entry{day, 0}, byDay);
        if (after == entries_.end()) return std::nullopt;
        return after->day;
    }
    // Any step of 0 or less lands here: the entry just before day's first one gives the latest
    // earlier day.
    const auto atOrAfter = std::lower_bound(entries_.begin(), entries_.end(), Entry{day, 0}, byDay);
    if (atOrAfter == entries_.begin()) return std::nullopt;
    return std::prev(atOrAfter)->day;
}

void DayIndex::Refresh(const SchedObjectColl& items) {
    // builtAt_ starts empty, so the first query always builds.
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
