/*
 * Lists the start page's coming days from the later of settings.upcomingFrom and the first written
 * day. It hops from each day with items to the next through the day index, and stops at the last
 * written day, at upcomingDays days or at kComingItemLimit items in all.
 */
#include "VellWebObjects/calendar/ComingDays.h"

#include <algorithm>

#include "VellWebObjects/calendar/DaywheelCore.h"

namespace vell {

std::vector<ComingDay> ComingDays(DaywheelCore& core) {
    std::vector<ComingDay> days;
    const std::optional<DaywheelCore::DayNumbers> written = core.WrittenDays();
    if (!written) return days;
    // Every day with items inside the written days has its page, so the day index alone decides.
    int32_t day = std::max(core.settings.upcomingFrom.DayNumber(), written->first);
    size_t left = kComingItemLimit;
    std::span<const DayIndex::Entry> items = core.ItemsOn(DATE::FromDayNumber(day));
    // A negative upcomingDays counts as zero, so the loop never runs.
    while (left > 0 && days.size() < static_cast<size_t>(std::max(core.settings.upcomingDays, 0))) {
        if (items.empty()) {
            const std::optional<int32_t> next = core.NextDayWithItems(day);
            if (!next || *next > written->last) break;
            day = *next;
            items = core.ItemsOn(DATE::FromDayNumber(day));
        }
        if (day > written->last) break;
        // With 100 items allowed, days of 70 and then 50 items give all 70, then the second day's
        // first 30, and the loop ends.
        const size_t taken = std::min(items.size(), left);
        days.push_back({day, items.first(taken)});
        left -= taken;
        // Clearing items makes the next pass look up the next day with items.
        items = {};
    }
    return days;
}

}  // namespace vell
