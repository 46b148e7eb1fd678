// The month column: a small calendar of the page's month whose days link to their pages, with the
// month list beneath it.
#include "VellWebObjects/calendar/DaywheelCore.h"
#include "VellWebObjects/dates/DateOperations.h"

namespace vell {

namespace {
constexpr const char* kWeekRowStart = "<tr valign=center align=center>";
}  // namespace

std::string DaywheelCore::GetMonthColumnHTML(DATE day) {
    const std::string weekRows = GetWeekRowsHTML(day);  // the week rows come before the month list
    const std::string monthList = GetMonthListHTML(day);
    std::string out;
    out.reserve(weekRows.size() + monthList.size() + 1024);
    out += "<table align=left COLS=1 WIDTH=";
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
    out += weekRows;
    out += "</TD></TR></TABLE></TD></TR></TABLE>";
    out += "<TR><TD>";
    out += monthList;
    out += "</TD></TR>";
    out += "</TABLE>";
    return out;
}

std::string DaywheelCore::GetWeekRowsHTML(DATE day) {
    // The month's days by number: the same cells as walking the days while their month text
    // stays that of the first, without formatting every day twice.
    const DateParts parts = day.Split();
    const std::chrono::year_month month = parts.day.year() / parts.day.month();
    const int32_t first = day.DayNumber() - static_cast<int32_t>(static_cast<unsigned>(parts.day.day())) + 1;
    const auto days = static_cast<int32_t>(static_cast<unsigned>((month / std::chrono::last).day()));
    int w = static_cast<int>(std::chrono::weekday{std::chrono::sys_days{month / 1}}.c_encoding()) + 1;  // 1 = Sunday
    std::string out = kWeekRowStart;
    out.reserve(days * 64);
    for (int blank = 1; blank < w; ++blank) out += "<td><font size=\"-2\">&nbsp;</font></td>";
    for (int32_t n = first; n < first + days; ++n) {
        if (w == 1 && n != first) out += kWeekRowStart;  // each Sunday opens a new week row
        out += GetDayCellHTML(DATE::FromDayNumber(n), day);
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
    const std::string dayOfMonth = std::to_string(static_cast<unsigned>(cell.Split().day.day()));  // "d"
    if (cell.DayNumber() == day.DayNumber()) return "<td><font size=\"-2\"><B>" + dayOfMonth + "</B></font></td>";
    if (!IsThereRefPage(cell)) return "<td><font size=\"-2\">" + dayOfMonth + "</font></td>";
    std::string out;
    out.reserve(settings.htmlPrefix.size() + 64);
    out += "<td><a href=\"";
    out += settings.htmlPrefix;
    out += FormatDate(cell, "yyyymmdd");
    out += ".htm\"><font size=\"-2\">";
    out += dayOfMonth;
    out += "</font></a></td>";
    return out;
}

}  // namespace vell
