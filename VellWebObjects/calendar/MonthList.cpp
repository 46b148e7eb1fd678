// The month list beneath the grid: the other months that have pages, grouped under their years.
#include "VellWebObjects/calendar/DaywheelCore.h"
#include "VellWebObjects/calendar/PageText.h"
#include "VellWebObjects/dates/DateOperations.h"

namespace vell {

std::string DaywheelCore::GetMonthListHTML(DATE day) const {
    const int16_t count = months_.MonthCount();
    if (settings.IsGenerationType(SINGLE_DAY) || count < 1) return {};
    std::string out = "<table align=left COLS=1 WIDTH=";
    out += std::to_string(130);
    out += " BORDER=0 BGCOLOR=\"";
    out += settings.backGroundColor;
    out += "\" cellspacing=0 cellpadding=0>";
    const std::string pageMonth = FormatDate(day, "yyyymm");
    std::string lastYear;
    for (int16_t n = 0; n < count; ++n) {
        const DATE entry = months_.MonthPages()[static_cast<size_t>(n)];
        if (FormatDate(entry, "yyyymm") == pageMonth) continue;  // the grid above shows this month
        const std::string year = FormatDate(entry, "yyyy");
        if (year != lastYear) {
            out += "<TR><TD><font face=arial size=\"-1\"><b>";
            out += year;
            out += "</B></FONT></TD></TR>";
            lastYear = year;
        }
        out += GetMonthLinkHTML(entry);
    }
    out += "</TABLE>";
    return out;
}

std::string DaywheelCore::GetMonthLinkHTML(DATE entry) const {
    std::string out = "<TR><TD>";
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
