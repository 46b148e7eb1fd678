// The month list beneath the grid: the other months that have pages, grouped under their years.
#include "VellWebObjects/calendar/DaywheelCore.h"
#include "VellWebObjects/calendar/PageText.h"
#include "VellWebObjects/calendar/classic/ClassicPages.h"

namespace vell {

// Nothing is written for a single-day generation or when the month index has no months. Rows come
// from MonthListRows built through this format's MakeMonthListRow, and the page's own month is
// skipped. A year heading is written whenever a row's year differs from the one before it, so rows
// group under one heading only while consecutive rows share a year.
void ClassicPages::AppendMonthList(std::string& out, DaywheelCore& model, DATE day) {
    if (model.settings.IsGenerationType(SINGLE_DAY) || model.Months().MonthCount() < 1) return;
    Append(out, "<table align=left COLS=1 WIDTH=130 BORDER=0 BGCOLOR=\"", model.settings.backGroundColor,
           "\" cellspacing=0 cellpadding=0>");
    const int32_t pageMonth = MonthKey(day);
    std::string_view lastYear;
    for (const MonthListRow& row : model.MonthListRows(*this)) {
        if (row.month == pageMonth) continue;  // the grid above shows this month
        if (row.year != lastYear) {
            Append(out, "<TR><TD><font face=arial size=\"-1\"><b>", row.year, "</B></FONT></TD></TR>");
            lastYear = row.year;
        }
        Append(out, row.link);
    }
    Append(out, "</TABLE>");
}

// Each row carries its month key for the skip test, the four-digit year text for the headings, and
// its finished link HTML.
MonthListRow ClassicPages::MakeMonthListRow(const DaywheelCore& model, DATE entry) {
    return {MonthKey(entry), FormatDate(entry, "yyyy"), GetMonthLinkHTML(model, entry)};
}

// An indented link to the entry's day page, labelled with the month's name.
void ClassicPages::AppendMonthLink(std::string& out, const DaywheelCore& model, DATE entry) {
    Append(out, "<TR><TD>", Spaces{3}, "<a href=\"", PageFile{model.settings.htmlPrefix, entry},
           "\"><font face=arial size=\"-1\">", DateText{entry, "mmmm"}, "</FONT></A></TD></TR>");
}

std::string ClassicPages::GetMonthListHTML(DaywheelCore& model, DATE day) {
    std::string out;
    AppendMonthList(out, model, day);
    return out;
}

std::string ClassicPages::GetMonthLinkHTML(const DaywheelCore& model, DATE entry) {
    std::string out;
    AppendMonthLink(out, model, entry);
    return out;
}

}  // namespace vell
