// What an item's times mean, on the html5 page and in its "Add to calendar" file alike: the rule
// (ItemTimes), the page's times and datetime attributes, and the one-event file read back by libical.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <regex>

#include <libical/ical.h>

#include "CalendarTestSupport.h"
#include "VellWebObjects/calendar/ItemTimes.h"
#include "VellWebObjects/calendar/VellDaywheel.h"
#include "VellWebObjects/calendar/html5/AddToCalendar.h"

namespace vell::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Raw start and end from a schedule line, with the ItemTimes that TimesOf should make of them.
struct TimesCase {
    const char* label;
    DATE start, end;
    ItemTimes expected;
};

// Names each rule case by its label.
void PrintTo(const TimesCase& c, std::ostream* os) { PrintLabel(c.label, os); }

class ItemTimesTable : public ::testing::TestWithParam<TimesCase> {};

// TimesOf alone decides the item's meaning, and the page and the event file both follow it.
TEST_P(ItemTimesTable, MeansWhatTheScheduleSays) {
    EXPECT_EQ(TimesOf(GetParam().start, GetParam().end), GetParam().expected);
}

// An end earlier than the start on the same day moves to the next day, so 22:00 to 01:00 ends at
// 01:00 the day after, across a year too. An end at 00:00, or equal to the start, means no end.
// Both at midnight means all day. A midnight start with a later end is a timed item.
INSTANTIATE_TEST_SUITE_P(
    Rules, ItemTimesTable,
    ::testing::Values(
        TimesCase{"ordinary", Day(2024, 3, 1, 9), Day(2024, 3, 1, 10), {Day(2024, 3, 1, 9), Day(2024, 3, 1, 10), false}},
        TimesCase{"crosses midnight", Day(2024, 3, 1, 22), Day(2024, 3, 1, 1),
                  {Day(2024, 3, 1, 22), Day(2024, 3, 2, 1), false}},
        TimesCase{"crosses the year", Day(2023, 12, 31, 23), Day(2023, 12, 31, 2),
                  {Day(2023, 12, 31, 23), Day(2024, 1, 1, 2), false}},
        TimesCase{"empty or 00:00 end", Day(2024, 3, 1, 9), Day(2024, 3, 1), {Day(2024, 3, 1, 9), std::nullopt, false}},
        TimesCase{"no length", Day(2024, 3, 1, 9), Day(2024, 3, 1, 9), {Day(2024, 3, 1, 9), std::nullopt, false}},
        TimesCase{"no times at all", Day(2024, 3, 1), Day(2024, 3, 1), {Day(2024, 3, 1), std::nullopt, true}},
        TimesCase{"from midnight", Day(2024, 3, 1), Day(2024, 3, 1, 1), {Day(2024, 3, 1), Day(2024, 3, 1, 1), false}},
        TimesCase{"ends on a later day", Day(2024, 3, 1, 9), Day(2024, 3, 3, 9),
                  {Day(2024, 3, 1, 9), Day(2024, 3, 3, 9), false}}),
    [](const auto& info) {
        // Test names come from the same PrintTo label as failure messages.
        std::ostringstream name;
        PrintTo(info.param, &name);
        return name.str();
    });

/// The text of a data: URL's %XX escapes decoded.
std::string Decoded(const std::string& data) {
    std::string out;
    for (size_t at = 0; at < data.size(); ++at) {
        if (data[at] == '%' && at + 2 < data.size()) {
            // The two characters after '%' are read as a base-16 number and stored as one byte.
            out.push_back(static_cast<char>(std::stoi(data.substr(at + 1, 2), nullptr, 16)));
            at += 2;
        } else {
            out.push_back(data[at]);
        }
    }
    return out;
}

/// The one-event files of a page's "Add to calendar" links, in page order, with their download names.
std::vector<std::pair<std::string, std::string>> AddLinks(const std::string& page) {
    // Captures the percent-encoded calendar text after the data: prefix and the download
    // attribute. The pattern is compiled once and reused.
    static const std::regex link(R"re(<a class="add-event" href="data:text/calendar;charset=utf-8,([^"]*)" download="([^"]*)">)re");
    std::vector<std::pair<std::string, std::string>> files;
    for (auto it = std::sregex_iterator(page.begin(), page.end(), link); it != std::sregex_iterator(); ++it)
        files.emplace_back(Decoded((*it)[1]), (*it)[2]);
    return files;
}

// Lets unique_ptr free a libical component on every return path.
struct ComponentDeleter {
    void operator()(icalcomponent* component) const noexcept { icalcomponent_free(component); }
};

/// The one event of a file, as "DTSTART|DTEND|SUMMARY|DESCRIPTION|URL" with libical's texts.
std::string EventOf(const std::string& file) {
    std::unique_ptr<icalcomponent, ComponentDeleter> calendar(icalparser_parse_string(file.c_str()));
    if (!calendar) return "unreadable";
    icalcomponent* event = icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT);
    // Zero events, or a second one, both give "not one event".
    if (!event || icalcomponent_get_next_component(calendar.get(), ICAL_VEVENT_COMPONENT)) return "not one event";
    auto text = [&](icalproperty_kind kind) -> std::string {
        icalproperty* property = icalcomponent_get_first_property(event, kind);
        // A missing property gives an empty field, so an event without an end shows as "||".
        return property ? icalproperty_get_value_as_string(property) : "";
    };
    return text(ICAL_DTSTART_PROPERTY) + "|" + text(ICAL_DTEND_PROPERTY) + "|" + text(ICAL_SUMMARY_PROPERTY) + "|" +
           text(ICAL_DESCRIPTION_PROPERTY) + "|" + text(ICAL_URL_PROPERTY);
}

class ItemsOnPage : public ::testing::Test {
protected:
    // Every test here needs the Html5 format, and the "club-" prefix shows up in the download
    // names.
    void SetUp() override {
        calendar.Set("PageFormat", PageFormat::Html5);
        calendar.Set("HTMLPrefix", "club-");
    }
    // Puts the item straight into the schedule collection, with no spreadsheet or range setup.
    void Add(DATE start, DATE end, std::string text) { calendar.ScheduleCollection()->Add(start, end, std::move(text)); }

    RecordingMessages messages;
    VellDaywheel calendar{messages};
};

// Four items cover all day, no end, crossing midnight and a two-line text.
TEST_F(ItemsOnPage, TimesFollowTheRuleAndEachItemDownloadsAsItsEvent) {
    Add(Day(2024, 3, 1), Day(2024, 3, 1), "Harbour closed");
    Add(Day(2024, 3, 1, 9), Day(2024, 3, 1), "Crane booking");
    Add(Day(2024, 3, 1, 22), Day(2024, 3, 1, 1, 30), "Night watch");
    Add(Day(2024, 3, 1, 12), Day(2024, 3, 1, 13), "Lunch\r\nin the clubhouse");
    const std::string page = calendar.GetHTML(Day(2024, 3, 1));
    EXPECT_THAT(page, HasSubstr("<td class=\"times\">All day</td>"));
    // A timed item carries its local ISO time in datetime and ICU's US format with a narrow
    // no-break space.
    EXPECT_THAT(page, HasSubstr("<td class=\"times\"><time datetime=\"2024-03-01T09:00\">9:00\u202fAM</time></td>"));
    // The 01:30 end of the night watch belongs to 2 March, as the TimesOf rule says.
    EXPECT_THAT(page, HasSubstr("<time datetime=\"2024-03-02T01:30\">1:30\u202fAM</time>"));
    EXPECT_THAT(page, Not(HasSubstr("12:00\u202fAM")));  // no midnight stands for a missing time

    // Download names are the prefix, the day and the item's 1-based place on the page.
    const auto files = AddLinks(page);
    ASSERT_EQ(files.size(), 4u);
    EXPECT_EQ(files[0].second, "club-20240301-1.ics");
    EXPECT_EQ(files[3].second, "club-20240301-4.ics");
    // An all-day item becomes a date-only event ending on the next day. The open-ended item has no
    // DTEND.
    EXPECT_EQ(EventOf(files[0].first), "20240301|20240302|Harbour closed||");
    EXPECT_EQ(EventOf(files[1].first), "20240301T090000||Crane booking||");
    EXPECT_EQ(EventOf(files[2].first), "20240301T220000|20240302T013000|Night watch||");
    // The summary is the first line and the description the whole text, with its line break
    // escaped as \n.
    EXPECT_EQ(EventOf(files[3].first), "20240301T120000|20240301T130000|Lunch|Lunch\\nin the clubhouse|");
}

// The feed's zone turns the file's times into UTC, so the event needs no zone definition; identical
// items get the feed's identities (counted apart); the site's address links the day page.
TEST(AddToCalendarLink, ZonedTimesAsUtcIdentitiesAndThePageAddress) {
    // Settings are filled directly, with no VellDaywheel: a zone for the times and a site address
    // for the page link.
    CalendarSettings settings;
    settings.timeZone = "Europe/Berlin";
    settings.siteUrl = "https://example.org/club/";
    const ScheduleItem item{Day(2024, 7, 1, 9), Day(2024, 7, 1, 10, 30), "Regatta & \"briefing\""};
    std::string first, second, eventText;
    // Both calls append to their own string but share eventText. The numbers 1 and 2 become the
    // UID's final count.
    AppendAddToCalendarLink(first, eventText, settings, {item, 1, "club-20240701.htm", 1, "Add to calendar"});
    AppendAddToCalendarLink(second, eventText, settings, {item, 2, "club-20240701.htm", 2, "Add to calendar"});
    const auto files = AddLinks(first + second);
    ASSERT_EQ(files.size(), 2u);
    // Berlin is UTC+2 in July, so 09:00 to 10:30 becomes 07:00Z to 08:30Z. The URL is the site
    // address plus the page name.
    EXPECT_EQ(EventOf(files[0].first),
              "20240701T070000Z|20240701T083000Z|Regatta & \"briefing\"||https://example.org/club/club-20240701.htm");
    EXPECT_THAT(files[0].first, Not(HasSubstr("VTIMEZONE")));
    // The UID starts from the item's local start time and ends with its count, so identical items
    // still differ.
    EXPECT_THAT(files[0].first, HasSubstr("UID:20240701T090000-"));
    EXPECT_THAT(files[0].first, HasSubstr("-1@tidemark.invalid\r\n"));
    EXPECT_THAT(files[1].first, HasSubstr("-2@tidemark.invalid\r\n"));
    // DTSTAMP is midnight of the item's day, so a page built again on another day has the same
    // bytes.
    EXPECT_THAT(files[0].first, HasSubstr("DTSTAMP:20240701T000000Z\r\n"));  // the item's day: pages stay put
    // The raw quotes of the summary must not appear in the link markup, because they would end the
    // href attribute.
    EXPECT_THAT(first, Not(HasSubstr("\"briefing\"")));  // the link's text is escaped inside the attribute
}

}  // namespace
}  // namespace vell::test
