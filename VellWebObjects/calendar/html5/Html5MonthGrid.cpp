// The html5 month grid: the page's month as a table of weeks starting on the locale's (or the
// chosen) first day, whose days link to their pages under their full dates.
#include "VellWebObjects/calendar/DaywheelCore.h"
#include "VellWebObjects/calendar/PageText.h"
#include "VellWebObjects/calendar/html5/Html5Pages.h"

namespace vell {
namespace {

constexpr int kDaysPerWeek = 7;

/// 1 = Sunday to 7 = Saturday, the weekday numbering of the first-day-of-week setting.
int WeekdayOf(std::chrono::sys_days day) { return static_cast<int>(std::chrono::weekday{day}.c_encoding()) + 1; }

}  // namespace

void Html5Pages::AppendMonthGrid(std::string& out, DaywheelCore& core, DATE day) {
    const std::chrono::year_month_day today = day.Split().day;
    const std::chrono::year_month month = today.year() / today.month();
    const std::chrono::sys_days first{month / 1};
    const int days = static_cast<int>(static_cast<unsigned>((month / std::chrono::last).day()));
    const int32_t pageNumber = day.DayNumber();
    const int32_t firstNumber = pageNumber - static_cast<int32_t>(static_cast<unsigned>(today.day())) + 1;
    // Blank cells before the 1st: how far the 1st lies after the first day of the week.
    const int leading = (WeekdayOf(first) - locale_->FirstDayOfWeek() + kDaysPerWeek) % kDaysPerWeek;

    Append(out, "<nav class=\"month-grid\" aria-label=\"", words_->days, "\">\n<table class=\"month\">\n<caption>",
           locale_->MonthAndYear(day), "</caption>\n<thead><tr>");
    AppendWeekdayHeads(out);
    Append(out, "</tr></thead>\n<tbody>\n<tr>");
    int column = 0;
    for (; column < leading; ++column) Append(out, "<td></td>");
    for (int n = 0; n < days; ++n, ++column) {
        if (column == kDaysPerWeek) {
            Append(out, "</tr>\n<tr>");
            column = 0;
        }
        AppendDayCell(out, core, month / std::chrono::day{static_cast<unsigned>(n + 1)}, firstNumber + n, pageNumber);
    }
    for (; column < kDaysPerWeek; ++column) Append(out, "<td></td>");  // every row has all seven cells
    Append(out, "</tr>\n</tbody>\n</table>\n");
    AppendMonthNavigation(out, core, DATE::FromDayNumber(firstNumber), DATE::FromDayNumber(firstNumber + days - 1));
    Append(out, "</nav>\n");
}

void Html5Pages::AppendMonthNavigation(std::string& out, DaywheelCore& core, DATE firstOfMonth, DATE lastOfMonth) {
    // The nearest written day on each side: the month next to this one, or the nearest month with
    // pages when the next months have none.
    const std::optional<DATE> previous = core.NeighbourPage(firstOfMonth, -1);
    const std::optional<DATE> next = core.NeighbourPage(lastOfMonth, 1);
    if (!previous && !next) return;
    Append(out, "<ul class=\"month-nav\">\n");
    if (previous) {
        Append(out, "<li><a href=\"");
        AppendPageLink(out, previous->Split().day);
        Append(out, "\">", words_->previousMonth, ": ", locale_->MonthAndYear(*previous), "</a></li>\n");
    }
    if (next) {
        Append(out, "<li><a href=\"");
        AppendPageLink(out, next->Split().day);
        Append(out, "\">", words_->nextMonth, ": ", locale_->MonthAndYear(*next), "</a></li>\n");
    }
    Append(out, "</ul>\n");
}

void Html5Pages::AppendWeekdayHeads(std::string& out) const {
    for (int n = 0; n < kDaysPerWeek; ++n) {
        const int weekday = (locale_->FirstDayOfWeek() - 1 + n) % kDaysPerWeek + 1;
        Append(out, "<th scope=\"col\"><abbr title=\"", locale_->WeekdayName(weekday), "\">",
               locale_->WeekdayShortName(weekday), "</abbr></th>");
    }
}

void Html5Pages::AppendDayCell(std::string& out, DaywheelCore& core, std::chrono::year_month_day cell,
                               int32_t cellNumber, int32_t pageNumber) {
    const std::string& dayOfMonth = locale_->DayOfMonth(static_cast<unsigned>(cell.day()));
    if (cellNumber == pageNumber) {
        Append(out, "<td aria-current=\"date\">", dayOfMonth, "</td>");
    } else if (!core.HasWrittenPage(DATE::FromDayNumber(cellNumber))) {
        Append(out, "<td>", dayOfMonth, "</td>");
    } else {
        Append(out, "<td><a href=\"");
        AppendPageLink(out, cell);
        Append(out, "\" aria-label=\"", locale_->FullDate(cellNumber), "\">", dayOfMonth, "</a></td>");
    }
}

}  // namespace vell
