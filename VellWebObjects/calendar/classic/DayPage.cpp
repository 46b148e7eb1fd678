// The frame of a day page: heading, month column beside the schedule table, and the item rows.
#include "VellWebObjects/calendar/DaywheelCore.h"
#include "VellWebObjects/calendar/PageText.h"
#include "VellWebObjects/calendar/classic/ClassicPages.h"
#include "errors/Int16.h"

namespace vell {
namespace {

/// The two-line cell of a row's times (or of blanks); each of upper and lower is one Append piece.
template <typename Upper, typename Lower>
void AppendTimeCell(std::string& out, const Upper& upper, const Lower& lower) {
    // Two stacked rows in a 70-wide table, in small arial. Item rows put the start time above the
    // end time as hh:mmAMPM, and the empty-day row puts twelve spaces in each.
    Append(out, "<TABLE align=LEFT ROWS=2 COLS=1 WIDTH=70><TR><TD ALIGN=LEFT><font face=arial size=\"-2\">", upper,
           "</font></TD></TR><TR ALIGN=LEFT><TD ALIGN=LEFT><font face=arial size=\"-2\">", lower,
           "</font></TD></TR></TABLE>");
}

}  // namespace

// The outer frame has a heading row spanning both columns, with the day as long date text. Below
// it, one row holds the month column on the left and the schedule table on the right.
void ClassicPages::AppendDayTable(std::string& out, DaywheelCore& model, DATE day) {
    const CalendarSettings& settings = model.settings;
    Append(out, "<table WIDTH=100 align=left BGCOLOR=\"", settings.backGroundColor,
           "\"BORDER=0 cols=2 cellspacing=0 cellpadding=0> <TR ALIGN=LEFT>", "<TD ALIGN=LEFT COLSPAN=2 BGCOLOR=\"",
           settings.headingBackgroundColor, "\" cellspacing=0><FONT color=\"", settings.headingTextColor,
           "\" face=arial size=\"+1\"><EM>", DateText{day, "dddd mmmm dd, yyyy"}, "</EM></FONT></TD></TR>",
           "<TR ALIGN=LEFT valign=top><TD ALIGN=LEFT>");
    AppendMonthColumn(out, model, day);
    Append(out, "</TD><TD ALIGN=LEFT>");
    AppendScheduleTable(out, model, day);
    Append(out, "</TD></TR></TABLE>");
}

// A black header row with TIME and ITEM in white, with the day's rows beneath it.
void ClassicPages::AppendScheduleTable(std::string& out, DaywheelCore& model, DATE day) {
    Append(out, "<TABLE WIDTH=570 align=LEFT BORDER=0 cellspacing=0 cellpadding=0>",
           "<TR ALIGN=LEFT valign=top bgcolor=\"#000000\">",
           "<TD ALIGN=LEFT><font face=arial size=\"-2\" color=\"#FFFFFF\">&nbsp;TIME", Spaces{3}, "</font></td>",
           "<TD ALIGN=LEFT><font face=arial size=\"-2\" color=\"#FFFFFF\">&nbsp;&nbsp;&nbsp;ITEM</font></td>", "</TR>");
    AppendItemRows(out, model, day);
    Append(out, "</TABLE>");
}

// One row per entry that model.ItemsOn gives for the day, in its order, each with the item's start
// and end times and its description. Row colours alternate starting from the background: with
// three items, the first and third use backGroundColor and the second uses shadeColor.
void ClassicPages::AppendItemRows(std::string& out, DaywheelCore& model, DATE day) {
    const CalendarSettings& settings = model.settings;
    const auto entries = model.ItemsOn(day);
    int16_t r = 1;  // counts listed items only
    for (const DayIndex::Entry& entry : entries) {
        // DayIndex positions count from zero, while the collection's Item is indexed from one.
        const SchedObject& item = *model.collection->Item(entry.position + 1);
        Append(out, "\r\n<TR valign=top bgcolor=\"", r % 2 == 0 ? settings.shadeColor : settings.backGroundColor,
               "\"><td ALIGN=LEFT>");
        AppendTimeCell(out, DateText{item.DateStart(), "hh:mmAMPM"}, DateText{item.DateEnd(), "hh:mmAMPM"});
        Append(out, "</td><td ALIGN=LEFT>");
        AppendItemCell(out, item.Description());
        Append(out, "</td></TR>");
        r = Increment16(r);
    }
    // Only a day with no entries reaches the placeholder row: blank time cells and a fixed
    // message, on the background colour.
    if (!entries.empty()) return;
    Append(out, "<TR ALIGN=LEFT valign=top BGCOLOR=\"", settings.backGroundColor, "\"><TD ALIGN=LEFT>");
    AppendTimeCell(out, Spaces{12}, Spaces{12});
    Append(out, "</td><TD ALIGN=LEFT>");
    AppendItemCell(out, "No Items scheduled for this date.");
    Append(out, "</td></tr>");
}

// The text is padded with spaces up to 60 characters, counted as characters rather than bytes: a
// 45-character description gets n = 15 spaces.
void ClassicPages::AppendItemCell(std::string& out, std::string_view text) {
    const int16_t n = ToInt16(60 - CountCharacters(text));
    Append(out, "\r\n<TABLE ALIGN=LEFT COLPADDING=0 COLSPACING=0 WIDTH=500><TR><TD>",
           "<td ALIGN=LEFT><font face=arial size=\"-2\"><b>", text, Spaces{n}, "</b></font></td></tr>",
           "</TD></TR></TABLE>");
}

// The Get forms write the same fragment into a fresh string, to be used on its own.
std::string ClassicPages::GetItemRowsHTML(DaywheelCore& model, DATE day) {
    std::string out;
    AppendItemRows(out, model, day);
    return out;
}

std::string ClassicPages::GetItemCellHTML(std::string_view text) {
    std::string out;
    AppendItemCell(out, text);
    return out;
}

}  // namespace vell
