// VellDaywheel properties: values after creation, stored values, and which setters rebuild the month index.
#include <gtest/gtest.h>

#include <functional>

#include "CalendarTestSupport.h"
#include "VellWebObjects/calendar/VellDaywheel.h"
#include "VellWebObjects/dates/DateOperations.h"

namespace vell::test {
namespace {

TEST(DaywheelProperties, ValuesAfterCreation) {
    RecordingMessages messages;
    const DATE before = DateOnly(CurrentDateTime());
    VellDaywheel calendar(messages);
    const DATE after = DateOnly(CurrentDateTime());
    EXPECT_TRUE(calendar.GetFirstDateOnSpreadsheet() == before || calendar.GetFirstDateOnSpreadsheet() == after);
    EXPECT_EQ(calendar.GetLastDateOnSpreadsheet(), calendar.GetFirstDateOnSpreadsheet());
    EXPECT_EQ(calendar.ShadeColor(), "#CDEDFF");
    EXPECT_EQ(calendar.CalColor(), "#ffff80");
    EXPECT_EQ(calendar.HeadingBackgroundColor(), "#000080");
    EXPECT_EQ(calendar.HeadingTextColor(), "#FFFFFF");
    EXPECT_EQ(calendar.BackGroundColor(), "#FFFFFF");
    EXPECT_EQ(calendar.BackgroundURL(), "");
    EXPECT_EQ(calendar.HTMLPrefix(), "");
    EXPECT_EQ(calendar.SpreadsheetFileName(), "");
    EXPECT_EQ(calendar.PreCalHTML(), "");
    EXPECT_EQ(calendar.PostCalHTML(), "");
    EXPECT_TRUE(calendar.AddBreaksBefore());
    EXPECT_TRUE(calendar.AddBreaksAfter());
    EXPECT_FALSE(calendar.GenerateAllDays());
    EXPECT_EQ(calendar.GenerationType().Serial(), 0.0);
    EXPECT_EQ(calendar.GenerationStartDate().Serial(), 0.0);
    EXPECT_EQ(calendar.GenerationEndDate().Serial(), 0.0);
    EXPECT_EQ(calendar.ScheduleCollection()->Count(), 0);
    EXPECT_TRUE(messages.shown.empty());
}

TEST(DaywheelProperties, SettersStoreTheirArgumentUnchanged) {
    RecordingMessages messages;
    VellDaywheel calendar(messages);
    calendar.SetShadeColor("not a colour");
    calendar.SetHTMLPrefix("a b/");
    calendar.SetBackgroundURL("http://example.invalid/bg.gif");
    calendar.SetGenerationType(Serial(2.5));
    calendar.SetGenerationStartDate(Day(1999, 3, 10, 8, 15));
    calendar.SetPreCalHTML("<b>&");
    EXPECT_EQ(calendar.ShadeColor(), "not a colour");
    EXPECT_EQ(calendar.HTMLPrefix(), "a b/");
    EXPECT_EQ(calendar.BackgroundURL(), "http://example.invalid/bg.gif");
    EXPECT_EQ(calendar.GenerationType().Serial(), 2.5);
    EXPECT_EQ(calendar.GenerationStartDate(), Day(1999, 3, 10, 8, 15));
    EXPECT_EQ(calendar.PreCalHTML(), "<b>&");
    EXPECT_EQ(calendar.ScheduleCollection(), calendar.ScheduleCollection()) << "one collection, shared";
}

struct DirtyCase {
    const char* property;
    std::function<void(VellDaywheel&)> set;  // sets the property to a value that keeps the month list as it was
    bool rebuilds;
};

void PrintTo(const DirtyCase& c, std::ostream* os) { PrintLabel(c.property, os); }

// The month list shows a month added through the collection only once the index is rebuilt.
class DirtyTable : public ::testing::TestWithParam<DirtyCase> {};

TEST_P(DirtyTable, RebuildsMonthIndexOnlyAfterMarkingSetters) {
    RecordingMessages messages;
    VellDaywheel calendar(messages);
    calendar.SetGenerationType(Serial(USER_RANGE));
    calendar.SetGenerationStartDate(Day(1999, 1, 1));
    calendar.SetGenerationEndDate(Day(1999, 12, 31));
    calendar.ScheduleCollection()->Add(Day(1999, 1, 5), Day(1999, 1, 5), "January");
    const DATE page = Day(1999, 1, 5);
    ASSERT_EQ(calendar.GetHTML(page).find("February</FONT>"), std::string::npos);
    calendar.ScheduleCollection()->Add(Day(1999, 2, 14), Day(1999, 2, 14), "February");
    GetParam().set(calendar);
    const bool listed =
        calendar.GetHTML(page).find("19990214.htm\"><font face=arial size=\"-1\">February</FONT>") != std::string::npos;
    EXPECT_EQ(listed, GetParam().rebuilds) << GetParam().property;
}

INSTANTIATE_TEST_SUITE_P(
    Setters, DirtyTable,
    ::testing::Values(
        DirtyCase{"none", [](VellDaywheel&) {}, false},
        DirtyCase{"PreCalHTML", [](VellDaywheel& c) { c.SetPreCalHTML("x"); }, false},
        DirtyCase{"PostCalHTML", [](VellDaywheel& c) { c.SetPostCalHTML("x"); }, false},
        DirtyCase{"AddBreaksBefore", [](VellDaywheel& c) { c.SetAddBreaksBefore(false); }, false},
        DirtyCase{"AddBreaksAfter", [](VellDaywheel& c) { c.SetAddBreaksAfter(false); }, false},
        DirtyCase{"GenerationType", [](VellDaywheel& c) { c.SetGenerationType(Serial(USER_RANGE)); }, true},
        DirtyCase{"GenerationStartDate", [](VellDaywheel& c) { c.SetGenerationStartDate(Day(1999, 1, 1)); }, true},
        DirtyCase{"GenerationEndDate", [](VellDaywheel& c) { c.SetGenerationEndDate(Day(1999, 12, 31)); }, true},
        DirtyCase{"GenerateAllDays", [](VellDaywheel& c) { c.SetGenerateAllDays(false); }, true},
        DirtyCase{"HTMLPrefix", [](VellDaywheel& c) { c.SetHTMLPrefix(""); }, true},
        DirtyCase{"HeadingTextColor", [](VellDaywheel& c) { c.SetHeadingTextColor("#FFFFFF"); }, true},
        DirtyCase{"BackgroundURL", [](VellDaywheel& c) { c.SetBackgroundURL(""); }, true},
        DirtyCase{"BackGroundColor", [](VellDaywheel& c) { c.SetBackGroundColor("#FFFFFF"); }, true},
        DirtyCase{"HeadingBackgroundColor", [](VellDaywheel& c) { c.SetHeadingBackgroundColor("#000080"); }, true},
        DirtyCase{"CalColor", [](VellDaywheel& c) { c.SetCalColor("#ffff80"); }, true},
        DirtyCase{"ShadeColor", [](VellDaywheel& c) { c.SetShadeColor("#CDEDFF"); }, true},
        DirtyCase{"PageFormat", [](VellDaywheel& c) { c.SetPageFormat(PageFormat::Classic); }, true},
        DirtyCase{"Locale", [](VellDaywheel& c) { c.SetLocale("en-US"); }, true},
        DirtyCase{"FirstDayOfWeek", [](VellDaywheel& c) { c.SetFirstDayOfWeek(0); }, true},
        DirtyCase{"StyleSheet", [](VellDaywheel& c) { c.SetStyleSheet(""); }, true},
        DirtyCase{"SiteTitle", [](VellDaywheel& c) { c.SetSiteTitle(""); }, true},
        DirtyCase{
            "SpreadsheetFileName",
            [](VellDaywheel& c) { c.SetSpreadsheetFileName(std::string(TIDEMARK_FIXTURES) + "/calendar/empty.csv"); },
            true}));

TEST(DaywheelProperties, SamePageTwiceWithoutChanges) {
    RecordingMessages messages;
    VellDaywheel calendar(messages);
    calendar.SetGenerationType(Serial(SPREADSHEET_RANGE));
    calendar.ScheduleCollection()->Add(Day(1999, 3, 5, 9), Day(1999, 3, 5, 10), "x");
    const std::string first = calendar.GetHTML(Day(1999, 4, 1));
    EXPECT_EQ(calendar.GetHTML(Day(1999, 4, 1)), first);
    EXPECT_NE(first.find("19990305.htm\"><font face=arial size=\"-1\">March"), std::string::npos);
}

}  // namespace
}  // namespace vell::test
