#include "VellWebObjects/calendar/html5/AddToCalendar.h"

#include <array>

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

/// The calendar text as a data: URL's body inside a quoted attribute. The text's own punctuation
/// (":", ";", ",", "/", "=", "@") stays as it is, which keeps an event's link about half the size of
/// one with every reserved character escaped; spaces, line breaks, "%", "#", quotes, markup
/// characters and every byte outside ASCII are percent-encoded.
void AppendDataUrlText(std::string& out, std::string_view text) {
    static constexpr auto kPlain = [] {
        std::array<bool, 256> plain{};
        for (int c = '0'; c <= '9'; ++c) plain[c] = true;
        for (int c = 'a'; c <= 'z'; ++c) plain[c] = plain[c - 'a' + 'A'] = true;
        for (const char c : std::string_view("-._~:/;,@=+!$()*")) plain[static_cast<unsigned char>(c)] = true;
        return plain;
    }();
    constexpr char kHex[] = "0123456789ABCDEF";
    size_t plainFrom = 0;  // runs of plain characters are copied whole
    for (size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (kPlain[byte]) continue;
        out.append(text, plainFrom, at - plainFrom);
        const char escaped[3] = {'%', kHex[byte >> 4], kHex[byte & 0xF]};
        out.append(escaped, 3);
        plainFrom = at + 1;
    }
    out.append(text, plainFrom, text.size() - plainFrom);
}

}  // namespace

void AppendAddToCalendarLink(std::string& out, std::string& eventText, const CalendarSettings& settings,
                             const AddToCalendarLink& link) {
    FeedEvent event = FeedEventOf(link.item, link.occurrence);
    if (!settings.siteUrl.empty()) event.url = PageUrl(settings.siteUrl, link.pageFileName);
    IcsCalendarStyle style;
    style.zone = settings.timeZone;
    style.zoneDefinition = false;
    style.stamp = DayStamp(link.item.start);
    Append(out, "<a class=\"add-event\" href=\"data:text/calendar;charset=utf-8,");
    eventText.clear();
    AppendIcsCalendar(eventText, std::span(&event, 1), style);
    AppendDataUrlText(out, eventText);
    Append(out, "\" download=\"");
    std::string_view base = link.pageFileName;
    if (base.ends_with(".htm")) base.remove_suffix(4);
    AppendEscaped(out, base);
    Append(out, "-", std::to_string(link.number), ".ics\">", link.text, "</a>");
}

}  // namespace vell
