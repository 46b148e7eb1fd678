// IcsCalendar: events as iCalendar text, for the feed beside the pages and for the one-event file
// each html5 item offers (IcsLines writes the lines); libical knows the time zones.
#pragma once

#include <ctime>
#include <span>
#include <string>
#include <vector>

#include "VellWebObjects/calendar/feed/FeedEvents.h"

namespace vell {

/// How the calendar around the events is written.
struct IcsCalendarStyle {
    /// The events' zone ("Europe/Berlin"); empty for floating local times.
    std::string zone;
    /// Zoned times as the zone's definition and TZID (a feed), or as UTC times (a single event,
    /// which then needs no definition). All-day events are dates either way.
    bool zoneDefinition = true;
    /// The calendar's name (NAME, X-WR-CALNAME); none when empty.
    std::string name;
    /// A calendar to subscribe to: asks to be fetched again each day.
    bool subscription = false;
    /// Every event's DTSTAMP.
    std::time_t stamp = 0;
};

/// Whether the zone database knows the zone by its location name ("Europe/Berlin").
bool IsKnownTimeZone(const std::string& zone);

/// The calendar's text (CRLF lines). Throws AutomationError 5 for an unknown zone.
std::string IcsCalendarText(std::span<const FeedEvent> events, const IcsCalendarStyle& style);
/// The same text appended to out, for a caller that makes many small calendars in one buffer.
void AppendIcsCalendar(std::string& out, std::span<const FeedEvent> events, const IcsCalendarStyle& style);

/// When the schedule file was last saved, as a feed's DTSTAMP, so that a run over an unchanged
/// schedule gives the same feed; the current time for a file without one.
std::time_t ScheduleStamp(const std::string& scheduleFile);

}  // namespace vell
