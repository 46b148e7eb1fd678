#include "VellWebObjects/calendar/feed/IcsCalendar.h"

#include <sys/stat.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>

#include <libical/ical.h>

#include "VellWebObjects/calendar/feed/IcsLines.h"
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
    const int before = OffsetAt(zone, wall - kSecondsPerDay);
    const int after = OffsetAt(zone, wall + kSecondsPerDay);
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

IcsDateTime IcsTime(const icaltimetype& time, bool utc) {
    if (time.is_date) return IcsDateTime::Date(time.year, time.month, time.day);
    return IcsDateTime::Time(time.year, time.month, time.day, time.hour * 3600 + time.minute * 60 + time.second, utc);
}

/// DTSTART or DTEND: a date, a floating time, a time of the zone named by TZID, or a UTC time.
void AppendTimeLine(std::string& out, std::string_view name, const icaltimetype& time, const IcsCalendarStyle& style) {
    const bool zoned = !time.is_date && !style.zone.empty();
    const IcsDateTime value = IcsTime(time, zoned && !style.zoneDefinition);
    if (time.is_date) return AppendIcsLine(out, std::string(name) + ";VALUE=DATE", value.view());
    if (zoned && style.zoneDefinition) return AppendIcsLine(out, std::string(name) + ";TZID=" + style.zone, value.view());
    AppendIcsLine(out, name, value.view());
}

void AppendTimes(std::string& out, const ItemTimes& times, const IcsCalendarStyle& style) {
    if (times.allDay) {  // a date, one day long: the same wherever it is read
        AppendTimeLine(out, "DTSTART", DateValueOf(times.start), style);
        AppendTimeLine(out, "DTEND", DateValueOf(AddDays(times.start, 1)), style);
        return;
    }
    const auto [start, end] = ZonedTimes(times, style);
    AppendTimeLine(out, "DTSTART", start, style);
    if (end) AppendTimeLine(out, "DTEND", *end, style);
}

void AppendEvent(std::string& out, const FeedEvent& event, const IcsCalendarStyle& style, std::string_view stamp) {
    out.append("BEGIN:VEVENT\r\n");
    AppendIcsLine(out, "UID", event.uid);
    AppendIcsLine(out, "DTSTAMP", stamp);
    AppendTimes(out, event.times, style);
    AppendIcsTextLine(out, "SUMMARY", event.summary);
    if (!event.description.empty()) AppendIcsTextLine(out, "DESCRIPTION", event.description);
    if (!event.location.empty()) AppendIcsTextLine(out, "LOCATION", event.location);
    if (!event.category.empty()) AppendIcsTextLine(out, "CATEGORIES", event.category);
    if (!event.url.empty()) AppendIcsLine(out, "URL", event.url);
    out.append("END:VEVENT\r\n");
}

/// The zone's definition as libical prints it, under the zone's location name.
void AppendZoneDefinition(std::string& out, const std::string& zone) {
    const Component definition(ZoneDefinition(zone));
    const std::unique_ptr<char, StringDeleter> text(icalcomponent_as_ical_string_r(definition.get()));
    if (text) out.append(text.get());
}

void AppendCalendarProperties(std::string& out, const IcsCalendarStyle& style) {
    AppendIcsLine(out, "VERSION", "2.0");
    AppendIcsLine(out, "PRODID", kProductId);
    if (!style.name.empty()) {
        AppendIcsTextLine(out, "NAME", style.name);
        AppendIcsTextLine(out, "X-WR-CALNAME", style.name);
    }
    if (style.subscription) {
        AppendIcsLine(out, "REFRESH-INTERVAL;VALUE=DURATION", "P1D");
        AppendIcsLine(out, "X-PUBLISHED-TTL", "P1D");
    }
    if (!style.zone.empty() && style.zoneDefinition) AppendZoneDefinition(out, style.zone);
}

}  // namespace

bool IsKnownTimeZone(const std::string& zone) {
    return !zone.empty() && icaltimezone_get_builtin_timezone(zone.c_str()) != nullptr;
}

void AppendIcsCalendar(std::string& out, std::span<const FeedEvent> events, const IcsCalendarStyle& style) {
    if (!style.zone.empty() && !IsKnownTimeZone(style.zone))
        throw AutomationError(errnum::InvalidProcedureCall, "Unknown time zone: " + style.zone);
    out.append("BEGIN:VCALENDAR\r\n");
    AppendCalendarProperties(out, style);
    const IcsDateTime stamp = IcsTime(UtcOf(style.stamp), true);
    for (const FeedEvent& event : events) AppendEvent(out, event, style, stamp.view());
    out.append("END:VCALENDAR\r\n");
}

std::string IcsCalendarText(std::span<const FeedEvent> events, const IcsCalendarStyle& style) {
    std::string text;
    AppendIcsCalendar(text, events, style);
    return text;
}

std::time_t ScheduleStamp(const std::string& scheduleFile) {
    struct stat info {};
    return ::stat(scheduleFile.c_str(), &info) == 0 ? info.st_mtime : std::time(nullptr);
}

}  // namespace vell
