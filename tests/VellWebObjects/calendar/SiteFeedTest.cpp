// The site's calendar feed read back with libical: the events of the edge-case schedule, their
// identities across runs, the text's form (folded CRLF lines) and time zones.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <unistd.h>

#include <libical/ical.h>

#include "VellWebObjects/calendar/PageFileName.h"
#include "VellWebObjects/calendar/VellDaywheel.h"
#include "VellWebObjects/calendar/feed/IcsCalendar.h"
#include "VellWebObjects/calendar/feed/SiteFeed.h"
#include "tests/support/RecordingMessages.h"
#include "errors/AutomationError.h"
#include "tests/support/Day.h"

namespace vell::test {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

const std::string kEdgeCases = std::string(TIDEMARK_FIXTURES) + "/builder/feed-edge-cases.csv";

struct ParsedEvent {
    std::string uid, summary, start, end, startZone;
};

struct CalendarDeleter {
    void operator()(icalcomponent* component) const noexcept { icalcomponent_free(component); }
};

std::string TimeText(const icaltimetype& time) { return icaltime_as_ical_string(time); }

std::string ZoneOf(icalproperty* property) {
    icalparameter* zone = icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER);
    return zone ? icalparameter_get_tzid(zone) : "";
}

ParsedEvent EventOf(icalcomponent* vevent) {
    ParsedEvent event{icalcomponent_get_uid(vevent), icalcomponent_get_summary(vevent), "", "", ""};
    icalproperty* start = icalcomponent_get_first_property(vevent, ICAL_DTSTART_PROPERTY);
    event.start = TimeText(icalproperty_get_dtstart(start));
    event.startZone = ZoneOf(start);
    if (icalproperty* end = icalcomponent_get_first_property(vevent, ICAL_DTEND_PROPERTY))
        event.end = TimeText(icalproperty_get_dtend(end));
    return event;
}

/// The events of a feed, in file order, as libical reads them.
std::vector<ParsedEvent> ParseFeed(const std::string& text) {
    std::unique_ptr<icalcomponent, CalendarDeleter> calendar(icalparser_parse_string(text.c_str()));
    EXPECT_TRUE(calendar);
    std::vector<ParsedEvent> events;
    if (!calendar) return events;
    for (icalcomponent* vevent = icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT); vevent;
         vevent = icalcomponent_get_next_component(calendar.get(), ICAL_VEVENT_COMPONENT))
        events.push_back(EventOf(vevent));
    return events;
}

CalendarSettings InZone(const std::string& zone) {
    CalendarSettings settings;
    settings.timeZone = zone;
    return settings;
}

/// The feed of a calendar that read the schedule with these settings.
std::string FeedOf(const std::string& schedule, CalendarSettings settings = {}) {
    SilentMessages silent;
    VellDaywheel calendar(silent);
    settings.spreadsheetFileName = schedule;
    calendar.Configure(settings);
    return calendar.FeedText();
}

/// A scratch folder removed with what it holds.
struct Scratch {
    Scratch() : path(std::filesystem::temp_directory_path() / ("tidemark-feed-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path);
    }
    ~Scratch() { std::filesystem::remove_all(path); }
    std::string operator/(const std::string& name) const { return (path / name).string(); }
    std::filesystem::path path;
};

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(IcsFeed, EdgeCasesReadBackAsTheScheduleMeansThem) {
    struct Expected {
        std::string summary, start, end;  // end "" for an event without one
    };
    const std::vector<Expected> cases{
        {"Starts at midnight", "20240301T000000", "20240301T010000"},
        {"No end time", "20240301T090000", ""},
        {"No length", "20240301T100000", ""},
        {"Crosses midnight", "20240301T223000", "20240302T011500"},
        {"Käse, Brötchen; Grüße aus Malmö – 東京", "20240302T080000", "20240302T090000"},
        {"Commas, semicolons; a colon: and a backslash \\ too", "20240302T090000", "20240302T100000"},
        {"A long description that runs well past seventy-five octets, so the line is folded: "
         "Überlänge ÄÖÜ äöü ß 東京 大阪 and a little more text after it",
         "20240302T100000", "20240302T113000"},
        {"Identical item", "20240302T120000", "20240302T130000"},
        {"Identical item", "20240302T120000", "20240302T130000"},
        {"Ends at midnight", "20240302T230000", ""},  // an end of 00:00 reads as no end time
        {"All-day item", "20240303", "20240304"},   // no times at all: a date, one day long
        {"Two lines: the first is the title", "20240303T140000", "20240303T150000"},
    };
    const std::vector<ParsedEvent> events = ParseFeed(FeedOf(kEdgeCases));
    ASSERT_EQ(events.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].summary);
        EXPECT_EQ(events[i].summary, cases[i].summary);
        EXPECT_EQ(events[i].start, cases[i].start);
        EXPECT_EQ(events[i].end, cases[i].end);
        EXPECT_EQ(events[i].startZone, "");  // floating local time
    }
}

TEST(IcsFeed, IdentitiesStayAcrossRunsAndDifferForIdenticalItems) {
    auto uids = [](const std::string& text) {
        std::vector<std::string> result;
        for (const ParsedEvent& event : ParseFeed(text)) result.push_back(event.uid);
        return result;
    };
    const std::vector<std::string> first = uids(FeedOf(kEdgeCases));
    EXPECT_EQ(uids(FeedOf(kEdgeCases)), first);
    const std::set<std::string> distinct(first.begin(), first.end());
    EXPECT_EQ(distinct.size(), first.size());
    for (const std::string& uid : first) EXPECT_THAT(uid, ::testing::EndsWith("@tidemark.invalid"));

    // An item added in front changes no other item's identity.
    Scratch dir;
    std::ofstream(dir / "more.csv") << "2/1/2024,08:00,09:00,Added first\n" + ReadFile(kEdgeCases);
    std::vector<std::string> more = uids(FeedOf(dir / "more.csv"));
    ASSERT_EQ(more.size(), first.size() + 1);
    more.erase(more.begin());
    EXPECT_EQ(more, first);
}

TEST(IcsFeed, TextHasNoByteOrderMarkAndFoldedCrlfLines) {
    const std::string text = FeedOf(kEdgeCases);
    EXPECT_EQ(text.rfind("BEGIN:VCALENDAR\r\n", 0), 0u);
    EXPECT_THAT(text, HasSubstr("VERSION:2.0\r\n"));
    EXPECT_THAT(text, HasSubstr("SUMMARY:Commas\\, semicolons\\; a colon: and a backslash \\\\ too\r\n"));
    std::istringstream lines(text);
    std::string line;
    int continuations = 0;
    while (std::getline(lines, line)) {
        ASSERT_FALSE(line.empty());
        EXPECT_EQ(line.back(), '\r');
        EXPECT_LE(line.size() - 1, 75u) << line;  // octets, without the line break
        continuations += line[0] == ' ';
    }
    EXPECT_GT(continuations, 0);
}

TEST(IcsFeed, NamedZoneGivesZonedTimesAndTheZoneDefinition) {
    const std::string text = FeedOf(kEdgeCases, InZone("Europe/Berlin"));
    const std::vector<ParsedEvent> events = ParseFeed(text);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0].startZone, "Europe/Berlin");
    EXPECT_EQ(events[0].start, "20240301T000000");
    EXPECT_THAT(text, HasSubstr("BEGIN:VTIMEZONE\r\nTZID:" + events[0].startZone + "\r\n"));
}

// Items on both clock-change days of Europe/Berlin in 2024: a start the clock skips (02:30 on
// 31 March) is written as the time after the gap, as RFC 5545 reads it, and the end keeps the
// item's length, so calcurse, which reads the times on the zone's clock, takes every item.
TEST(IcsFeed, ClockChangesGiveTimesThatExistAndEndsAfterStarts) {
    Scratch dir;
    const std::string schedule = dir / "changes.csv";
    std::ofstream(schedule) << "3/31/2024,1:30,2:30,end in the gap\n3/31/2024,2:30,3:30,start in the gap\n"
                               "10/27/2024,1:30,2:30,end twice\n10/27/2024,2:30,3:00,start twice\n";
    const std::string feed = FeedOf(schedule, InZone("Europe/Berlin"));
    std::ofstream(dir / "calendar.ics") << feed;
    std::vector<std::pair<std::string, std::string>> times;
    for (const ParsedEvent& event : ParseFeed(feed)) times.emplace_back(event.start, event.end);
    EXPECT_THAT(times, ElementsAre(std::pair{"20240331T013000", "20240331T033000"},
                                   std::pair{"20240331T033000", "20240331T043000"},
                                   std::pair{"20241027T013000", "20241027T023000"},
                                   std::pair{"20241027T023000", "20241027T030000"}));

    if (std::system("command -v calcurse >/dev/null") != 0) GTEST_SKIP() << "calcurse is not installed";
    std::filesystem::create_directory(dir / "data");
    const std::string command = "cd '" + dir.path.string() + "' && HOME='" + dir.path.string() +
                                "' TZ=Europe/Berlin calcurse -D '" + (dir / "data") + "' -i calendar.ics >report.txt 2>&1";
    std::system(command.c_str());
    EXPECT_THAT(ReadFile(dir / "report.txt"), HasSubstr("4 apps / 0 events / 0 todos / 0 skipped"));
}

// A calendar refuses such a zone where it is set; the feed's own text refuses it too.
TEST(IcsFeed, UnknownZoneIsAnError) {
    try {
        SiteFeedText({}, InZone("Atlantis/Capital"));
        FAIL() << "no error";
    } catch (const AutomationError& error) {
        EXPECT_EQ(error.Number(), 5);
        EXPECT_THAT(error.Description(), HasSubstr("Atlantis/Capital"));
    }
    EXPECT_TRUE(IsKnownTimeZone("America/New_York"));
    EXPECT_FALSE(IsKnownTimeZone(""));
}

TEST(IcsFeed, FileNameFollowsThePrefix) {
    EXPECT_EQ(FeedFileName("harbour"), "harbour.ics");
    EXPECT_EQ(FeedFileName(""), "calendar.ics");
    // The one prefix whose feed would be the no-prefix feed, and those that would then be its.
    EXPECT_EQ(FeedFileName("calendar"), "calendarcalendar.ics");
    EXPECT_EQ(FeedFileName("calendarcalendar"), "calendarcalendarcalendar.ics");
    for (const char* kept : {"calendars", "Calendar", "my calendar", "calendar-", "calendarcal"})
        EXPECT_EQ(FeedFileName(kept), std::string(kept) + ".ics");
}

// The feed's own name, when given, is what subscribers see; without it the site title names the
// feed, and without either the feed has no name.
TEST(IcsFeed, TheFeedNameNamesTheFeedBeforeTheSiteTitle) {
    struct Case {
        const char* title;
        const char* feedName;
        const char* shown;  // null: no name at all
    };
    for (const Case& c : {Case{"Harbour Club", "Harbour Club Events", "Harbour Club Events"},
                          Case{"", "Harbour Club Events", "Harbour Club Events"},
                          Case{"Harbour Club", "", "Harbour Club"}, Case{"", "", nullptr}}) {
        CalendarSettings settings;
        settings.siteTitle = c.title;
        settings.feedName = c.feedName;
        const std::string text = FeedOf(kEdgeCases, settings);
        if (c.shown)
            EXPECT_THAT(text, AllOf(HasSubstr("\r\nNAME:" + std::string(c.shown) + "\r\n"),
                                    HasSubstr("\r\nX-WR-CALNAME:" + std::string(c.shown) + "\r\n")));
        else
            EXPECT_THAT(text, Not(HasSubstr("NAME:")));
    }
}

// The calendar's name, its refresh interval, the events' links to their day pages and a
// description of several lines, as subscribers' programs read them.
TEST(IcsFeed, NamedRefreshedAndLinkedToTheDayPages) {
    CalendarSettings settings = InZone("Europe/Berlin");
    settings.htmlPrefix = "harbour";
    settings.siteTitle = "Harbour, Club; \"Sail\"";
    settings.siteUrl = "https://example.org/club";
    const std::string text = FeedOf(kEdgeCases, settings);
    EXPECT_THAT(text, HasSubstr("\r\nNAME:Harbour\\, Club\\; \"Sail\"\r\n"));
    EXPECT_THAT(text, HasSubstr("\r\nX-WR-CALNAME:Harbour\\, Club\\; \"Sail\"\r\n"));  // read as text
    EXPECT_THAT(text, HasSubstr("\r\nREFRESH-INTERVAL;VALUE=DURATION:P1D\r\n"));
    EXPECT_THAT(text, HasSubstr("\r\nX-PUBLISHED-TTL:P1D\r\n"));
    EXPECT_THAT(text, HasSubstr("\r\nURL:https://example.org/club/harbour20240301.htm\r\n"));
    EXPECT_THAT(text, HasSubstr("\r\nDTSTART;VALUE=DATE:20240303\r\n"));
    EXPECT_THAT(text, HasSubstr("\r\nSUMMARY:Two lines: the first is the title\r\n"));
    EXPECT_THAT(text, HasSubstr("\r\nDESCRIPTION:Two lines: the first is the title\\nand the second only in the"));

    const std::string plain = FeedOf(kEdgeCases);  // no title, no address: neither is invented
    EXPECT_THAT(plain, Not(HasSubstr("NAME:")));
    EXPECT_THAT(plain, Not(HasSubstr("\r\nURL:")));
    EXPECT_THAT(plain, HasSubstr("REFRESH-INTERVAL"));
}

// A schedule's named columns reach the feed as libical reads it: LOCATION and CATEGORIES (their
// commas and semicolons text, not separators), URL the item's link before its day page; a place
// added to an item keeps its event's identity, so a subscriber's calendar updates it.
TEST(IcsFeed, PlaceCategoryAndLinkReadBackAsTheyWereWritten) {
    CalendarSettings settings;
    settings.siteUrl = "https://example.org/club/";
    const ScheduleItem plain{Day(2024, 5, 15, 17), Day(2024, 5, 15, 18), "Training"};
    ScheduleItem detailed = plain;
    detailed.location = "Steg 3, Slipanlage; Hafen";
    detailed.category = "Jugend, U18";
    detailed.link = "https://example.org/training?g=1&w=20";
    ScheduleItem placeOnly = plain;
    placeOnly.start = placeOnly.end = Day(2024, 5, 16, 9);
    placeOnly.location = "Clubhaus";
    const std::string feed = SiteFeedText({plain, detailed, placeOnly}, settings);
    std::unique_ptr<icalcomponent, CalendarDeleter> calendar(icalparser_parse_string(feed.c_str()));
    ASSERT_TRUE(calendar);
    struct Read {
        std::string uid, location, categories, url;
    };
    std::vector<Read> read;
    for (icalcomponent* vevent = icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT); vevent;
         vevent = icalcomponent_get_next_component(calendar.get(), ICAL_VEVENT_COMPONENT)) {
        const auto text = [&](icalproperty_kind kind) -> std::string {
            icalproperty* property = icalcomponent_get_first_property(vevent, kind);
            return property ? icalproperty_get_value_as_string(property) : "";
        };
        icalproperty* categories = icalcomponent_get_first_property(vevent, ICAL_CATEGORIES_PROPERTY);
        read.push_back({icalcomponent_get_uid(vevent), icalcomponent_get_location(vevent) ? icalcomponent_get_location(vevent) : "",
                        categories ? icalproperty_get_categories(categories) : "", text(ICAL_URL_PROPERTY)});
    }
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0].location, "");
    EXPECT_EQ(read[0].url, "https://example.org/club/20240515.htm");
    EXPECT_EQ(read[1].location, "Steg 3, Slipanlage; Hafen");
    EXPECT_EQ(read[1].categories, "Jugend, U18");
    EXPECT_EQ(read[1].url, "https://example.org/training?g=1&w=20");
    EXPECT_EQ(read[2].location, "Clubhaus");
    EXPECT_EQ(read[2].url, "https://example.org/club/20240516.htm");
    // The same times and text: the identity of the first with a count, whatever the place says.
    EXPECT_EQ(read[1].uid.substr(0, read[1].uid.rfind('-')), read[0].uid.substr(0, read[0].uid.rfind('-')));
    EXPECT_NE(read[1].uid, read[0].uid);
}

}  // namespace
}  // namespace vell::test
