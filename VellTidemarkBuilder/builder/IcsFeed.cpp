// Writing the feed with libical, which folds long lines, escapes text and knows the time zones.
#include "VellTidemarkBuilder/builder/IcsFeed.h"

#include <cstdlib>
#include <memory>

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

icalcomponent* EventOf(const FeedEvent& event, const std::string& zone, icaltimetype stamp) {
    icalcomponent* vevent = icalcomponent_new_vevent();
    icalcomponent_add_property(vevent, icalproperty_new_uid(event.uid.c_str()));
    icalcomponent_add_property(vevent, icalproperty_new_dtstamp(stamp));
    icalcomponent_add_property(vevent, WithZone(icalproperty_new_dtstart(TimeOf(event.start)), zone));
    if (event.end) icalcomponent_add_property(vevent, WithZone(icalproperty_new_dtend(TimeOf(*event.end)), zone));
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
