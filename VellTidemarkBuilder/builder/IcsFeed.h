// IcsFeed: the schedule as an iCalendar file beside the pages, for visitors to subscribe to.
#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "VellTidemarkBuilder/builder/RunSettings.h"
#include "VellWebObjects/calendar/feed/IcsCalendar.h"
#include "VellWebObjects/schedule/ScheduleItem.h"

namespace vell {

/// The feed's file name for a run's prefix: PREFIX.ics, or calendar.ics for an empty prefix.
std::string FeedFileName(const std::string& prefix);

/// The feed's text (CRLF lines) of a run with these settings: every item an event, in the run's
/// zone (floating local times without one), named after the site title, each event linking to its
/// day page when the site's address is given. stamp is every event's DTSTAMP. Throws
/// AutomationError 5 for an unknown zone.
std::string FeedText(const std::vector<ScheduleItem>& items, const RunSettings& settings, std::time_t stamp);

}  // namespace vell
