// ItemTimes: what a schedule item's stored start and end mean, for every output that shows them
// (the html5 pages, the feed, a downloaded event), so that they never disagree.
#pragma once

#include <optional>

#include "VellWebObjects/dates/Date.h"

namespace vell {

struct ItemTimes {
    DATE start;               // the item's start; the day at 00:00 for an all-day item
    std::optional<DATE> end;  // none: the item has no end (an instant at its start), or is all day
    bool allDay = false;      // the item gave no times at all

    bool operator==(const ItemTimes&) const = default;
};

/// The reader stores an empty time as the day's midnight. An end at the start day's midnight
/// (empty or 00:00) is therefore no end, and neither is an end equal to the start; a start and an
/// end both at midnight is an item without times, which lasts all day. Any other end before the
/// start lies on the next day.
ItemTimes TimesOf(DATE start, DATE end);

}  // namespace vell
