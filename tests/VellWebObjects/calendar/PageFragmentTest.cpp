// Pieces of the day page that the golden pages do not pin down one by one.
#include <gtest/gtest.h>

#include <string>

#include "CalendarTestSupport.h"
#include "VellWebObjects/calendar/DaywheelCore.h"
#include "VellWebObjects/calendar/PageText.h"
#include "VellWebObjects/calendar/classic/ClassicPages.h"
#include "VellWebObjects/dates/DateOperations.h"
#include "tests/support/GoldenFile.h"

namespace vell::test {
namespace {

// Counts non-overlapping occurrences, resuming each search just past the previous match.
size_t Count(const std::string& text, const std::string& piece) {
    size_t n = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size())) ++n;
    return n;
}

std::string Repeat(const std::string& piece, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += piece;
    return out;
}

// Spaces{n} as a page appends it: " &nbsp;" n times, nothing for n below 1.
std::string SpacesHTML(int16_t n) {
    // The leading "<" and trailing ">" frame whatever Spaces adds. substr removes exactly those
    // two characters and leaves only the Spaces output.
    std::string out = "<";
    Append(out, Spaces{n}, ">");
    return out.substr(1, out.size() - 2);
}

TEST(PageText, SpacesHTML) {
    EXPECT_EQ(SpacesHTML(-5), "");
    EXPECT_EQ(SpacesHTML(0), "");
    EXPECT_EQ(SpacesHTML(1), " &nbsp;");
    EXPECT_EQ(SpacesHTML(3), " &nbsp; &nbsp; &nbsp;");
    // 32,767, the largest 16-bit count, gives 7 bytes per " &nbsp;", 229,369 bytes in all.
    EXPECT_EQ(SpacesHTML(32767).size(), 7u * 32767u);
}

// fillers is the expected number of " &nbsp;" pieces appended after the text.
struct FillerCase {
    std::string text;
    int fillers;
};

// Named by byte size and filler count, because the text may be long or not ASCII.
void PrintTo(const FillerCase& c, std::ostream* os) { *os << c.text.size() << "_bytes_" << c.fillers << "_fillers"; }

class ItemCellFiller : public ::testing::TestWithParam<FillerCase> {};

// Padding makes up 60 characters counted as UTF-8 code points. "日本語" is 9 bytes but 3 characters,
// so 57 fillers. The 33-character no-items message gets 27. Text of 60 or more characters gets
// none. "a < b & c" appears in the cell exactly as given.
TEST_P(ItemCellFiller, CountsCharactersNotBytes) {
    const FillerCase& c = GetParam();
    EXPECT_EQ(ClassicPages::GetItemCellHTML(c.text),
              "\r\n<TABLE ALIGN=LEFT COLPADDING=0 COLSPACING=0 WIDTH=500><TR><TD><td ALIGN=LEFT><font face=arial "
              "size=\"-2\"><b>" +
                  c.text + Repeat(" &nbsp;", c.fillers) + "</b></font></td></tr></TD></TR></TABLE>");
}

INSTANTIATE_TEST_SUITE_P(Texts, ItemCellFiller,
                         ::testing::Values(FillerCase{"", 60}, FillerCase{std::string(59, 'x'), 1},
                                           FillerCase{std::string(60, 'x'), 0}, FillerCase{std::string(61, 'x'), 0},
                                           FillerCase{"No Items scheduled for this date.", 27},
                                           FillerCase{"àéîõüçñÅØæ", 50},  // 10 letters, 20 bytes
                                           FillerCase{"日本語", 57},      // 3 characters, 9 bytes
                                           FillerCase{"a < b & c", 51}));

// A day without items gives one row: two 12-filler lines in a 70-wide time table, then the item
// cell with the no-items message, on the configured background colour.
TEST(DayPage, EmptyDayRow) {
    DaywheelCore core;
    ClassicPages classic;
    core.settings.backGroundColor = "#123456";
    const std::string s = Repeat(" &nbsp;", 12);
    EXPECT_EQ(classic.GetItemRowsHTML(core, Day(1999, 3, 10)),
              "<TR ALIGN=LEFT valign=top BGCOLOR=\"#123456\"><TD ALIGN=LEFT>"
              "<TABLE align=LEFT ROWS=2 COLS=1 WIDTH=70><TR><TD ALIGN=LEFT><font face=arial size=\"-2\">" +
                  s + "</font></TD></TR><TR ALIGN=LEFT><TD ALIGN=LEFT><font face=arial size=\"-2\">" + s +
                  "</font></TD></TR></TABLE></td><TD ALIGN=LEFT>" +
                  ClassicPages::GetItemCellHTML("No Items scheduled for this date.") + "</td></tr>");
}

// The night item shows 11:00PM and 01:00AM on 14 March and is absent from the 15 March rows.
TEST(DayPage, ItemCrossingMidnightIsListedOnItsFirstDayOnly) {
    DaywheelCore core;
    ClassicPages classic;
    core.collection->Add(Day(1999, 3, 14, 23), Day(1999, 3, 15, 1), "Night");
    const std::string first = classic.GetItemRowsHTML(core, Day(1999, 3, 14));
    EXPECT_NE(first.find(">11:00PM<"), std::string::npos) << Visible(first);
    EXPECT_NE(first.find(">01:00AM<"), std::string::npos) << Visible(first);
    EXPECT_EQ(classic.GetItemRowsHTML(core, Day(1999, 3, 15)).find("Night"), std::string::npos);
}

// A page asked for at 23:59 must equal the one asked for at midnight of the same day.
TEST(DayPage, TimeOfDayOfTheShownDayIsDropped) {
    DaywheelCore core;
    core.collection->Add(Day(1999, 3, 10, 9), Day(1999, 3, 10, 10), "x");
    const std::string midnight = core.GetHTML(Day(1999, 3, 10));
    EXPECT_EQ(core.GetHTML(Day(1999, 3, 10, 23, 59)), midnight);
}

// blanks is the number of empty cells before day 1 in a Sunday-first week. No padding follows the
// last day.
struct MonthShape {
    DATE day;
    int blanks;
    const char* lastDay;
    int rows;
};

void PrintTo(const MonthShape& c, std::ostream* os) { PrintLabel(FormatDate(c.day, "mmmm yyyy"), os); }

class WeekRows : public ::testing::TestWithParam<MonthShape> {};

// SINGLE_DAY keeps the cells free of links. Rows come to ceil((blanks + days) / 7): August 1998
// has 6 + 31 = 37 cells, so 6 rows, and February 1999 has 1 + 28 = 29, so 5 rows.
TEST_P(WeekRows, OneRowPerWeek) {
    DaywheelCore core;
    ClassicPages classic;
    core.settings.generationType = Serial(SINGLE_DAY);
    const std::string rows = classic.GetWeekRowsHTML(core, GetParam().day);
    const std::string blank = "<td><font size=\"-2\">&nbsp;</font></td>";
    EXPECT_EQ(static_cast<int>(Count(rows, blank)), GetParam().blanks);
    EXPECT_EQ(static_cast<int>(Count(rows, "<tr valign=center align=center>")), GetParam().rows);
    EXPECT_EQ(static_cast<int>(Count(rows, "</TR>\r\n")), GetParam().rows);
    const std::string end = std::string(">") + GetParam().lastDay + "</font></td></TR>\r\n";
    EXPECT_EQ(rows.substr(rows.size() - end.size()), end) << Visible(rows);
}

INSTANTIATE_TEST_SUITE_P(Months, WeekRows,
                         ::testing::Values(MonthShape{Day(1999, 3, 10), 1, "31", 5},  // begins on a Monday
                                           MonthShape{Day(1999, 8, 1), 0, "31", 5},   // begins on a Sunday
                                           MonthShape{Day(1999, 7, 4), 4, "31", 5},   // ends on a Saturday
                                           MonthShape{Day(1999, 2, 1), 1, "28", 5},
                                           MonthShape{Day(2000, 2, 1), 2, "29", 5},
                                           MonthShape{Day(1998, 8, 1), 6, "31", 6}));  // begins on a Saturday

// March 1999 starts on a Monday, so rows close on the Saturdays 6, 13, 20 and 27, and 28 opens the
// last row. The shown day, 10, is bold.
TEST(MonthGrid, MarchNinetyNineRows) {
    DaywheelCore core;
    ClassicPages classic;
    core.settings.generationType = Serial(SINGLE_DAY);
    const std::string rows = classic.GetWeekRowsHTML(core, Day(1999, 3, 10));
    for (const char* closing : {">6</font></td></TR>\r\n", ">13</font></td></TR>\r\n", ">20</font></td></TR>\r\n",
                                ">27</font></td></TR>\r\n<tr valign=center align=center><td><font size=\"-2\">28<"})
        EXPECT_NE(rows.find(closing), std::string::npos) << Visible(closing);
    EXPECT_NE(rows.find("<td><font size=\"-2\"><B>10</B></font></td>"), std::string::npos);
}

// A linked cell points to the prefix plus yyyymmdd plus ".htm". The shown day is bold and never
// linked, and SINGLE_DAY removes the link even with all days set.
TEST(MonthGrid, LinkCellUsesThePrefix) {
    DaywheelCore core;
    ClassicPages classic;
    core.settings.htmlPrefix = "cal";
    core.settings.generateAllDays = true;
    EXPECT_EQ(classic.GetDayCellHTML(core, Day(1999, 3, 5), Day(1999, 3, 10)),
              "<td><a href=\"cal19990305.htm\"><font size=\"-2\">5</font></a></td>");
    EXPECT_EQ(classic.GetDayCellHTML(core, Day(1999, 3, 10), Day(1999, 3, 10)), "<td><font size=\"-2\"><B>10</B></font></td>");
    core.settings.generationType = Serial(SINGLE_DAY);
    EXPECT_EQ(classic.GetDayCellHTML(core, Day(1999, 3, 5), Day(1999, 3, 10)), "<td><font size=\"-2\">5</font></td>");
}

// The list stays empty with an empty index. After a rebuild it stays empty once the kind is
// SINGLE_DAY, even though the index still holds May.
TEST(MonthList, EmptyForSingleDayOrEmptyIndex) {
    DaywheelCore core;
    ClassicPages classic;
    core.settings.generationType = Serial(SPREADSHEET_RANGE);
    EXPECT_EQ(classic.GetMonthListHTML(core, Day(1999, 3, 10)), "") << "empty index";
    core.collection->Add(Day(1999, 5, 3), Day(1999, 5, 3), "x");
    core.RebuildMonthIndex();
    ASSERT_NE(classic.GetMonthListHTML(core, Day(1999, 3, 10)), "");
    core.settings.generationType = Serial(SINGLE_DAY);  // the index stays until the next rebuild
    EXPECT_EQ(classic.GetMonthListHTML(core, Day(1999, 3, 10)), "");
}

// March is the only entry and the page shows a March day, so the table opens and closes with no
// rows.
TEST(MonthList, OwnMonthOnlyGivesAnEmptyTable) {
    DaywheelCore core;
    ClassicPages classic;
    core.settings.generationType = Serial(SPREADSHEET_RANGE);
    core.settings.backGroundColor = "#010203";
    core.collection->Add(Day(1999, 3, 3), Day(1999, 3, 3), "x");
    core.RebuildMonthIndex();
    EXPECT_EQ(classic.GetMonthListHTML(core, Day(1999, 3, 10)),
              "<table align=left COLS=1 WIDTH=130 BORDER=0 BGCOLOR=\"#010203\" cellspacing=0 cellpadding=0></TABLE>");
}

// The link goes to the date's day file, ignoring 19:00, shows the month name, and is indented by
// three fillers.
TEST(MonthList, LinkUsesThePrefix) {
    DaywheelCore core;
    core.settings.htmlPrefix = "cal";
    EXPECT_EQ(ClassicPages::GetMonthLinkHTML(core, Day(1999, 2, 14, 19)),
              "<TR><TD> &nbsp; &nbsp; &nbsp;<a href=\"cal19990214.htm\"><font face=arial size=\"-1\">February"
              "</FONT></A></TD></TR>");
}

}  // namespace
}  // namespace vell::test
