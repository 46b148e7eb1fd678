// SpreadsheetFileName: storing the name loads the file, appending, and never fails the assignment.
#include <gtest/gtest.h>

#include "CalendarTestSupport.h"
#include "VellWebObjects/calendar/VellDaywheel.h"

namespace vell::test {
namespace {

// Four-item schedule spanning 10 to 20 March 1999; a clean load of it shows no message and records
// no load problem.
const std::string kMarch = std::string(TIDEMARK_FIXTURES) + "/calendar/march_1999.csv";

TEST(SpreadsheetLoad, SetsScheduleDatesAndItems) {
    RecordingMessages messages;
    VellDaywheel calendar(messages);
    // Setting the name is what loads the file: there is no separate load call, and the stored name
    // reads back unchanged.
    calendar.Set("SpreadsheetFileName", kMarch);
    EXPECT_EQ(calendar.Settings().spreadsheetFileName, kMarch);
    EXPECT_TRUE(messages.shown.empty());
    // The first and last dates come from the items read, here 10 and 20 March, with no time of
    // day.
    EXPECT_EQ(calendar.GetFirstDateOnSpreadsheet(), Day(1999, 3, 10));
    EXPECT_EQ(calendar.GetLastDateOnSpreadsheet(), Day(1999, 3, 20));
    ASSERT_EQ(calendar.ScheduleCollection()->Count(), 4);
    // The comma inside "Review, budget" stays part of the description instead of splitting the
    // field.
    EXPECT_EQ(calendar.ScheduleCollection()->Item(2)->Description(), "Review, budget");
}

TEST(SpreadsheetLoad, TheFormatPropertiesSayHowTheNextFileIsRead) {
    RecordingMessages messages;
    VellDaywheel calendar(messages);
    // Defaults before any format is set: month-first dates, comma-separated fields, no header
    // line.
    EXPECT_EQ(calendar.Settings().scheduleFormat.dateOrder, DateOrder::MonthFirst);
    EXPECT_EQ(calendar.Settings().scheduleFormat.separator, FieldSeparator::Comma);
    EXPECT_FALSE(calendar.Settings().scheduleFormat.headerLine);
    // Setting these only changes Settings(); nothing is read until a file name is assigned, so
    // they apply to the next load.
    calendar.Set("DateOrder", DateOrder::DayFirst);
    calendar.Set("FieldSeparator", FieldSeparator::Detect);
    calendar.Set("HeaderLine", true);
    EXPECT_EQ(calendar.Settings().scheduleFormat.dateOrder, DateOrder::DayFirst);
    EXPECT_EQ(calendar.Settings().scheduleFormat.separator, FieldSeparator::Detect);
    EXPECT_TRUE(calendar.Settings().scheduleFormat.headerLine);
    // HeaderLine is turned back off before the load, so day_first.csv is read day-first, with its
    // separator detected and its first line taken as data.
    calendar.Set("HeaderLine", false);
    calendar.Set("SpreadsheetFileName", std::string(TIDEMARK_FIXTURES) + "/schedule/format/day_first.csv");
    EXPECT_TRUE(messages.shown.empty());
    // Read day-first, the file's dates give 15 and 16 March 1999.
    EXPECT_EQ(calendar.GetFirstDateOnSpreadsheet(), Day(1999, 3, 15));
    EXPECT_EQ(calendar.GetLastDateOnSpreadsheet(), Day(1999, 3, 16));
}

TEST(SpreadsheetLoad, SpreadsheetRangeBoundsThePages) {
    RecordingMessages messages;
    VellDaywheel calendar(messages);
    calendar.Set("SpreadsheetFileName", kMarch);
    // With the spreadsheet range and all days chosen, every day from the first to the last
    // spreadsheet date has a page, both ends included.
    calendar.Set("GenerationType", Serial(SPREADSHEET_RANGE));
    calendar.Set("GenerateAllDays", true);
    EXPECT_TRUE(calendar.IsThereRefPage(Day(1999, 3, 10)));
    EXPECT_TRUE(calendar.IsThereRefPage(Day(1999, 3, 20)));
    // The days just outside the range, 9 and 21 March, get no page.
    EXPECT_FALSE(calendar.IsThereRefPage(Day(1999, 3, 9)));
    EXPECT_FALSE(calendar.IsThereRefPage(Day(1999, 3, 21)));
    // A date that carries a time of day, noon on the last day, is not a page date even though its
    // day is.
    EXPECT_FALSE(calendar.IsThereRefPage(Day(1999, 3, 20, 12)));
    const std::string page = calendar.GetHTML(Day(1999, 3, 10));
    // Both items of 10 March appear, the staff meeting above the review.
    EXPECT_LT(page.find("Staff meeting"), page.find("Review, budget"));
    // In the page's month grid the 20th links to its page, while the 21st, outside the range, is
    // plain text.
    EXPECT_NE(page.find("<td><a href=\"19990320.htm\"><font size=\"-2\">20</font></a></td>"), std::string::npos);
    EXPECT_NE(page.find("<td><font size=\"-2\">21</font></td>"), std::string::npos);
}

TEST(SpreadsheetLoad, EveryAssignmentAppends) {
    RecordingMessages messages;
    VellDaywheel calendar(messages);
    calendar.Set("SpreadsheetFileName", kMarch);
    calendar.Set("SpreadsheetFileName", kMarch);
    // The second assignment of the same file adds its four items to the first four, with no
    // clearing and no merging of duplicates.
    EXPECT_EQ(calendar.ScheduleCollection()->Count(), 8);
}

TEST(SpreadsheetLoad, MissingFileIsShownNotThrown) {
    RecordingMessages messages;
    VellDaywheel calendar(messages);
    const std::string missing = std::string(TIDEMARK_FIXTURES) + "/calendar/no_such_file.csv";
    // A file that can't be opened is reported through the message box, not thrown from Set.
    EXPECT_NO_THROW(calendar.Set("SpreadsheetFileName", missing));
    // The name is stored even though the load failed.
    EXPECT_EQ(calendar.Settings().spreadsheetFileName, missing);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].caption, "VellWebObjects") << messages.shown[0].text;
    // Nothing was read, so the collection stays empty.
    EXPECT_EQ(calendar.ScheduleCollection()->Count(), 0);
}

// Each load that a problem ends leaves it as a value beside the message box it showed: its kind,
// where (the line, or the workbook row's first cell), the record and the same text.
TEST(SpreadsheetLoad, TheProblemThatEndsALoadIsKeptAsAValue) {
    const std::string fixtures = std::string(TIDEMARK_FIXTURES) + "/schedule/";
    // Each case names a fixture, the kind of problem its load must end with, its place (the CSV
    // line number, the workbook's sheet and cell, or empty when the file can't be opened) and the
    // start of the offending record.
    const struct {
        std::string file;
        LoadProblemKind kind;
        std::string place, record;
    } cases[] = {
        {fixtures + "bad_start_time.csv", LoadProblemKind::Format, "2", "3/16/99,25:00,26:00,Bad start"},
        {fixtures + "earlier_day.csv", LoadProblemKind::Order, "2", "3/10/99,09:00,10:00,Earlier day"},
        {fixtures + "ends_inside_record.csv", LoadProblemKind::Reading, "2", "3/16/99,09:00,,"},
        {fixtures + "no_such_file.csv", LoadProblemKind::Unreadable, "", ""},
        {fixtures + "sheets/long_times.xlsx", LoadProblemKind::Format, "Plan!A2", "2024-01-15,25:00:00,26:00:00,"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        RecordingMessages messages;
        // A fresh calendar for each case, since loads on one calendar append to its schedule.
        VellDaywheel calendar(messages);
        calendar.Set("SpreadsheetFileName", c.file);
        // Exactly one problem: the one that ends the load, with no later record adding another.
        ASSERT_EQ(calendar.LoadProblems().size(), 1u);
        const LoadProblem& problem = calendar.LoadProblems().front();
        EXPECT_EQ(problem.kind, c.kind);
        EXPECT_EQ(problem.place, c.place);
        // Only the expected record's length is compared, so the stored record may carry more after
        // it.
        EXPECT_EQ(problem.record.substr(0, c.record.size()), c.record);
        // The message box showed exactly one text, and it is the problem's own text.
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{problem.text});
    }
    RecordingMessages messages;
    VellDaywheel calendar(messages);
    // A load without a problem leaves the list empty.
    calendar.Set("SpreadsheetFileName", kMarch);
    EXPECT_TRUE(calendar.LoadProblems().empty());
}

}  // namespace
}  // namespace vell::test
