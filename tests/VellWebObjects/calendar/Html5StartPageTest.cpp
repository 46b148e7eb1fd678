// The html5 start page and the links every html5 page offers: which coming days the start page
// lists, the Today, start page and Subscribe links, the month grid's neighbouring months, and no
// link to a page a run does not write (past its 5,000-day limit).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <cctype>
#include <functional>
#include <sstream>
#include <regex>
#include <vector>

#include "CalendarTestSupport.h"
#include "Html5CalendarFixture.h"
#include "VellWebObjects/calendar/VellDaywheel.h"
#include "VellWebObjects/dates/DateOperations.h"
#include "errors/AutomationError.h"
#include "tests/support/ExpectGolden.h"

namespace vell::test {
namespace {

bool Contains(const std::string& page, std::string_view piece) { return page.find(piece) != std::string::npos; }

/// Every value of the attribute in the page, in page order.
std::vector<std::string> Values(const std::string& page, const std::string& attribute) {
    std::vector<std::string> values;
    const std::regex pattern(" " + attribute + "=\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(page.begin(), page.end(), pattern); it != std::sregex_iterator(); ++it)
        values.push_back((*it)[1]);
    return values;
}

size_t Count(const std::string& page, std::string_view piece) {
    size_t count = 0;
    for (size_t at = page.find(piece); at != std::string::npos; at = page.find(piece, at + 1)) ++count;
    return count;
}

class Html5StartPage : public Html5Calendar {
protected:
    /// Reads the lines as the schedule, so the calendar knows its first and last days as a run does.
    void LoadSchedule(const std::string& lines) {
        const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "start_page_schedule.csv";
        std::ofstream(file) << lines;
        calendar.Set("GenerationType", Serial(SPREADSHEET_RANGE));
        calendar.Set("SpreadsheetFileName", file.string());
        ASSERT_TRUE(messages.shown.empty());
    }
};

// The sample schedule from 13 April 2024 on, five days, with a feed and the site's address.
TEST_F(Html5StartPage, SampleGolden) {
    calendar.Set("GenerationType", Serial(SPREADSHEET_RANGE));
    calendar.Set("SpreadsheetFileName", std::string(TIDEMARK_EXAMPLES) + "/sample-schedule.csv");
    ASSERT_TRUE(messages.shown.empty());
    calendar.Set("UpcomingFrom", Day(2024, 4, 13, 15, 30));
    calendar.Set("UpcomingDays", 5);
    calendar.Set("FeedFileName", "calendar.ics");
    calendar.Set("SiteUrl", "https://example.org/club");
    ExpectGolden("calendar/html5/start_page.htm", calendar.GetStartPage());
}

struct ComingCase {
    const char* label;
    std::function<void(VellDaywheel&)> setUp;  // on items on 1, 5 and 20 March 1999
    std::vector<std::string> days;             // the days listed, as yyyymmdd
    std::string todayLink;                     // the Today link's page; empty: no Today link
};

void PrintTo(const ComingCase& c, std::ostream* os) { PrintLabel(c.label, os); }

class ComingDaysTable : public Html5StartPage, public ::testing::WithParamInterface<ComingCase> {};

TEST_P(ComingDaysTable, ListsTheWrittenDaysFromTheRunsDay) {
    const ComingCase& c = GetParam();
    Add(Day(1999, 3, 1, 9));
    Add(Day(1999, 3, 5, 9));
    Add(Day(1999, 3, 20, 9));
    UserRange(Day(1999, 1, 1), Day(1999, 12, 31), false);
    c.setUp(calendar);
    const std::string page = calendar.GetStartPage();
    EXPECT_EQ(Values(page, "data-day"), c.days);
    EXPECT_EQ(Contains(page, "<p id=\"no-coming-events\" class=\"no-items\">"), c.days.empty());
    const std::vector<std::string> today = Values(page, "id=\"today-link\" href");
    EXPECT_EQ(today.empty() ? std::string() : today.front(), c.todayLink);
    EXPECT_EQ(Values(page, "data-days"), c.todayLink.empty() ? std::vector<std::string>{}
                                                              : std::vector<std::string>{[&] {
                                                                    std::string joined;
                                                                    for (const std::string& d : c.days)
                                                                        joined += (joined.empty() ? "" : " ") + d;
                                                                    return joined;
                                                                }()});
}

INSTANTIATE_TEST_SUITE_P(
    StartPage, ComingDaysTable,
    ::testing::Values(
        ComingCase{"from the runs day on", [](VellDaywheel& c) { c.Set("UpcomingFrom", Day(1999, 3, 5)); },
                   {"19990305", "19990320"}, "19990305.htm"},
        ComingCase{"a day without items starts at the next", [](VellDaywheel& c) { c.Set("UpcomingFrom", Day(1999, 3, 2)); },
                   {"19990305", "19990320"}, "19990305.htm"},
        ComingCase{"as many days as asked",
                   [](VellDaywheel& c) {
                       c.Set("UpcomingFrom", Day(1999, 2, 1));
                       c.Set("UpcomingDays", 2);
                   },
                   {"19990301", "19990305"}, "19990301.htm"},
        ComingCase{"days outside the range have no page",
                   [](VellDaywheel& c) {
                       c.Set("UpcomingFrom", Day(1999, 2, 1));
                       c.Set("GenerationStartDate", Day(1999, 3, 2));
                       c.Set("GenerationEndDate", Day(1999, 3, 19));
                   },
                   {"19990305"}, "19990305.htm"},
        ComingCase{"nothing after the last day", [](VellDaywheel& c) { c.Set("UpcomingFrom", Day(1999, 3, 21)); }, {}, ""},
        ComingCase{"every day: today is a page",
                   [](VellDaywheel& c) {
                       c.Set("UpcomingFrom", Day(1999, 3, 2));
                       c.Set("GenerateAllDays", true);
                   },
                   {"19990305", "19990320"}, "19990302.htm"},
        ComingCase{"single day: no other page", [](VellDaywheel& c) { c.Set("GenerationType", Serial(SINGLE_DAY)); }, {},
                   ""}),
    [](const auto& info) {
        std::ostringstream name;
        PrintLabel(info.param.label, &name);
        return name.str();
    });

// At most 100 items: the day that reaches the limit is cut there, later days are left out.
TEST_F(Html5StartPage, ListsAtMostAHundredItems) {
    for (int i = 0; i < 60; ++i) Add(Day(1999, 3, 1, 8), "first " + std::to_string(i));
    for (int i = 0; i < 60; ++i) Add(Day(1999, 3, 2, 8), "second " + std::to_string(i));
    Add(Day(1999, 3, 3, 8), "third");
    UserRange(Day(1999, 3, 1), Day(1999, 3, 31), false);
    const std::string page = calendar.GetStartPage();
    EXPECT_EQ(Values(page, "data-day"), (std::vector<std::string>{"19990301", "19990302"}));
    EXPECT_EQ(Count(page, "<tr><td class=\"times\">"), 100u);
    EXPECT_TRUE(Contains(page, "second 39<"));
    EXPECT_FALSE(Contains(page, "second 40<"));
}

// The start page lists every month with pages, its own included; the script is inline.
TEST_F(Html5StartPage, ListsEveryMonthAndCarriesItsScript) {
    Add(Day(1999, 3, 1, 9));
    Add(Day(1999, 4, 5, 9));
    UserRange(Day(1999, 1, 1), Day(1999, 12, 31), false);
    calendar.Set("UpcomingFrom", Day(1999, 3, 1));
    const std::string page = calendar.GetStartPage();
    EXPECT_TRUE(Contains(page, "<li><a href=\"19990301.htm\">March 1999</a></li>"));
    EXPECT_TRUE(Contains(page, "<li><a href=\"19990405.htm\">April 1999</a></li>"));
    EXPECT_TRUE(Contains(page, "<script>\n"));
    EXPECT_FALSE(Contains(page, "src="));
}

// Day pages link the start page and Today (through the start page, so that a day page stays the
// same from day to day), and, with a feed, name it and offer to subscribe.
TEST_F(Html5StartPage, DayPagesLinkTheStartPageTodayAndTheFeed) {
    calendar.Set("HTMLPrefix", "club-");
    Add(Day(1999, 3, 1, 9));
    UserRange(Day(1999, 1, 1), Day(1999, 12, 31), false);
    std::string page = calendar.GetHTML(Day(1999, 3, 1));
    EXPECT_TRUE(Contains(page, "<a href=\"club-index.html\">Start page</a>"));
    EXPECT_TRUE(Contains(page, "<a href=\"club-index.html#today\">Today</a>"));
    EXPECT_FALSE(Contains(page, "<link rel=\"alternate\""));  // the item's own event is text/calendar too
    EXPECT_FALSE(Contains(page, "Subscribe"));
    EXPECT_FALSE(Contains(page, "<script"));
    calendar.Set("FeedFileName", "club.ics");
    page = calendar.GetHTML(Day(1999, 3, 1));
    EXPECT_TRUE(Contains(page, "<link rel=\"alternate\" type=\"text/calendar\" href=\"club.ics\""));
    EXPECT_TRUE(Contains(page, "<a href=\"club.ics\" type=\"text/calendar\">Subscribe</a>"));
    calendar.Set("UpcomingFrom", Day(1999, 2, 1));
    EXPECT_EQ(calendar.GetHTML(Day(1999, 3, 1)), page) << "a day page does not depend on the run's day";
}

// With the site's address the start page's feed link is absolute and offered as webcal: too.
TEST_F(Html5StartPage, SiteAddressMakesTheSubscribeLinkAbsolute) {
    Add(Day(1999, 3, 1, 9));
    UserRange(Day(1999, 1, 1), Day(1999, 12, 31), false);
    calendar.Set("FeedFileName", "my cal.ics");
    EXPECT_TRUE(Contains(calendar.GetStartPage(), "<a href=\"my%20cal.ics\" type=\"text/calendar\">Subscribe</a></li>"));
    calendar.Set("SiteUrl", "https://example.org/club/");
    const std::string page = calendar.GetStartPage();
    EXPECT_TRUE(Contains(page, "<a href=\"https://example.org/club/my%20cal.ics\" type=\"text/calendar\">Subscribe</a>"
                               " (<a href=\"webcal://example.org/club/my%20cal.ics\">webcal</a>)"));
    calendar.Set("SiteUrl", "");
    EXPECT_FALSE(Contains(calendar.GetStartPage(), "webcal:"));
}

// The month grid links the nearest written day before and after its month.
TEST_F(Html5StartPage, MonthGridLinksTheNeighbouringMonths) {
    Add(Day(1999, 1, 5, 9));
    Add(Day(1999, 3, 10, 9));
    Add(Day(1999, 3, 20, 9));
    Add(Day(1999, 4, 2, 9));
    UserRange(Day(1999, 1, 1), Day(1999, 12, 31), false);
    const std::string page = calendar.GetHTML(Day(1999, 3, 20));
    EXPECT_TRUE(Contains(page, "<li><a href=\"19990105.htm\">Previous month: January 1999</a></li>"));
    EXPECT_TRUE(Contains(page, "<li><a href=\"19990402.htm\">Next month: April 1999</a></li>"));
    EXPECT_FALSE(Contains(calendar.GetHTML(Day(1999, 4, 2)), "Next month"));
}

// A run stops after 5,000 days: no page links a day past them, and the start page lists none.
TEST_F(Html5StartPage, NoLinkPastTheRunsDayLimit) {
    LoadSchedule("1/1/2000,09:00,10:00,first\n"
                 "9/8/2013,09:00,10:00,last visited\n"
                 "9/9/2013,09:00,10:00,past the limit\n"
                 "10/20/2013,09:00,10:00,later month\n");
    const DATE lastVisited = AddDays(Day(2000, 1, 1), 4999);
    ASSERT_EQ(lastVisited, Day(2013, 9, 8));
    const std::string page = calendar.GetHTML(lastVisited);
    for (const std::string& href : Values(page, "href"))
        EXPECT_TRUE(href <= "20130908.htm" || !std::isdigit(static_cast<unsigned char>(href.front())))
            << href << " lies past the run's last day";
    EXPECT_FALSE(Contains(page, "rel=\"next\""));
    EXPECT_FALSE(Contains(page, "Next month"));
    const std::string first = calendar.GetHTML(Day(2000, 1, 1));
    EXPECT_TRUE(Contains(first, "<li><a href=\"20130908.htm\">September 2013</a></li>"));
    EXPECT_FALSE(Contains(first, "October 2013"));
    calendar.Set("UpcomingFrom", Day(2013, 9, 1));
    EXPECT_EQ(Values(calendar.GetStartPage(), "data-day"), std::vector<std::string>{"20130908"});
}

// With every day of a user range the limit counts from the range's start.
TEST_F(Html5StartPage, EveryDayOfAUserRangeStopsAtTheLimitToo) {
    Add(Day(2001, 1, 1, 9));
    UserRange(Day(2001, 1, 1), Day(2016, 12, 31), true);
    const DATE lastVisited = AddDays(Day(2001, 1, 1), 4999);
    const std::string page = calendar.GetHTML(lastVisited);
    EXPECT_FALSE(Contains(page, "rel=\"next\""));
    EXPECT_FALSE(Contains(page, "Next month"));
    EXPECT_TRUE(Contains(calendar.GetHTML(AddDays(lastVisited, -1)), "rel=\"next\""));
    ASSERT_EQ(lastVisited, Day(2014, 9, 9));
    const std::string first = calendar.GetHTML(Day(2001, 1, 1));
    EXPECT_TRUE(Contains(first, "href=\"20140901.htm\""));
    EXPECT_FALSE(Contains(first, "href=\"20141001.htm\""));
}

TEST_F(Html5StartPage, RefusesWhatItCannotDo) {
    for (const int32_t days : {0, -1, 367}) {
        try {
            calendar.Set("UpcomingDays", days);
            ADD_FAILURE() << days << " days were taken";
        } catch (const AutomationError& error) {
            EXPECT_EQ(error.Number(), 5);
        }
    }
    EXPECT_EQ(calendar.Settings().upcomingDays, 30);
    calendar.Set("PageFormat", PageFormat::Classic);
    try {
        calendar.GetStartPage();
        ADD_FAILURE() << "the classic format wrote a start page";
    } catch (const AutomationError& error) {
        EXPECT_EQ(error.Number(), 5);
    }
    calendar.Set("HTMLPrefix", "cal");
    EXPECT_EQ(calendar.StartPageFileName(), "calindex.html");
}

}  // namespace
}  // namespace vell::test
