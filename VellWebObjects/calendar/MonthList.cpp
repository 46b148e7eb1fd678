// The month list beneath the grid: the other months that have pages, grouped under their years.
#include "VellWebObjects/calendar/DaywheelCore.h"
#include "VellWebObjects/calendar/PageText.h"

namespace vell {

// Writes nothing for single-day generation or an empty index. Otherwise it lists the cached rows
// in index order and skips the page's own month. A year heading is written whenever a row's year
// text differs from the last one written. Example: entries November 1999, December 1999 and
// January 2000 on a December 1999 page give the heading 1999, the November link, the heading 2000
// and the January link.
void DaywheelCore::AppendMonthList(std::string& out, DATE day) const {
    if (settings.IsGenerationType(SINGLE_DAY) || months_.MonthCount() < 1) return;
    Append(out, "<table align=left COLS=1 WIDTH=130 BORDER=0 BGCOLOR=\"", settings.backGroundColor,
           "\" cellspacing=0 cellpadding=0>");
    const int32_t pageMonth = MonthKey(day);
    std::string_view lastYear;
    for (const MonthListRow& row : MonthListRows()) {
        if (row.month == pageMonth) continue;  // the grid above shows this month
        // lastYear starts empty, so the first row shown opens with its year; it views the cached
        // rows' text, which stays put during this loop.
        if (row.year != lastYear) {
            Append(out, "<TR><TD><font face=arial size=\"-1\"><b>", row.year, "</B></FONT></TD></TR>");
            lastYear = row.year;
        }
        Append(out, row.link);
    }
    Append(out, "</TABLE>");
}

// Rows are rebuilt when the index has been rebuilt, when the prefix has changed (each link embeds
// it) or when the counts disagree. Otherwise the cached month keys, year texts and link HTML are
// reused.
const std::vector<DaywheelCore::MonthListRow>& DaywheelCore::MonthListRows() const {
    if (monthListGeneration_ != months_.Generation() || monthListPrefix_ != settings.htmlPrefix ||
        monthListRows_.size() != static_cast<size_t>(months_.MonthCount())) {
        monthListRows_.clear();
        // Index entries 1 to MonthCount() are positions 0 to MonthCount() - 1.
        for (int16_t n = 0; n < months_.MonthCount(); ++n) {
            const DATE entry = months_.MonthPages()[static_cast<size_t>(n)];
            monthListRows_.push_back({MonthKey(entry), FormatDate(entry, "yyyy"), GetMonthLinkHTML(entry)});
        }
        monthListGeneration_ = months_.Generation();
        monthListPrefix_ = settings.htmlPrefix;
    }
    return monthListRows_;
}

// Links to the page of the day the index keeps for the month, prefix + yyyymmdd + ".htm", labelled
// with the month's name.
void DaywheelCore::AppendMonthLink(std::string& out, DATE entry) const {
    Append(out, "<TR><TD>", Spaces{3}, "<a href=\"", settings.htmlPrefix, DateText{entry, "yyyymmdd"},
           ".htm\"><font face=arial size=\"-1\">", DateText{entry, "mmmm"}, "</FONT></A></TD></TR>");
}

std::string DaywheelCore::GetMonthListHTML(DATE day) const {
    std::string out;
    AppendMonthList(out, day);
    return out;
}

std::string DaywheelCore::GetMonthLinkHTML(DATE entry) const {
    std::string out;
    AppendMonthLink(out, entry);
    return out;
}

}  // namespace vell
