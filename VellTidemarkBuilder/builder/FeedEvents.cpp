// Event identities are derived from what the item says, never from its position, so that adding
// an item does not change the identities of the others.
#include "VellTidemarkBuilder/builder/FeedEvents.h"

#include <cstdint>
#include <cstdio>
#include <map>

#include "VellWebObjects/dates/DateOperations.h"

namespace vell {
namespace {

/// FNV-1a: a fixed, documented hash, the same on every platform and in every run.
uint64_t StableHash(const std::string& text) {
    uint64_t hash = 0xcbf29ce484222325ULL;
    for (const unsigned char byte : text) {
        hash ^= byte;
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

/// The date and time of day as yyyymmddThhmmss.
std::string Timestamp(DATE date) {
    const DateParts parts = date.Split();
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02u%02uT%02d%02d%02d", static_cast<int>(parts.day.year()),
                  static_cast<unsigned>(parts.day.month()), static_cast<unsigned>(parts.day.day()),
                  parts.secondsOfDay / 3600, parts.secondsOfDay / 60 % 60, parts.secondsOfDay % 60);
    return text;
}

std::string UidOf(const std::string& identity, int occurrence, DATE start) {
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(StableHash(identity)));
    return Timestamp(start) + "-" + hash + "-" + std::to_string(occurrence) + "@" + kFeedUidDomain;
}

}  // namespace

std::optional<DATE> FeedEndOf(DATE start, DATE end) {
    if (end == DateOnly(start) || end == start) return std::nullopt;
    if (end < start) return AddDays(end, 1);
    return end;
}

std::vector<FeedEvent> FeedEventsOf(const std::vector<ScheduleItem>& items) {
    std::vector<FeedEvent> events;
    events.reserve(items.size());
    std::map<std::string, int> seen;  // identity text -> items with it so far
    for (const ScheduleItem& item : items) {
        const std::string identity = Timestamp(item.start) + "|" + Timestamp(item.end) + "|" + item.description;
        const int occurrence = ++seen[identity];
        events.push_back({UidOf(identity, occurrence, item.start), item.start, FeedEndOf(item.start, item.end),
                          item.description});
    }
    return events;
}

}  // namespace vell
