#include "VellWebObjects/calendar/html5/AddToCalendar.h"

#include "VellWebObjects/calendar/PageText.h"
#include "VellWebObjects/calendar/feed/IcsCalendar.h"
#include "VellWebObjects/calendar/html5/HtmlText.h"
#include "VellWebObjects/dates/DateOperations.h"

namespace vell {
namespace {

/// Seconds since 1970 of the day's 00:00 UTC.
std::time_t DayStamp(DATE day) {
    constexpr int32_t kDaysFrom1970 = 25569;  // serial day number of 1 January 1970
    return static_cast<std::time_t>(DateOnly(day).DayNumber() - kDaysFrom1970) * 86400;
}

}  // namespace

void AppendAddToCalendarLink(std::string& out, const CalendarSettings& settings, const AddToCalendarLink& link) {
    FeedEvent event = FeedEventOf(link.item, link.occurrence);
    if (!settings.siteUrl.empty()) event.url = PageUrl(settings.siteUrl, link.pageFileName);
    IcsCalendarStyle style;
    style.zone = settings.timeZone;
    style.zoneDefinition = false;
    style.stamp = DayStamp(link.item.start);
    Append(out, "<a class=\"add-event\" href=\"data:text/calendar;charset=utf-8,");
    AppendUrlPath(out, IcsCalendarText({event}, style));
    Append(out, "\" download=\"");
    std::string_view base = link.pageFileName;
    if (base.ends_with(".htm")) base.remove_suffix(4);
    AppendEscaped(out, base);
    Append(out, "-", std::to_string(link.number), ".ics\">", link.text, "</a>");
}

}  // namespace vell
