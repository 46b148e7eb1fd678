// ComingDays: the days a site's start page lists from the run's day on, taken from the calendar's
// day index (the items the run already holds), so nothing is read again.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "VellWebObjects/calendar/CalendarSettings.h"  // kComingItemLimit
#include "VellWebObjects/calendar/DayIndex.h"

namespace vell {

class DaywheelCore;

struct ComingDay {
    int32_t day;                                // DayNumber()
    std::span<const DayIndex::Entry> items;     // in collection order; the last day's cut at the limit
};

/// The days with items whose pages a run writes, from settings.upcomingFrom on, in order: at most
/// settings.upcomingDays days and kComingItemLimit items. The spans stay valid until the
/// collection changes.
std::vector<ComingDay> ComingDays(DaywheelCore& core);

}  // namespace vell
