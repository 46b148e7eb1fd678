// IcsFeed: the schedule as an iCalendar file beside the pages, for visitors to subscribe to.
#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "VellTidemarkBuilder/builder/FeedEvents.h"
#include "VellWebObjects/schedule/ScheduleItem.h"

namespace vell {

/// The feed's file name for a run's prefix: PREFIX.ics, or calendar.ics for an empty prefix.
std::string FeedFileName(const std::string& prefix);

/// Whether the zone database knows the zone by its location name ("Europe/Berlin").
bool IsKnownTimeZone(const std::string& zone);

/// The feed's text (CRLF lines, folded and escaped by libical). Times are floating local times
/// when zone is empty, otherwise in the zone, whose definition the feed carries. stamp is every
/// event's DTSTAMP. Throws AutomationError 5 for an unknown zone.
std::string FeedText(const std::vector<FeedEvent>& events, const std::string& zone, std::time_t stamp);

/// Writes the items to path as a feed, whole or not at all, without a byte-order mark. File
/// errors throw AutomationError as WriteTextFile does.
void WriteFeedFile(const std::vector<ScheduleItem>& items, const std::string& path, const std::string& zone);

}  // namespace vell
