// Configure: the one place that turns a run's settings into a calendar's, for a publishing run and
// for the preview alike.
#pragma once

#include "VellTidemarkBuilder/builder/CalendarPort.h"
#include "VellTidemarkBuilder/builder/RunSettings.h"
#include "VellWebObjects/calendar/CalendarSettings.h"

namespace vell {

/// What a calendar is set up for: a run writes the user's HTML around each page; the preview
/// leaves it out.
enum class CalendarPurpose { Generation, Preview };

/// The calendar settings of a run. What a page format does not use keeps the calendar's default,
/// so a value only another format reads never stops a run.
CalendarSettings CalendarSettingsOf(const RunSettings& settings, CalendarPurpose purpose);

/// Configures a fresh calendar with CalendarSettingsOf: it reads the schedule last, after
/// everything that says how to read and show it is in place.
void Configure(CalendarPort& calendar, const RunSettings& settings, CalendarPurpose purpose);

}  // namespace vell
