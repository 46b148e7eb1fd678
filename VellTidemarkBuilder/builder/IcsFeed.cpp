// The feed is the calendar core's iCalendar text of every item, as the pages' one-event files are.
#include "VellTidemarkBuilder/builder/IcsFeed.h"

#include "VellTidemarkBuilder/builder/PageFiles.h"
#include "VellWebObjects/calendar/PageFileName.h"

namespace vell {

std::string FeedText(const std::vector<ScheduleItem>& items, const RunSettings& settings, std::time_t stamp) {
    std::vector<FeedEvent> events = FeedEventsOf(items);
    if (!settings.siteUrl.empty())
        for (size_t i = 0; i < events.size(); ++i)
            events[i].url = PageUrl(settings.siteUrl, PageFileName(settings.msPrefix, items[i].start));
    IcsCalendarStyle style;
    style.zone = settings.msTimeZone;
    style.name = settings.pageFormat.siteTitle;
    style.subscription = true;
    style.stamp = stamp;
    return IcsCalendarText(events, style);
}

void WriteFeedFile(const std::vector<ScheduleItem>& items, const std::string& path, const RunSettings& settings) {
    WritePlainTextFile(path, FeedText(items, settings, std::time(nullptr)));
}

}  // namespace vell
