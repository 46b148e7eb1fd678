// Writing the feed with libical, which folds long lines, escapes text and knows the time zones.
#include "VellTidemarkBuilder/builder/IcsFeed.h"

#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <utility>

#include <libical/ical.h>

#include "VellTidemarkBuilder/builder/PageFiles.h"
#include "errors/AutomationError.h"

namespace vell {
namespace {

constexpr const char* kProductId = "-//Tidemark//Tidemark Calendar Feed//EN";

struct ComponentDeleter {
    void operator()(icalcomponent* component) const noexcept { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentDeleter>;

struct StringDeleter {
    void operator()(char* text) const noexcept { std::free(text); }
};

/// The local time of day; the property's TZID, if any, says in which zone.
icaltimetype TimeOf(DATE date) {
    const DateParts parts = date.Split();
    icaltimetype time = icaltime_null_time();
    time.year = static_cast<int>(parts.day.year());
    time.month = static_cast<int>(static_cast<unsigned>(parts.day.month()));
    time.day = static_cast<int>(static_cast<unsigned>(parts.day.day()));
    time.hour = parts.secondsOfDay / 3600;
    time.minute = parts.secondsOfDay / 60 % 60;
    time.second = parts.secondsOfDay % 60;
    return time;
}

/// A date-time property; a zoned time names its zone, as a floating time must not.
icalproperty* WithZone(icalproperty* property, const std::string& zone) {
    if (!zone.empty()) icalproperty_add_parameter(property, icalparameter_new_tzid(zone.c_str()));
    return property;
}

/// The zone's definition under its location name: libical names its zones with a prefix of its
/// own, while subscribers (and other readers) recognise the plain name of the zone database.
icalcomponent* ZoneDefinition(const std::string& zone) {
    icaltimezone* found = icaltimezone_get_builtin_timezone(zone.c_str());
    if (!found) throw AutomationError(errnum::InvalidProcedureCall, "Unknown time zone: " + zone);
    icalcomponent* definition = icalcomponent_new_clone(icaltimezone_get_component(found));
    icalproperty_set_tzid(icalcomponent_get_first_property(definition, ICAL_TZID_PROPERTY), zone.c_str());
    return definition;
}

int OffsetAt(icaltimezone* zone, std::time_t instant) {
    icaltimetype utc = icaltime_from_timet_with_zone(instant, 0, nullptr);
    int daylight = 0;
    return icaltimezone_get_utc_offset_of_utc_time(zone, &utc, &daylight);
}

// The instant a local time of the zone stands for, as RFC 5545 reads it: a time the clock skips
// takes the offset before the change, which makes it the time after the gap; a time the clock
// passes twice is its first occurrence.
std::time_t InstantOf(icaltimetype local, icaltimezone* zone) {
    const std::time_t wall = icaltime_as_timet(local);  // the clock's fields, counted as if in UTC
    const int before = OffsetAt(zone, wall - 86400);
    const int after = OffsetAt(zone, wall + 86400);
    for (const int offset : {before, after})
        if (OffsetAt(zone, wall - offset) == offset) return wall - offset;
    return wall - before;
}

icaltimetype LocalOf(std::time_t instant, icaltimezone* zone) {
    return icaltime_from_timet_with_zone(instant + OffsetAt(zone, instant), 0, nullptr);
}

// Start and end as the zone's clock shows them: a skipped time is written as the time after the
// gap, and an end that would then not come after the start keeps the item's length, so every
// client reads the same times and an end after the start.
std::pair<icaltimetype, std::optional<icaltimetype>> ZonedTimes(const FeedEvent& event, const std::string& zone) {
    const icaltimetype start = TimeOf(event.start);
    const std::optional<icaltimetype> end = event.end ? std::optional(TimeOf(*event.end)) : std::nullopt;
    icaltimezone* found = zone.empty() ? nullptr : icaltimezone_get_builtin_timezone(zone.c_str());
    if (!found) return {start, end};
    const std::time_t startInstant = InstantOf(start, found);
    if (!end) return {LocalOf(startInstant, found), std::nullopt};
    std::time_t endInstant = InstantOf(*end, found);
    if (endInstant <= startInstant) endInstant = startInstant + (icaltime_as_timet(*end) - icaltime_as_timet(start));
    return {LocalOf(startInstant, found), LocalOf(endInstant, found)};
}

icalcomponent* EventOf(const FeedEvent& event, const std::string& zone, icaltimetype stamp) {
    icalcomponent* vevent = icalcomponent_new_vevent();
    icalcomponent_add_property(vevent, icalproperty_new_uid(event.uid.c_str()));
    icalcomponent_add_property(vevent, icalproperty_new_dtstamp(stamp));
    const auto [start, end] = ZonedTimes(event, zone);
    icalcomponent_add_property(vevent, WithZone(icalproperty_new_dtstart(start), zone));
    if (end) icalcomponent_add_property(vevent, WithZone(icalproperty_new_dtend(*end), zone));
    icalcomponent_add_property(vevent, icalproperty_new_summary(event.summary.c_str()));
    return vevent;
}

}  // namespace

std::string FeedFileName(const std::string& prefix) { return (prefix.empty() ? "calendar" : prefix) + ".ics"; }

bool IsKnownTimeZone(const std::string& zone) {
    return !zone.empty() && icaltimezone_get_builtin_timezone(zone.c_str()) != nullptr;
}

std::string FeedText(const std::vector<FeedEvent>& events, const std::string& zone, std::time_t stamp) {
    Component calendar(icalcomponent_new_vcalendar());
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid(kProductId));
    if (!zone.empty()) icalcomponent_add_component(calendar.get(), ZoneDefinition(zone));
    const icaltimetype stampTime = icaltime_from_timet_with_zone(stamp, 0, icaltimezone_get_utc_timezone());
    for (const FeedEvent& event : events) icalcomponent_add_component(calendar.get(), EventOf(event, zone, stampTime));
    const std::unique_ptr<char, StringDeleter> text(icalcomponent_as_ical_string_r(calendar.get()));
    return text ? std::string(text.get()) : std::string();
}

void WriteFeedFile(const std::vector<ScheduleItem>& items, const std::string& path, const std::string& zone) {
    WritePlainTextFile(path, FeedText(FeedEventsOf(items), zone, std::time(nullptr)));
}

}  // namespace vell
