/*
 * Classifies a stored start and end against the start day's midnight. The all-day test comes
 * first, since both at midnight would also pass the no-end test.
 */
#include "VellWebObjects/calendar/ItemTimes.h"

#include "VellWebObjects/dates/DateOperations.h"

namespace vell {

ItemTimes TimesOf(DATE start, DATE end) {
    const DATE midnight = DateOnly(start);
    if (start == midnight && end == midnight) return {start, std::nullopt, true};
    if (end == midnight || end == start) return {start, std::nullopt, false};
    // A span from 22:00 to 01:00 gets an end at 01:00 the next day.
    if (end < start) return {start, AddDays(end, 1), false};
    return {start, end, false};
}

}  // namespace vell
