/*
 * Builds the site's subscription feed by turning the items into events and linking each event that
 * has no URL of its own to its day page when the site address is set. The calendar is stamped with
 * the schedule file's save time.
 */
#include "VellWebObjects/calendar/feed/SiteFeed.h"

#include "VellWebObjects/calendar/PageFileName.h"
#include "VellWebObjects/calendar/feed/IcsCalendar.h"

namespace vell {

std::string SiteFeedText(const std::vector<ScheduleItem>& items, const CalendarSettings& settings) {
    std::vector<FeedEvent> events = FeedEventsOf(items);
    // events[i] is paired with items[i] by index, so this expects one event per item, in the same
    // order.
    if (!settings.siteUrl.empty())
        for (size_t i = 0; i < events.size(); ++i)
            if (events[i].url.empty())  // the item's own link first
                events[i].url = PageUrl(settings.siteUrl, PageFileName(settings.htmlPrefix, items[i].start));
    IcsCalendarStyle style;
    style.zone = settings.timeZone;
    style.name = settings.feedName.empty() ? settings.siteTitle : settings.feedName;
    style.subscription = true;
    style.stamp = ScheduleStamp(settings.spreadsheetFileName);
    return IcsCalendarText(events, style);
}

}  // namespace vell
