// The html5 start page: the site title, the coming events from the run's day grouped by day, each
// day under a link to its page, and the months. Made from the calendar's day index, like the pages.
#include <algorithm>

#include "VellWebObjects/calendar/ComingDays.h"
#include "VellWebObjects/calendar/DaywheelCore.h"
#include "VellWebObjects/calendar/PageFileName.h"
#include "VellWebObjects/calendar/PageText.h"
#include "VellWebObjects/calendar/html5/CssColor.h"
#include "VellWebObjects/calendar/html5/Html5Pages.h"
#include "VellWebObjects/calendar/html5/HtmlText.h"

namespace vell {

std::string Html5Pages::StartPage(DaywheelCore& core) {
    const CalendarSettings& settings = core.settings;
    RequireCssColors(settings);
    UseLocale(settings);
    linkPrefix_.clear();
    AppendUrlPath(linkPrefix_, settings.htmlPrefix);
    std::string page;
    page.reserve(largestPage_);
    AppendHead(page, settings, {});
    Append(page, "<body>\n", kGeneratorComment, "\n");
    AppendHeader(page, core, PageKind::Start);
    Append(page, "<div class=\"layout\">\n<main>\n<h1 id=\"today\">", words_->comingEvents, "</h1>\n");
    const std::vector<ComingDay> coming = ComingDays(core);
    // Shown by the script once every listed day has passed.
    Append(page, "<p id=\"no-coming-events\" class=\"no-items\"", coming.empty() ? "" : " hidden", ">",
           words_->noComingEvents, "</p>\n");
    for (const ComingDay& day : coming) {
        const DATE date = DATE::FromDayNumber(day.day);
        Append(page, "<section class=\"coming-day\" data-day=\"");
        AppendDayDigits(page, date.Split().day);
        Append(page, "\">\n<h2><a href=\"");
        AppendPageLink(page, date.Split().day);
        Append(page, "\">", locale_->FullDate(day.day), "</a></h2>\n<table class=\"items\">\n<thead><tr><th scope=\"col\">",
               words_->time, "</th><th scope=\"col\">", words_->item, "</th></tr></thead>\n<tbody>\n");
        AppendItemRows(page, core, date, day.items);
        Append(page, "</tbody>\n</table>\n</section>\n");
    }
    Append(page, "</main>\n<div class=\"side\">\n");
    AppendMonthList(page, core, settings.upcomingFrom, PageKind::Start);
    Append(page, "</div>\n</div>\n");
    AppendFooter(page, settings);
    AppendTodayScript(page);
    Append(page, "</body>\n</html>\n");
    largestPage_ = std::max(largestPage_, page.size());
    return page;
}

}  // namespace vell
