// SiteFeed: the feed a calendar publishes beside its pages: every item an event in the items'
// zone, named after the site, each event linking its day page when the site's address is known.
#pragma once

#include <string>
#include <vector>

#include "VellWebObjects/calendar/CalendarSettings.h"
#include "VellWebObjects/schedule/ScheduleItem.h"

namespace vell {

/// The feed's text (CRLF lines), stamped with the schedule file's save time, so that a run over an
/// unchanged schedule gives the same bytes. Throws AutomationError 5 for an unknown zone.
std::string SiteFeedText(const std::vector<ScheduleItem>& items, const CalendarSettings& settings);

}  // namespace vell
