// The month column: a small calendar of the page's month whose days link to their pages, with the
// month list beneath it.
#include "VellWebObjects/calendar/DaywheelCore.h"
#include "VellWebObjects/calendar/PageText.h"
#include "VellWebObjects/calendar/classic/ClassicPages.h"

namespace vell {

namespace {
constexpr std::string_view kWeekRowStart = "<tr valign=center align=center>";
constexpr std::string_view kWeekRowEnd = "</TR>\r\n";
}  // namespace

void ClassicPages::AppendMonthColumn(std::string& out, DaywheelCore& model, DATE day) {
    const CalendarSettings& settings = model.settings;
    Append(out, "<table align=left COLS=1 WIDTH=130 BORDER=0 BGCOLOR=\"", settings.backGroundColor,
           "\" cellspacing=0 cellpadding=0><TR><TD>", "<table align=left BORDER=0 BGCOLOR=\"", settings.calColor,
           "\" cellspacing=0 cellpadding=0><TR><TD>", "<table align=left BORDER=0 WIDTH=130><tr valign=top>",
           "<td colspan=7><font size=\"-2\" face=\"arial black, arial\">", DateText{day, "mmmm yyyy"},
           "</font></td></tr>", kWeekRowStart);
    for (const char* head : {"S", "M", "T", "W", "T", "F", "S"})
        Append(out, "<td><font size=\"-2\">", head, "</font></td>");
    Append(out, "</tr>");
    AppendWeekRows(out, model, day);
    Append(out, "</TD></TR></TABLE></TD></TR></TABLE><TR><TD>");
    AppendMonthList(out, model, day);
    Append(out, "</TD></TR></TABLE>");
}

void ClassicPages::AppendWeekRows(std::string& out, DaywheelCore& model, DATE day) {
    // The month's days by number: the same cells as walking the days while their month text
    // stays that of the first, without formatting every day twice.
    const DateParts parts = day.Split();
    const std::chrono::year_month month = parts.day.year() / parts.day.month();
    const int32_t first = day.DayNumber() - static_cast<int32_t>(static_cast<unsigned>(parts.day.day())) + 1;
    const auto days = static_cast<int32_t>(static_cast<unsigned>((month / std::chrono::last).day()));
    int w = static_cast<int>(std::chrono::weekday{std::chrono::sys_days{month / 1}}.c_encoding()) + 1;  // 1 = Sunday
    Append(out, kWeekRowStart);
    for (int blank = 1; blank < w; ++blank) Append(out, "<td><font size=\"-2\">&nbsp;</font></td>");
    for (int32_t n = first; n < first + days; ++n) {
        if (w == 1 && n != first) Append(out, kWeekRowStart);  // each Sunday opens a new week row
        AppendDayCell(out, model, DATE::FromDayNumber(n), day);
        if (++w > 7) {
            Append(out, kWeekRowEnd);
            w = 1;
        }
    }
    if (w != 1) Append(out, kWeekRowEnd);  // the last week row is still open
}

void ClassicPages::AppendDayCell(std::string& out, DaywheelCore& model, DATE cell, DATE day) {
    const unsigned dayOfMonth = static_cast<unsigned>(cell.Split().day.day());  // "d"
    if (cell.DayNumber() == day.DayNumber())
        Append(out, "<td><font size=\"-2\"><B>", dayOfMonth, "</B></font></td>");
    else if (!model.IsThereRefPage(cell))
        Append(out, "<td><font size=\"-2\">", dayOfMonth, "</font></td>");
    else
        Append(out, "<td><a href=\"", PageFile{model.settings.htmlPrefix, cell}, "\"><font size=\"-2\">", dayOfMonth,
               "</font></a></td>");
}

std::string ClassicPages::GetWeekRowsHTML(DaywheelCore& model, DATE day) {
    std::string out;
    AppendWeekRows(out, model, day);
    return out;
}

std::string ClassicPages::GetDayCellHTML(DaywheelCore& model, DATE cell, DATE day) {
    std::string out;
    AppendDayCell(out, model, cell, day);
    return out;
}

}  // namespace vell
