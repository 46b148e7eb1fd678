// The month list beneath the grid: the other months that have pages, grouped under their years.
#include "VellWebObjects/calendar/DaywheelCore.h"
#include "VellWebObjects/calendar/PageText.h"
#include "VellWebObjects/dates/DateOperations.h"

namespace vell {

std::string DaywheelCore::GetMonthListHTML(DATE day) const {
    const int16_t count = months_.MonthCount();
    if (settings.IsGenerationType(SINGLE_DAY) || count < 1) return {};
    const std::vector<MonthListRow>& rows = MonthListRows();
    std::string out = "<table align=left COLS=1 WIDTH=";
    out.reserve(out.size() + rows.size() * 160 + 128);
    out += std::to_string(130);
    out += " BORDER=0 BGCOLOR=\"";
    out += settings.backGroundColor;
    out += "\" cellspacing=0 cellpadding=0>";
    const int32_t pageMonth = MonthKey(day);
    std::string_view lastYear;
    for (const MonthListRow& row : rows) {
        if (row.month == pageMonth) continue;  // the grid above shows this month
        if (row.year != lastYear) {
            out += "<TR><TD><font face=arial size=\"-1\"><b>";
            out += row.year;
            out += "</B></FONT></TD></TR>";
            lastYear = row.year;
        }
        out += row.link;
    }
    out += "</TABLE>";
    return out;
}

const std::vector<DaywheelCore::MonthListRow>& DaywheelCore::MonthListRows() const {
    if (monthListGeneration_ != months_.Generation() || monthListPrefix_ != settings.htmlPrefix ||
        monthListRows_.size() != static_cast<size_t>(months_.MonthCount())) {
        monthListRows_.clear();
        for (int16_t n = 0; n < months_.MonthCount(); ++n) {
            const DATE entry = months_.MonthPages()[static_cast<size_t>(n)];
            monthListRows_.push_back({MonthKey(entry), FormatDate(entry, "yyyy"), GetMonthLinkHTML(entry)});
        }
        monthListGeneration_ = months_.Generation();
        monthListPrefix_ = settings.htmlPrefix;
    }
    return monthListRows_;
}

std::string DaywheelCore::GetMonthLinkHTML(DATE entry) const {
    std::string out;
    out.reserve(settings.htmlPrefix.size() + 128);
    out += "<TR><TD>";
    out += GetSpacesHTML(3);
    out += "<a href=\"";
    out += settings.htmlPrefix;
    out += FormatDate(entry, "yyyymmdd");
    out += ".htm\"><font face=arial size=\"-1\">";
    out += FormatDate(entry, "mmmm");
    out += "</FONT></A></TD></TR>";
    return out;
}

}  // namespace vell
