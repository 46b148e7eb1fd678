// VisitedDays: where a run of a range starts (LastVisitedDay, beside the day limit, says how far it goes),
// one rule behind the pages a run writes and the html5 links to them. Header-only, so the builder's
// run and the calendar's links follow it without depending on each other.
#pragma once

#include "VellWebObjects/calendar/GenerateOptions.h"
#include "VellWebObjects/dates/Date.h"
#include "VellWebObjects/dates/DateOperations.h"
#include "VellWebObjects/schedule/ScheduleCheck.h"

namespace vell {

/// The first day a run visits: the schedule's first day for a spreadsheet range; for a user range
/// its start or, when days without items get no page, the later of its start and the schedule's
/// first day. Days are compared whole, as the calendar receives them.
inline DATE FirstVisitedDay(int32_t kind, bool allDays, DATE userStart, DATE firstScheduled) {
    if (kind != USER_RANGE) return firstScheduled;
    if (allDays) return userStart;
    return DateOnly(userStart) > firstScheduled ? DateOnly(userStart) : firstScheduled;
}

}  // namespace vell
