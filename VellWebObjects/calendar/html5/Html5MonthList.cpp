// The html5 month list: the other months that have pages, as navigation grouped under their years.
#include "VellWebObjects/calendar/DaywheelCore.h"
#include "VellWebObjects/calendar/PageText.h"
#include "VellWebObjects/calendar/html5/Html5Pages.h"

namespace vell {

void Html5Pages::AppendMonthList(std::string& out, DaywheelCore& core, DATE day, PageKind kind) {
    const std::optional<DaywheelCore::DayNumbers> written = core.WrittenDays();
    if (!written || core.Months().MonthCount() < 1) return;
    const int32_t pageMonth = MonthKey(day);
    const std::vector<MonthListRow>& rows = core.MonthListRows(*this);
    const std::vector<DATE>& entries = core.Months().MonthPages();
    // The grid shows a day page's own month; months past the days a run visits have no page.
    const auto listed = [&](size_t i) {
        return (kind == PageKind::Start || rows[i].month != pageMonth) && entries[i].DayNumber() <= written->last;
    };
    size_t first = 0;
    while (first < rows.size() && !listed(first)) ++first;
    if (first == rows.size()) return;  // a list of nothing else is no list
    Append(out, "<nav class=\"month-list\" aria-labelledby=\"month-list-heading\">\n<h2 id=\"month-list-heading\">",
           words_->months, "</h2>\n");
    // Each year folds away, all but the page's own: twelve years of months would otherwise make a
    // column of 144 links.
    const int32_t pageYear = pageMonth / 100;
    std::string_view lastYear;
    for (size_t i = first; i < rows.size(); ++i) {
        if (!listed(i)) continue;
        const MonthListRow& row = rows[i];
        if (row.year != lastYear) {
            if (!lastYear.empty()) Append(out, "</ul>\n</details>\n");
            Append(out, row.month / 100 == pageYear ? "<details open>" : "<details>", "<summary>", row.year,
                   "</summary>\n<ul>\n");
            lastYear = row.year;
        }
        Append(out, row.link);
    }
    Append(out, "</ul>\n</details>\n</nav>\n");
}

MonthListRow Html5Pages::MakeMonthListRow(const DaywheelCore&, DATE entry) {
    std::string link = "<li><a href=\"";
    AppendPageLink(link, entry.Split().day);
    Append(link, "\">", locale_->MonthAndYear(entry), "</a></li>\n");
    return {MonthKey(entry), locale_->Year(entry), std::move(link)};
}

}  // namespace vell
