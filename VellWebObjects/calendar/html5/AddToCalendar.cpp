#include "VellWebObjects/calendar/html5/AddToCalendar.h"

#include "VellWebObjects/calendar/PageText.h"
#include "VellWebObjects/calendar/feed/IcsCalendar.h"
#include "VellWebObjects/calendar/html5/HtmlText.h"
#include "VellWebObjects/dates/DateOperations.h"

namespace vell {
namespace {

/// Seconds since 1970 of the day's 00:00 UTC.
std::time_t DayStamp(DATE day) {
    return static_cast<std::time_t>(UnixSeconds(DateOnly(day)));
}

/// An event's text as a data: URL's body inside a quoted attribute. The text's own punctuation
/// (":", ";", ",", "/", "=", "@") stays as it is, which keeps an event's link about half the size of
/// one with every reserved character escaped; spaces, line breaks, "%", "#", quotes, markup
/// characters and every byte outside ASCII are percent-encoded.
constexpr UrlPlainBytes kDataUrlBytes = UrlPlainBytesWith(":/;,@=+!$()*");

}  // namespace

void AppendAddToCalendarLink(std::string& out, std::string& eventText, const CalendarSettings& settings,
                             const AddToCalendarLink& link) {
    FeedEvent event = FeedEventOf(link.item, link.occurrence);
    if (event.url.empty() && !settings.siteUrl.empty()) event.url = PageUrl(settings.siteUrl, link.pageFileName);
    IcsCalendarStyle style;
    style.zone = settings.timeZone;
    style.zoneDefinition = false;
    style.stamp = DayStamp(link.item.start);
    Append(out, "<a class=\"add-event\" href=\"data:text/calendar;charset=utf-8,");
    eventText.clear();
    AppendIcsCalendar(eventText, std::span(&event, 1), style);
    AppendPercentEncoded(out, eventText, kDataUrlBytes);
    Append(out, "\" download=\"");
    std::string_view base = link.pageFileName;
    if (base.ends_with(".htm")) base.remove_suffix(4);
    AppendEscaped(out, base);
    Append(out, "-", std::to_string(link.number), ".ics\">", link.text, "</a>");
}

}  // namespace vell
