// Event identities are derived from what the item says, never from its position, so that adding
// an item does not change the identities of the others.
#include "VellWebObjects/calendar/feed/FeedEvents.h"

#include <cstdint>
#include <map>

#include "VellWebObjects/calendar/StableHash.h"
#include "VellWebObjects/calendar/feed/IcsLines.h"
#include "VellWebObjects/calendar/html5/HtmlText.h"

namespace vell {
namespace {

/// The date and time of day as yyyymmddThhmmss.
void AppendTimestamp(std::string& out, DATE date) {
    const DateParts parts = date.Split();
    out.append(IcsDateTime::Time(static_cast<int>(parts.day.year()), static_cast<int>(static_cast<unsigned>(parts.day.month())),
                                 static_cast<int>(static_cast<unsigned>(parts.day.day())), parts.secondsOfDay, false)
                   .view());
}

/// The identity's text: start, end and description; the start's stamp is its first 15 characters.
std::string IdentityOf(const ScheduleItem& item) {
    std::string identity;
    identity.reserve(32 + item.description.size());
    AppendTimestamp(identity, item.start);
    identity.push_back('|');
    AppendTimestamp(identity, item.end);
    identity.push_back('|');
    identity.append(item.description);
    return identity;
}

std::string UidOf(const std::string& identity, int occurrence) {
    constexpr char kHex[] = "0123456789abcdef";
    std::string uid(identity, 0, 15);  // the start's stamp
    uid.push_back('-');
    const uint64_t hash = StableHash(identity);
    for (int shift = 60; shift >= 0; shift -= 4) uid.push_back(kHex[(hash >> shift) & 0xF]);
    uid.push_back('-');
    uid.append(std::to_string(occurrence));
    uid.push_back('@');
    uid.append(kFeedUidDomain);
    return uid;
}

/// The text with every line break (CR LF, CR or LF) as LF, the one iCalendar writes as "\n".
std::string WithLineFeeds(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '\r') {
            out.push_back(text[at]);
            continue;
        }
        out.push_back('\n');
        if (at + 1 < text.size() && text[at + 1] == '\n') ++at;
    }
    return out;
}

}  // namespace

FeedEvent FeedEventOf(const ScheduleItem& item, int occurrence) {
    FeedEvent event{UidOf(IdentityOf(item), occurrence), TimesOf(item.start, item.end), {}, {}, item.link,
                    item.location, item.category};
    const size_t lineBreak = item.description.find_first_of("\r\n");
    if (lineBreak == std::string::npos) {
        event.summary = item.description;
    } else {
        // Calendar programs show SUMMARY on one line and some refuse a line break in it.
        event.summary = item.description.substr(0, lineBreak);
        event.description = WithLineFeeds(item.description);
    }
    return event;
}

bool IsSameEvent(const ScheduleItem& a, const ScheduleItem& b) noexcept {
    return a.start == b.start && a.end == b.end && a.description == b.description;
}

std::vector<FeedEvent> FeedEventsOf(const std::vector<ScheduleItem>& items) {
    std::vector<FeedEvent> events;
    events.reserve(items.size());
    std::map<std::string, int> seen;  // identity text -> items with it so far
    for (const ScheduleItem& item : items) events.push_back(FeedEventOf(item, ++seen[IdentityOf(item)]));
    return events;
}

std::string PageUrl(std::string_view siteUrl, std::string_view pageFileName) {
    std::string url(siteUrl);
    if (!url.empty() && url.back() != '/') url.push_back('/');
    AppendUrlPath(url, pageFileName);
    return url;
}

}  // namespace vell
