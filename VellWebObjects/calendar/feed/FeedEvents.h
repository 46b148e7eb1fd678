// FeedEvents: the schedule's items as calendar events: identities that last across runs, the times
// by the rule every output shares (ItemTimes), and a summary line of the description.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "VellWebObjects/calendar/ItemTimes.h"
#include "VellWebObjects/schedule/ScheduleItem.h"

namespace vell {

/// The domain part of every event's identity; ".invalid" can never name anyone's real host.
inline constexpr const char* kFeedUidDomain = "tidemark.invalid";

struct FeedEvent {
    std::string uid;
    ItemTimes times;
    std::string summary;      // the description's first line
    std::string description;  // the whole description with LF line breaks; empty when it is one line
    std::string url;          // the item's link, else its day page; empty when neither is known
    std::string location;     // empty when the item has none
    std::string category;     // empty when the item has none
};

/// The event of one item, the occurrence-th (from 1) of identical items (same day, times and
/// description: a location, link or category added later keeps the event's identity). The identity is a hash of the item's day, times and description with that count,
/// so that a subscribed calendar updates the event of an unchanged item instead of adding a second one.
FeedEvent FeedEventOf(const ScheduleItem& item, int occurrence);

/// Whether two items are the same event (same times and description), as the identities count them.
bool IsSameEvent(const ScheduleItem& a, const ScheduleItem& b) noexcept;
/// One event per item, in the collection's order.
std::vector<FeedEvent> FeedEventsOf(const std::vector<ScheduleItem>& items);

/// The address of a day page under the site's public address: siteUrl, a '/' unless it ends in
/// one, then the page's file name as a URL path.
std::string PageUrl(std::string_view siteUrl, std::string_view pageFileName);

}  // namespace vell
