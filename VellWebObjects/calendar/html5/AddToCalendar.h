// AddToCalendar: an item's "Add to calendar" link on an html5 day page: the item as a one-event
// iCalendar file inside the link (a data: URL), made by the same code as the feed, so nothing
// beside the pages has to be written or served.
#pragma once

#include <string>
#include <string_view>

#include "VellWebObjects/calendar/CalendarSettings.h"
#include "VellWebObjects/schedule/ScheduleItem.h"

namespace vell {

struct AddToCalendarLink {
    const ScheduleItem& item;
    int occurrence = 1;             // among identical items, from 1, as the feed counts them
    std::string_view pageFileName;  // the day page's file name ("club-19990310.htm")
    int number = 1;                 // the item's place on its page, from 1, naming the file
    std::string_view text;          // the link's words
};

/// <a class="add-event" href="data:text/calendar;..." download="club-19990310-2.ics">text</a>.
/// The event is in the settings' time zone as UTC times (floating local times without one), with
/// the day page's address when the site's address is known. Its stamp is the item's day, so a
/// page changes only when its items do. eventText is the caller's buffer for the event's text,
/// kept between items so that a page of many items allocates it once.
void AppendAddToCalendarLink(std::string& out, std::string& eventText, const CalendarSettings& settings,
                             const AddToCalendarLink& link);

}  // namespace vell
