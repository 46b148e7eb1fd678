// FeedEvents: the schedule's items as calendar events: identities that last across runs, and the
// end of each event by the rules a schedule's times are meant by.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "VellWebObjects/dates/Date.h"
#include "VellWebObjects/schedule/ScheduleItem.h"

namespace vell {

/// The domain part of every event's identity; ".invalid" can never name anyone's real host.
inline constexpr const char* kFeedUidDomain = "tidemark.invalid";

struct FeedEvent {
    std::string uid;
    DATE start;
    std::optional<DATE> end;  // none: the event has no end (an instant at its start)
    std::string summary;
};

/// The end of an item with these times. An end at the start day's midnight is how an empty end
/// time is read (an end of 00:00 reads the same), and an end equal to the start has no length:
/// both give no end. Any other end before the start lies on the next day.
std::optional<DATE> FeedEndOf(DATE start, DATE end);

/// One event per item, in the collection's order. The identity is a hash of the item's day, times
/// and description, with a count for identical items, so that a subscribed calendar updates the
/// event of an unchanged item instead of adding a second one.
std::vector<FeedEvent> FeedEventsOf(const std::vector<ScheduleItem>& items);

}  // namespace vell
