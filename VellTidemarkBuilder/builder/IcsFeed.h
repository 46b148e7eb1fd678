// IcsFeed: the schedule as an iCalendar file beside the pages, for visitors to subscribe to.
#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "VellTidemarkBuilder/builder/RunSettings.h"
#include "VellWebObjects/calendar/PageFileName.h"  // FeedFileName: the feed's name beside the pages
#include "VellWebObjects/calendar/feed/IcsCalendar.h"
#include "VellWebObjects/schedule/ScheduleItem.h"

namespace vell {

/// The feed's text (CRLF lines) of a run with these settings: every item an event, in the run's
/// zone (floating local times without one), named after the site title, each event linking to its
/// day page when the site's address is given. stamp is every event's DTSTAMP. Throws
/// AutomationError 5 for an unknown zone.
std::string FeedText(const std::vector<ScheduleItem>& items, const RunSettings& settings, std::time_t stamp);

/// Writes the items to path as a feed stamped now, whole or not at all, without a byte-order
/// mark. File errors throw AutomationError as WriteTextFile does.
void WriteFeedFile(const std::vector<ScheduleItem>& items, const std::string& path, const RunSettings& settings);

}  // namespace vell
