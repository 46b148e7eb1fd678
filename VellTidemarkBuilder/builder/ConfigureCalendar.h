// Configure: the one place that sets a run's settings on a calendar, for a publishing run and for
// the preview alike.
#pragma once

#include "VellTidemarkBuilder/builder/CalendarPort.h"
#include "VellTidemarkBuilder/builder/RunSettings.h"

namespace vell {

/// What a calendar is set up for: a run writes the user's HTML around each page; the preview
/// leaves it out.
enum class CalendarPurpose { Generation, Preview };

/// Sets every run setting on a fresh calendar, the schedule file last: setting it reads the
/// schedule, after everything that says how to read and show it is in place.
void Configure(CalendarPort& calendar, const RunSettings& settings, CalendarPurpose purpose);

}  // namespace vell
