// The month column: a small calendar of the page's month whose days link to their pages, with the
// month list beneath it.
#include "VellWebObjects/calendar/DaywheelCore.h"
#include "VellWebObjects/dates/DateOperations.h"

namespace vell {

namespace {
constexpr const char* kWeekRowStart = "<tr valign=center align=center>";

int NumberOf(DATE date, std::string_view pattern) { return std::stoi(FormatDate(date, pattern)); }
}  // namespace

std::string DaywheelCore::GetMonthColumnHTML(DATE day) {
    std::string out = "<table align=left COLS=1 WIDTH=";
    out += std::to_string(130);
    out += " BORDER=0 BGCOLOR=\"";
    out += settings.backGroundColor;
    out += "\" cellspacing=0 cellpadding=0>";
    out += "<TR><TD>";
    out += "<table align=left BORDER=0 BGCOLOR=\"";
    out += settings.calColor;
    out += "\" cellspacing=0 cellpadding=0>";
    out += "<TR><TD>";
    out += "<table align=left BORDER=0 WIDTH=";
    out += std::to_string(130);
    out += ">";
    out += "<tr valign=top>";
    out += "<td colspan=7><font size=\"-2\" face=\"arial black, arial\">";
    out += FormatDate(day, "mmmm yyyy");
    out += "</font></td>";
    out += "</tr>";
    out += kWeekRowStart;
    for (const char* head : {"S", "M", "T", "W", "T", "F", "S"}) {
        out += "<td><font size=\"-2\">";
        out += head;
        out += "</font></td>";
    }
    out += "</tr>";
    out += GetWeekRowsHTML(day);  // the week rows come before the month list
    out += "</TD></TR></TABLE></TD></TR></TABLE>";
    out += "<TR><TD>";
    out += GetMonthListHTML(day);
    out += "</TD></TR>";
    out += "</TABLE>";
    return out;
}

std::string DaywheelCore::GetWeekRowsHTML(DATE day) {
    const DATE first = AddDays(day, 1 - NumberOf(day, "d"));
    int w = NumberOf(first, "w");  // 1 = Sunday to 7 = Saturday
    std::string out = kWeekRowStart;
    for (int blank = 1; blank < w; ++blank) out += "<td><font size=\"-2\">&nbsp;</font></td>";
    const std::string month = FormatDate(first, "m");
    for (DATE c = first; FormatDate(c, "m") == month; c = AddDays(c, 1)) {
        if (w == 1 && c != first) out += kWeekRowStart;  // each Sunday opens a new week row
        out += GetDayCellHTML(c, day);
        if (++w > 7) {
            out += "</TR>";
            out += "\r\n";
            w = 1;
        }
    }
    if (w != 1) {  // the last week row is still open
        out += "</TR>";
        out += "\r\n";
    }
    return out;
}

std::string DaywheelCore::GetDayCellHTML(DATE cell, DATE day) {
    const std::string dayOfMonth = FormatDate(cell, "d");
    if (cell.DayNumber() == day.DayNumber()) return "<td><font size=\"-2\"><B>" + dayOfMonth + "</B></font></td>";
    if (!IsThereRefPage(cell)) return "<td><font size=\"-2\">" + dayOfMonth + "</font></td>";
    std::string out = "<td><a href=\"";
    out += settings.htmlPrefix;
    out += FormatDate(cell, "yyyymmdd");
    out += ".htm\"><font size=\"-2\">";
    out += dayOfMonth;
    out += "</font></a></td>";
    return out;
}

}  // namespace vell
