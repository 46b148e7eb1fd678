// Rules of the html5 pages beyond the golden pages: which neighbouring pages they link, the
// colours they refuse, the header and footer they choose, and texts that follow setting changes.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "CalendarTestSupport.h"
#include "Html5CalendarFixture.h"
#include "VellWebObjects/calendar/VellDaywheel.h"
#include "errors/AutomationError.h"

namespace vell::test {
namespace {

// A bare substring search over the whole page, tags and attributes included, so each check pins an
// exact run of markup.
bool Contains(const std::string& page, std::string_view piece) { return page.find(piece) != std::string::npos; }

/// The href of the link with that rel, or nothing.
std::optional<std::string> RelLink(const std::string& page, std::string_view rel) {
    // The needle needs rel directly before href with one space between them, and only the first
    // match counts. For example, rel="prev" href="19990301.htm" yields 19990301.htm. If no closing
    // quote follows, find gives npos and substr returns the rest of the page.
    const std::string start = "rel=\"" + std::string(rel) + "\" href=\"";
    const size_t at = page.find(start);
    if (at == std::string::npos) return std::nullopt;
    const size_t from = at + start.size();
    return page.substr(from, page.find('"', from) - from);
}

using Html5Page = Html5Calendar;

// One row of the table: a set-up applied to the calendar, the day whose page is rendered, and the
// expected prev and next hrefs, where nullopt means that link must be absent.
struct NeighbourCase {
    const char* label;
    std::function<void(VellDaywheel&)> setUp;  // on a schedule with items on 1, 5 and 20 March 1999
    DATE page;
    std::optional<std::string> previous;
    std::optional<std::string> next;
};

// Lets gtest show a row by its label in failure output and generated names, instead of dumping the
// struct with its std::function.
void PrintTo(const NeighbourCase& c, std::ostream* os) { PrintLabel(c.label, os); }

// Sets all four generation settings together, so every row states its whole range. The rows pass
// USER_RANGE or SINGLE_DAY as kind.
void SetRange(VellDaywheel& c, double kind, DATE first, DATE last, bool allDays) {
    c.Set("GenerationType", Serial(kind));
    c.Set("GenerationStartDate", first);
    c.Set("GenerationEndDate", last);
    c.Set("GenerateAllDays", allDays);
}

class NeighbourTable : public ::testing::TestWithParam<NeighbourCase> {};

// Previous and next link only pages a run writes: the nearest days with items, or with all days
// the days beside, never past the range's ends.
TEST_P(NeighbourTable, LinksTheNearestPagesThatExist) {
    RecordingMessages messages;
    VellDaywheel calendar(messages);
    calendar.Set("PageFormat", PageFormat::Html5);
    // Items start and end at 9:00 on 1, 5 and 20 March. setUp runs after them, so a row can change
    // the range without touching the items.
    for (const DATE day : {Day(1999, 3, 1, 9), Day(1999, 3, 5, 9), Day(1999, 3, 20, 9)})
        calendar.ScheduleCollection()->Add(day, day, "item");
    GetParam().setUp(calendar);
    const std::string page = calendar.GetHTML(GetParam().page);
    EXPECT_EQ(RelLink(page, "prev"), GetParam().previous);
    EXPECT_EQ(RelLink(page, "next"), GetParam().next);
    // The day-nav block must appear exactly when at least one neighbour link is expected; each
    // optional converts to true when it holds an href.
    EXPECT_EQ(Contains(page, "class=\"day-nav\""), GetParam().previous || GetParam().next);
}

INSTANTIATE_TEST_SUITE_P(
    Neighbours, NeighbourTable,
    ::testing::Values(
        NeighbourCase{"items in range",
                      [](VellDaywheel& c) { SetRange(c, USER_RANGE, Day(1999, 1, 1), Day(1999, 12, 31), false); },
                      Day(1999, 3, 5), "19990301.htm", "19990320.htm"},
        NeighbourCase{"from a day without items",
                      [](VellDaywheel& c) { SetRange(c, USER_RANGE, Day(1999, 1, 1), Day(1999, 12, 31), false); },
                      Day(1999, 3, 10), "19990305.htm", "19990320.htm"},
        NeighbourCase{"range cuts both sides",
                      [](VellDaywheel& c) { SetRange(c, USER_RANGE, Day(1999, 3, 2), Day(1999, 3, 19), false); },
                      Day(1999, 3, 5), std::nullopt, std::nullopt},
        NeighbourCase{"first and last item",
                      [](VellDaywheel& c) { SetRange(c, USER_RANGE, Day(1999, 1, 1), Day(1999, 12, 31), false); },
                      Day(1999, 3, 20), "19990305.htm", std::nullopt},
        NeighbourCase{"all days",
                      [](VellDaywheel& c) { SetRange(c, USER_RANGE, Day(1999, 3, 1), Day(1999, 3, 31), true); },
                      Day(1999, 3, 10), "19990309.htm", "19990311.htm"},
        NeighbourCase{"all days at the range start",
                      [](VellDaywheel& c) { SetRange(c, USER_RANGE, Day(1999, 3, 1), Day(1999, 3, 31), true); },
                      Day(1999, 3, 1), std::nullopt, "19990302.htm"},
        NeighbourCase{"all days across a month end",
                      [](VellDaywheel& c) { SetRange(c, USER_RANGE, Day(1999, 2, 1), Day(1999, 3, 31), true); },
                      Day(1999, 2, 28), "19990227.htm", "19990301.htm"},
        NeighbourCase{"prefix",
                      [](VellDaywheel& c) {
                          // The spaces in "my club " come back percent-encoded as %20 in both
                          // hrefs, with the prefix placed before the date.
                          SetRange(c, USER_RANGE, Day(1999, 1, 1), Day(1999, 12, 31), false);
                          c.Set("HTMLPrefix", "my club ");
                      },
                      Day(1999, 3, 5), "my%20club%2019990301.htm", "my%20club%2019990320.htm"},
        NeighbourCase{"single day",
                      [](VellDaywheel& c) { SetRange(c, SINGLE_DAY, Day(1999, 1, 1), Day(1999, 12, 31), true); },
                      Day(1999, 3, 5), std::nullopt, std::nullopt}));

// A value holding a quote and a tag is rejected in html5, but classic pages write it verbatim into
// a FONT attribute.
TEST_F(Html5Page, RefusesColoursThatAreNotCssColoursWhereClassicTakesThem) {
    calendar.Set("HeadingTextColor", "white\"><script>");
    // If GetHTML returns, ADD_FAILURE records it. An exception of any other type escapes the catch
    // and fails the test as well.
    try {
        calendar.GetHTML(Day(1999, 3, 5));
        ADD_FAILURE() << "no error";
    } catch (const AutomationError& error) {
        EXPECT_EQ(error.Number(), 5);
        EXPECT_NE(error.Description().find("HeadingTextColor"), std::string::npos) << error.Description();
    }
    // The rejected colour stays set; only the page format changes between the two renders.
    calendar.Set("PageFormat", PageFormat::Classic);
    EXPECT_TRUE(Contains(calendar.GetHTML(Day(1999, 3, 5)), "<FONT color=\"white\"><script>\""));
}

TEST_F(Html5Page, UserHtmlReplacesTheDefaultHeaderAndFooterOnlyWithItsBreaks) {
    calendar.Set("PreCalHTML", "<p>Mine</p>");
    calendar.Set("PostCalHTML", "<p>Bye</p>");
    // With the break settings at their defaults, the user's HTML sits inside the header before the
    // nav and alone inside the footer.
    std::string page = calendar.GetHTML(Day(1999, 3, 5));
    EXPECT_TRUE(Contains(page, "<header class=\"site-header\">\n<p>Mine</p>\n<nav class=\"site-nav\""));
    EXPECT_TRUE(Contains(page, "<footer class=\"site-footer\">\n<p>Bye</p>\n</footer>"));
    // With both break flags off, PreCalHTML and PostCalHTML are still set but ignored. The site
    // title and the default footer text return, and the title element joins the long date and the
    // site title with an en dash.
    calendar.Set("AddBreaksBefore", false);
    calendar.Set("AddBreaksAfter", false);
    calendar.Set("SiteTitle", "Harbour Club");
    page = calendar.GetHTML(Day(1999, 3, 5));
    EXPECT_TRUE(Contains(page, "<header class=\"site-header\">\n<p class=\"site-title\">Harbour Club</p>\n<nav "));
    EXPECT_TRUE(Contains(page, "<title>Friday, March 5, 1999 \u2013 Harbour Club</title>"));
    EXPECT_TRUE(Contains(page, "<footer class=\"site-footer\">\n<p>Made with Tidemark</p>\n</footer>"));
    EXPECT_FALSE(Contains(page, "Mine"));
}

TEST_F(Html5Page, DayWithoutItemsKeepsItsSentence) {
    // A default calendar with an empty schedule renders the sentence and no items table at all.
    const std::string page = calendar.GetHTML(Day(1999, 3, 5));
    EXPECT_TRUE(Contains(page, "<p class=\"no-items\">No Items scheduled for this date.</p>"));
    EXPECT_FALSE(Contains(page, "<table class=\"items\">"));
}

// The month list is kept between pages; a new locale or prefix must not leave the old texts.
TEST_F(Html5Page, MonthListFollowsLocaleAndPrefixChanges) {
    // A single calendar renders every page. The month link targets the month's first day with an
    // item, 5 March, not the 1st.
    UserRange(Day(1999, 1, 1), Day(1999, 12, 31), false);
    Add(Day(1999, 3, 5, 9));
    Add(Day(1999, 4, 5, 9));
    EXPECT_TRUE(Contains(calendar.GetHTML(Day(1999, 4, 5)), "<a href=\"19990305.htm\">March 1999</a>"));
    calendar.Set("Locale", "fr-FR");
    EXPECT_TRUE(Contains(calendar.GetHTML(Day(1999, 4, 5)), "<a href=\"19990305.htm\">mars 1999</a>"));
    calendar.Set("HTMLPrefix", "p");
    const std::string page = calendar.GetHTML(Day(1999, 4, 5));
    EXPECT_TRUE(Contains(page, "<a href=\"p19990305.htm\">mars 1999</a>"));
    // Rendering twice with no setting changed must give identical text, so a render does not
    // disturb the kept state.
    EXPECT_EQ(calendar.GetHTML(Day(1999, 4, 5)), page) << "the same page twice";
}

// Years of months fold away but the page's own, so a long range stays a short list.
TEST_F(Html5Page, MonthListOpensOnlyThePagesYear) {
    // Items fall in June of 1998, 1999 and 2000, plus September 1999; the page is 1 June 1999.
    UserRange(Day(1998, 1, 1), Day(2000, 12, 31), false);
    for (const int year : {1998, 1999, 2000}) Add(Day(year, 6, 1, 9));
    Add(Day(1999, 9, 1, 9));
    const std::string page = calendar.GetHTML(Day(1999, 6, 1));
    EXPECT_TRUE(Contains(page, "<details><summary>1998</summary>\n<ul>\n<li><a href=\"19980601.htm\">June 1998</a>"));
    // Only the page's year is open. The first linked entry of 1999 is September, so June 1999, the
    // page's own month, does not come first as a link.
    EXPECT_TRUE(Contains(page, "<details open><summary>1999</summary>\n<ul>\n<li><a href=\"19990901.htm\">"));
    EXPECT_TRUE(Contains(page, "<details><summary>2000</summary>"));
    EXPECT_TRUE(Contains(page, "</ul>\n</details>\n</nav>"));
}

TEST_F(Html5Page, LinksTheStyleSheetUnderItsName) {
    // The prefix is percent-encoded and joined to tidemark.css with no separator. A StyleSheet
    // setting then replaces that name verbatim.
    calendar.Set("HTMLPrefix", "a b");
    EXPECT_TRUE(Contains(calendar.GetHTML(Day(1999, 3, 5)), "<link rel=\"stylesheet\" href=\"a%20btidemark.css\">"));
    calendar.Set("StyleSheet", "css/site.css");
    EXPECT_TRUE(Contains(calendar.GetHTML(Day(1999, 3, 5)), "<link rel=\"stylesheet\" href=\"css/site.css\">"));
}

}  // namespace
}  // namespace vell::test
