// IcsFeed: the name of the calendar feed a run publishes beside its pages; its text is the
// calendar's (CalendarPort::FeedText).
#pragma once

#include <string>

namespace vell {

/// The feed's file name for a run's prefix: PREFIX.ics, or calendar.ics for an empty prefix.
std::string FeedFileName(const std::string& prefix);

}  // namespace vell
