// VellDaywheel properties: values after creation, stored values, and which setters rebuild the month index.
#include <gtest/gtest.h>

#include <functional>

#include "CalendarTestSupport.h"
#include "VellWebObjects/calendar/VellDaywheel.h"
#include "VellWebObjects/dates/DateOperations.h"

namespace vell::test {
namespace {

// The current date is read on both sides of construction, so a date that rolls over at midnight
// during creation still passes. DateOnly drops the time of day from each side.
TEST(DaywheelProperties, ValuesAfterCreation) {
    RecordingMessages messages;
    const DATE before = DateOnly(CurrentDateTime());
    VellDaywheel calendar(messages);
    const DATE after = DateOnly(CurrentDateTime());
    EXPECT_TRUE(calendar.GetFirstDateOnSpreadsheet() == before || calendar.GetFirstDateOnSpreadsheet() == after);
    // A new calendar's schedule range starts and ends on the same day.
    EXPECT_EQ(calendar.GetLastDateOnSpreadsheet(), calendar.GetFirstDateOnSpreadsheet());
    EXPECT_EQ(calendar.Settings().shadeColor, "#CDEDFF");
    EXPECT_EQ(calendar.Settings().calColor, "#ffff80");
    EXPECT_EQ(calendar.Settings().headingBackgroundColor, "#000080");
    EXPECT_EQ(calendar.Settings().headingTextColor, "#FFFFFF");
    EXPECT_EQ(calendar.Settings().backGroundColor, "#FFFFFF");
    EXPECT_EQ(calendar.Settings().backgroundURL, "");
    EXPECT_EQ(calendar.Settings().htmlPrefix, "");
    EXPECT_EQ(calendar.Settings().spreadsheetFileName, "");
    EXPECT_EQ(calendar.Settings().preCalHTML, "");
    EXPECT_EQ(calendar.Settings().postCalHTML, "");
    EXPECT_TRUE(calendar.Settings().addBreaksBefore);
    EXPECT_TRUE(calendar.Settings().addBreaksAfter);
    EXPECT_FALSE(calendar.Settings().generateAllDays);
    // The generation type and both generation dates start at serial zero.
    EXPECT_EQ(calendar.Settings().generationType.Serial(), 0.0);
    EXPECT_EQ(calendar.Settings().generationStartDate.Serial(), 0.0);
    EXPECT_EQ(calendar.Settings().generationEndDate.Serial(), 0.0);
    EXPECT_EQ(calendar.ScheduleCollection()->Count(), 0);
    // Creation shows no message boxes.
    EXPECT_TRUE(messages.shown.empty());
}

// No setter checks or normalises its argument: an invalid colour, a prefix with a blank and a
// slash, a fractional generation type of 2.5, and a start date with a time of day all read back
// unchanged.
TEST(DaywheelProperties, SettersStoreTheirArgumentUnchanged) {
    RecordingMessages messages;
    VellDaywheel calendar(messages);
    calendar.Set("ShadeColor", "not a colour");
    calendar.Set("HTMLPrefix", "a b/");
    calendar.Set("BackgroundURL", "http://example.invalid/bg.gif");
    calendar.Set("GenerationType", Serial(2.5));
    calendar.Set("GenerationStartDate", Day(1999, 3, 10, 8, 15));
    calendar.Set("PreCalHTML", "<b>&");
    EXPECT_EQ(calendar.Settings().shadeColor, "not a colour");
    EXPECT_EQ(calendar.Settings().htmlPrefix, "a b/");
    EXPECT_EQ(calendar.Settings().backgroundURL, "http://example.invalid/bg.gif");
    EXPECT_EQ(calendar.Settings().generationType.Serial(), 2.5);
    EXPECT_EQ(calendar.Settings().generationStartDate, Day(1999, 3, 10, 8, 15));
    EXPECT_EQ(calendar.Settings().preCalHTML, "<b>&");
    // Each call answers the same collection pointer, so items added through it reach the calendar.
    EXPECT_EQ(calendar.ScheduleCollection(), calendar.ScheduleCollection()) << "one collection, shared";
}

// One setter row: property names the test case, set runs the setter, and rebuilds says whether the
// month index must be rebuilt afterwards.
struct DirtyCase {
    const char* property;
    std::function<void(VellDaywheel&)> set;  // sets the property to a value that keeps the month list as it was
    bool rebuilds;
};

// gtest uses this for the parameter's printed name, so each row shows under its property, with
// non-alphanumeric characters turned into '_'.
void PrintTo(const DirtyCase& c, std::ostream* os) { PrintLabel(c.property, os); }

// The month list shows a month added through the collection only once the index is rebuilt.
class DirtyTable : public ::testing::TestWithParam<DirtyCase> {};

// The first page builds the index from a schedule holding only January. February is then added
// through the collection, which does not mark the index, so only the setter decides whether the
// February link appears. For example, the "none" row leaves February unlisted, while setting
// GenerationType back to USER_RANGE lists it.
TEST_P(DirtyTable, RebuildsMonthIndexOnlyAfterMarkingSetters) {
    RecordingMessages messages;
    VellDaywheel calendar(messages);
    calendar.Set("GenerationType", Serial(USER_RANGE));
    calendar.Set("GenerationStartDate", Day(1999, 1, 1));
    calendar.Set("GenerationEndDate", Day(1999, 12, 31));
    calendar.ScheduleCollection()->Add(Day(1999, 1, 5), Day(1999, 1, 5), "January");
    const DATE page = Day(1999, 1, 5);
    // This guards the premise: if February already showed here, a true result below would prove
    // nothing.
    ASSERT_EQ(calendar.GetHTML(page).find("February</FONT>"), std::string::npos);
    calendar.ScheduleCollection()->Add(Day(1999, 2, 14), Day(1999, 2, 14), "February");
    GetParam().set(calendar);
    const bool listed =
        calendar.GetHTML(page).find("19990214.htm\"><font face=arial size=\"-1\">February</FONT>") != std::string::npos;
    EXPECT_EQ(listed, GetParam().rebuilds) << GetParam().property;
}

// Most rows set the value already stored, either a creation value from ValuesAfterCreation or a
// value set at the test's start, so a rebuild comes from the setter marking the index, not from a
// changed value. The breaks rows do change their value, yet still expect no rebuild.
// SpreadsheetFileName loads an empty schedule file.
INSTANTIATE_TEST_SUITE_P(
    Setters, DirtyTable,
    ::testing::Values(
        DirtyCase{"none", [](VellDaywheel&) {}, false},
        DirtyCase{"PreCalHTML", [](VellDaywheel& c) { c.Set("PreCalHTML", "x"); }, false},
        DirtyCase{"PostCalHTML", [](VellDaywheel& c) { c.Set("PostCalHTML", "x"); }, false},
        DirtyCase{"AddBreaksBefore", [](VellDaywheel& c) { c.Set("AddBreaksBefore", false); }, false},
        DirtyCase{"AddBreaksAfter", [](VellDaywheel& c) { c.Set("AddBreaksAfter", false); }, false},
        DirtyCase{"GenerationType", [](VellDaywheel& c) { c.Set("GenerationType", Serial(USER_RANGE)); }, true},
        DirtyCase{"GenerationStartDate", [](VellDaywheel& c) { c.Set("GenerationStartDate", Day(1999, 1, 1)); }, true},
        DirtyCase{"GenerationEndDate", [](VellDaywheel& c) { c.Set("GenerationEndDate", Day(1999, 12, 31)); }, true},
        DirtyCase{"GenerateAllDays", [](VellDaywheel& c) { c.Set("GenerateAllDays", false); }, true},
        DirtyCase{"HTMLPrefix", [](VellDaywheel& c) { c.Set("HTMLPrefix", ""); }, true},
        DirtyCase{"HeadingTextColor", [](VellDaywheel& c) { c.Set("HeadingTextColor", "#FFFFFF"); }, true},
        DirtyCase{"BackgroundURL", [](VellDaywheel& c) { c.Set("BackgroundURL", ""); }, true},
        DirtyCase{"BackGroundColor", [](VellDaywheel& c) { c.Set("BackGroundColor", "#FFFFFF"); }, true},
        DirtyCase{"HeadingBackgroundColor", [](VellDaywheel& c) { c.Set("HeadingBackgroundColor", "#000080"); }, true},
        DirtyCase{"CalColor", [](VellDaywheel& c) { c.Set("CalColor", "#ffff80"); }, true},
        DirtyCase{"ShadeColor", [](VellDaywheel& c) { c.Set("ShadeColor", "#CDEDFF"); }, true},
        DirtyCase{"PageFormat", [](VellDaywheel& c) { c.Set("PageFormat", PageFormat::Classic); }, true},
        DirtyCase{"Locale", [](VellDaywheel& c) { c.Set("Locale", "en-US"); }, true},
        DirtyCase{"FirstDayOfWeek", [](VellDaywheel& c) { c.Set("FirstDayOfWeek", 0); }, true},
        DirtyCase{"StyleSheet", [](VellDaywheel& c) { c.Set("StyleSheet", ""); }, true},
        DirtyCase{"SiteTitle", [](VellDaywheel& c) { c.Set("SiteTitle", ""); }, true},
        DirtyCase{
            "SpreadsheetFileName",
            [](VellDaywheel& c) { c.Set("SpreadsheetFileName", std::string(TIDEMARK_FIXTURES) + "/calendar/empty.csv"); },
            true}));

// An item from 9:00 to 10:00 on 5 March links to the dated March page on April's page, and a
// second call with no changes gives identical text.
TEST(DaywheelProperties, SamePageTwiceWithoutChanges) {
    RecordingMessages messages;
    VellDaywheel calendar(messages);
    calendar.Set("GenerationType", Serial(SPREADSHEET_RANGE));
    calendar.ScheduleCollection()->Add(Day(1999, 3, 5, 9), Day(1999, 3, 5, 10), "x");
    const std::string first = calendar.GetHTML(Day(1999, 4, 1));
    EXPECT_EQ(calendar.GetHTML(Day(1999, 4, 1)), first);
    EXPECT_NE(first.find("19990305.htm\"><font face=arial size=\"-1\">March"), std::string::npos);
}

}  // namespace
}  // namespace vell::test
