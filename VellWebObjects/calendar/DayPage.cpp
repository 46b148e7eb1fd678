// The frame of a day page: heading, month column beside the schedule table, and the item rows.
#include "VellWebObjects/calendar/DaywheelCore.h"
#include "VellWebObjects/calendar/PageText.h"
#include "VellWebObjects/dates/DateOperations.h"
#include "errors/Int16.h"

namespace vell {

// Lays out a two-row table: a heading row spanning both columns with the date as weekday, month
// name, day and year, then the month column on the left beside the schedule table on the right.
std::string DaywheelCore::GetDayTableHTML(DATE day) {
    const std::string monthColumn = GetMonthColumnHTML(day);  // built before the schedule table
    const std::string scheduleTable = GetScheduleTableHTML(day);
    std::string out;
    out.reserve(monthColumn.size() + scheduleTable.size() + 512);
    out += "<table WIDTH=100 align=left BGCOLOR=\"";
    out += settings.backGroundColor;
    out += "\"BORDER=0 cols=2 cellspacing=0 cellpadding=0> ";
    out += "<TR ALIGN=LEFT>";
    out += "<TD ALIGN=LEFT COLSPAN=2 BGCOLOR=\"";
    out += settings.headingBackgroundColor;
    out += "\" cellspacing=0><FONT color=\"";
    out += settings.headingTextColor;
    out += "\" face=arial size=\"+1\"><EM>";
    out += FormatDate(day, "dddd mmmm dd, yyyy");
    out += "</EM></FONT>";
    out += "</TD></TR>";
    out += "<TR ALIGN=LEFT valign=top>";
    out += "<TD ALIGN=LEFT>";
    out += monthColumn;
    out += "</TD>";
    out += "<TD ALIGN=LEFT>";
    out += scheduleTable;
    out += "</TD>";
    out += "</TR>";
    out += "</TABLE>";
    return out;
}

// Wraps the item rows in a 570-wide table under a black header row labelled TIME and ITEM.
std::string DaywheelCore::GetScheduleTableHTML(DATE day) {
    const std::string rows = GetItemRowsHTML(day);
    std::string out;
    out.reserve(rows.size() + 512);
    out += "<TABLE WIDTH=";
    out += std::to_string(570);
    out += " align=LEFT BORDER=0 cellspacing=0 cellpadding=0>";
    out += "<TR ALIGN=LEFT valign=top bgcolor=\"#000000\">";
    out += "<TD ALIGN=LEFT><font face=arial size=\"-2\" color=\"#FFFFFF\">&nbsp;TIME";
    out += GetSpacesHTML(3);
    out += "</font></td>";
    out += "<TD ALIGN=LEFT><font face=arial size=\"-2\" color=\"#FFFFFF\">&nbsp;&nbsp;&nbsp;ITEM</font></td>";
    out += "</TR>";
    out += rows;
    out += "</TABLE>";
    return out;
}

// Reads the day's entries from the day index and adds 1 to each 0-based position to fetch the item
// through collection->Item.
std::string DaywheelCore::GetItemRowsHTML(DATE day) {
    std::string out;
    int16_t r = 1;  // counts listed items only
    const auto entries = days_.ItemsOn(*collection, day.DayNumber());
    out.reserve(entries.size() * 900);
    for (const DayIndex::Entry& entry : entries) {
        const SchedObject& item = *collection->Item(entry.position + 1);
        out += "\r\n";
        out += "<TR valign=top bgcolor=\"";
        // r starts at 1, so the first, third and other odd rows take the background colour and the
        // even rows the shade colour.
        out += r % 2 == 0 ? settings.shadeColor : settings.backGroundColor;
        out += "\">";
        out += "<td ALIGN=LEFT>";
        out += GetTimeCellHTML(FormatDate(item.DateStart(), "hh:mmAMPM"), FormatDate(item.DateEnd(), "hh:mmAMPM"));
        out += "</td>";
        out += "<td ALIGN=LEFT>";
        out += GetItemCellHTML(item.Description());
        out += "</td>";
        out += "</TR>";
        // Counted with Increment16, so the row count falls under the class's 16-bit overflow rule
        // (error 6).
        r = Increment16(r);
    }
    // Each listed item adds text, so empty output means the day has no items, and a single
    // placeholder row with blank time lines is written instead.
    if (!out.empty()) return out;
    const std::string spaces = GetSpacesHTML(12);
    out = "<TR ALIGN=LEFT valign=top BGCOLOR=\"";
    out += settings.backGroundColor;
    out += "\">";
    out += "<TD ALIGN=LEFT>";
    out += GetTimeCellHTML(spaces, spaces);
    out += "</td>";
    out += "<TD ALIGN=LEFT>";
    out += GetItemCellHTML("No Items scheduled for this date.");
    out += "</td>";
    out += "</tr>";
    return out;
}

// Stacks two lines in a 70-wide table: upper is the start time and lower the end time, or blank
// padding in the placeholder row.
std::string DaywheelCore::GetTimeCellHTML(const std::string& upper, const std::string& lower) {
    std::string out;
    out.reserve(upper.size() + lower.size() + 192);
    out += "<TABLE align=LEFT ROWS=2 COLS=1 WIDTH=";
    out += std::to_string(70);
    out += "><TR><TD ALIGN=LEFT><font face=arial size=\"-2\">";
    out += upper;
    out += "</font></TD></TR><TR ALIGN=LEFT><TD ALIGN=LEFT><font face=arial size=\"-2\">";
    out += lower;
    out += "</font></TD></TR></TABLE>";
    return out;
}

std::string DaywheelCore::GetItemCellHTML(const std::string& text) {
    // Pads the text towards 60 characters: a 45-character description gets 15 spaces, and past 60
    // the count goes negative, which the reserve treats as zero.
    const int16_t n = ToInt16(60 - CountCharacters(text));
    std::string out;
    out.reserve(text.size() + static_cast<size_t>(n > 0 ? n : 0) * 7 + 192);
    out += "\r\n";
    out += "<TABLE ALIGN=LEFT COLPADDING=0 COLSPACING=0 WIDTH=";
    out += std::to_string(500);
    out += "><TR><TD>";
    out += "<td ALIGN=LEFT><font face=arial size=\"-2\"><b>";
    out += text;
    out += GetSpacesHTML(n);
    out += "</b></font></td></tr>";
    out += "</TD></TR></TABLE>";
    return out;
}

}  // namespace vell
