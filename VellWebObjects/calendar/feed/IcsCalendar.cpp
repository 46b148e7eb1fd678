#include "VellWebObjects/calendar/feed/IcsCalendar.h"

#include <sys/stat.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>

#include <libical/ical.h>

#include "VellWebObjects/dates/DateOperations.h"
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

icaltimetype DateValueOf(DATE date) {
    icaltimetype day = TimeOf(date);
    day.is_date = 1;
    day.hour = day.minute = day.second = 0;
    return day;
}

/// The zone's definition under its location name: libical names its zones with a prefix of its
/// own, while subscribers (and other readers) recognise the plain name of the zone database.
icalcomponent* ZoneDefinition(const std::string& zone) {
    icaltimezone* found = icaltimezone_get_builtin_timezone(zone.c_str());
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

icaltimetype UtcOf(std::time_t instant) {
    return icaltime_from_timet_with_zone(instant, 0, icaltimezone_get_utc_timezone());
}

// Start and end as the zone's clock shows them (or in UTC): a skipped time is written as the time
// after the gap, and an end that would then not come after the start keeps the item's length, so
// every client reads the same times and an end after the start.
std::pair<icaltimetype, std::optional<icaltimetype>> ZonedTimes(const ItemTimes& times, const IcsCalendarStyle& style) {
    const icaltimetype start = TimeOf(times.start);
    const std::optional<icaltimetype> end = times.end ? std::optional(TimeOf(*times.end)) : std::nullopt;
    icaltimezone* zone = style.zone.empty() ? nullptr : icaltimezone_get_builtin_timezone(style.zone.c_str());
    if (!zone) return {start, end};
    const auto written = [&](std::time_t instant) { return style.zoneDefinition ? LocalOf(instant, zone) : UtcOf(instant); };
    const std::time_t startInstant = InstantOf(start, zone);
    if (!end) return {written(startInstant), std::nullopt};
    std::time_t endInstant = InstantOf(*end, zone);
    if (endInstant <= startInstant) endInstant = startInstant + (icaltime_as_timet(*end) - icaltime_as_timet(start));
    return {written(startInstant), written(endInstant)};
}

/// A date-time property; a time in the zone names it, as a floating or UTC time must not.
icalproperty* WithZone(icalproperty* property, const IcsCalendarStyle& style) {
    if (!style.zone.empty() && style.zoneDefinition)
        icalproperty_add_parameter(property, icalparameter_new_tzid(style.zone.c_str()));
    return property;
}

void AddTimes(icalcomponent* vevent, const ItemTimes& times, const IcsCalendarStyle& style) {
    if (times.allDay) {  // a date, one day long: the same wherever it is read
        icalcomponent_add_property(vevent, icalproperty_new_dtstart(DateValueOf(times.start)));
        icalcomponent_add_property(vevent, icalproperty_new_dtend(DateValueOf(AddDays(times.start, 1))));
        return;
    }
    const auto [start, end] = ZonedTimes(times, style);
    icalcomponent_add_property(vevent, WithZone(icalproperty_new_dtstart(start), style));
    if (end) icalcomponent_add_property(vevent, WithZone(icalproperty_new_dtend(*end), style));
}

icalcomponent* EventOf(const FeedEvent& event, const IcsCalendarStyle& style, icaltimetype stamp) {
    icalcomponent* vevent = icalcomponent_new_vevent();
    icalcomponent_add_property(vevent, icalproperty_new_uid(event.uid.c_str()));
    icalcomponent_add_property(vevent, icalproperty_new_dtstamp(stamp));
    AddTimes(vevent, event.times, style);
    icalcomponent_add_property(vevent, icalproperty_new_summary(event.summary.c_str()));
    if (!event.description.empty())
        icalcomponent_add_property(vevent, icalproperty_new_description(event.description.c_str()));
    if (!event.url.empty()) icalcomponent_add_property(vevent, icalproperty_new_url(event.url.c_str()));
    return vevent;
}

/// An extension property; libical writes its value with backslashes and line breaks escaped,
/// which the readers of these two read as text.
icalproperty* ExtensionProperty(const char* name, const std::string& value) {
    icalproperty* property = icalproperty_new_x(value.c_str());
    icalproperty_set_x_name(property, name);
    return property;
}

void AddCalendarProperties(icalcomponent* calendar, const IcsCalendarStyle& style) {
    icalcomponent_add_property(calendar, icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar, icalproperty_new_prodid(kProductId));
    if (!style.name.empty()) {
        icalcomponent_add_property(calendar, icalproperty_new_name(style.name.c_str()));
        icalcomponent_add_property(calendar, ExtensionProperty("X-WR-CALNAME", style.name));
    }
    if (style.subscription) {
        icalproperty* refresh = icalproperty_new_refreshinterval(icaldurationtype_from_int(86400));
        icalproperty_add_parameter(refresh, icalparameter_new_value(ICAL_VALUE_DURATION));
        icalcomponent_add_property(calendar, refresh);
        icalcomponent_add_property(calendar, ExtensionProperty("X-PUBLISHED-TTL", "P1D"));
    }
    if (!style.zone.empty() && style.zoneDefinition) icalcomponent_add_component(calendar, ZoneDefinition(style.zone));
}

}  // namespace

bool IsKnownTimeZone(const std::string& zone) {
    return !zone.empty() && icaltimezone_get_builtin_timezone(zone.c_str()) != nullptr;
}

std::string IcsCalendarText(const std::vector<FeedEvent>& events, const IcsCalendarStyle& style) {
    if (!style.zone.empty() && !IsKnownTimeZone(style.zone))
        throw AutomationError(errnum::InvalidProcedureCall, "Unknown time zone: " + style.zone);
    Component calendar(icalcomponent_new_vcalendar());
    AddCalendarProperties(calendar.get(), style);
    const icaltimetype stamp = UtcOf(style.stamp);
    for (const FeedEvent& event : events) icalcomponent_add_component(calendar.get(), EventOf(event, style, stamp));
    const std::unique_ptr<char, StringDeleter> text(icalcomponent_as_ical_string_r(calendar.get()));
    return text ? std::string(text.get()) : std::string();
}

std::time_t ScheduleStamp(const std::string& scheduleFile) {
    struct stat info {};
    return ::stat(scheduleFile.c_str(), &info) == 0 ? info.st_mtime : std::time(nullptr);
}

}  // namespace vell
