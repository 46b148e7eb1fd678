// The frame of an html5 day page: document head, header, the date and its items, the links to
// the neighbouring pages, the side column and the footer.
#include <algorithm>

#include "VellWebObjects/calendar/DaywheelCore.h"
#include "VellWebObjects/calendar/PageText.h"
#include "VellWebObjects/calendar/html5/CssColor.h"
#include "VellWebObjects/calendar/html5/Html5Pages.h"
#include "VellWebObjects/calendar/html5/HtmlText.h"
#include "VellWebObjects/calendar/html5/StyleSheet.h"

namespace vell {
namespace {

void AppendTwoDigits(std::string& out, unsigned value) {
    out.push_back(static_cast<char>('0' + value / 10 % 10));
    out.push_back(static_cast<char>('0' + value % 10));
}

/// "1999-03-10T09:05": a local date and time as the datetime attribute reads it.
void AppendMachineTime(std::string& out, DATE time) {
    const DateParts parts = time.Split();
    const int year = static_cast<int>(parts.day.year());
    AppendTwoDigits(out, static_cast<unsigned>(year / 100));
    AppendTwoDigits(out, static_cast<unsigned>(year % 100));
    out.push_back('-');
    AppendTwoDigits(out, static_cast<unsigned>(parts.day.month()));
    out.push_back('-');
    AppendTwoDigits(out, static_cast<unsigned>(parts.day.day()));
    out.push_back('T');
    AppendTwoDigits(out, static_cast<unsigned>(parts.secondsOfDay / 3600));
    out.push_back(':');
    AppendTwoDigits(out, static_cast<unsigned>(parts.secondsOfDay / 60 % 60));
}

}  // namespace

std::string Html5Pages::GetHTML(DaywheelCore& core, DATE day) {
    const CalendarSettings& settings = core.settings;
    RequireCssColors(settings);  // the run's style sheet could not be written otherwise
    UseLocale(settings);
    linkPrefix_.clear();
    AppendUrlPath(linkPrefix_, settings.htmlPrefix);
    std::string page;
    page.reserve(largestPage_);
    AppendHead(page, settings, day);
    Append(page, "<body>\n", kGeneratorComment, "\n");
    AppendHeader(page, settings);
    Append(page, "<div class=\"layout\">\n<main>\n<h1>", locale_->FullDate(day), "</h1>\n");
    AppendItems(page, core, day);
    AppendDayNavigation(page, core, day);
    Append(page, "</main>\n<div class=\"side\">\n");
    AppendMonthGrid(page, core, day);
    AppendMonthList(page, core, day);
    Append(page, "</div>\n</div>\n");
    AppendFooter(page, settings);
    Append(page, "</body>\n</html>\n");
    largestPage_ = std::max(largestPage_, page.size());
    return page;
}

void Html5Pages::UseLocale(const CalendarSettings& settings) {
    if (locale_ && localeTag_ == settings.locale && firstDayOfWeek_ == settings.firstDayOfWeek) return;
    locale_ = std::make_unique<PageLocale>(settings.locale, settings.firstDayOfWeek);
    localeTag_ = settings.locale;
    firstDayOfWeek_ = settings.firstDayOfWeek;
    words_ = &WordsFor(locale_->Language());
    monthListRows_.clear();  // its names are the old locale's
}

void Html5Pages::AppendHead(std::string& out, const CalendarSettings& settings, DATE day) {
    Append(out, "<!DOCTYPE html>\n<html lang=\"", locale_->LanguageTag(),
           "\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>",
           locale_->FullDate(day), " \u2013 ");
    AppendEscaped(out, settings.siteTitle.empty() ? words_->title : settings.siteTitle);
    Append(out, "</title>\n<link rel=\"stylesheet\" href=\"");
    AppendUrlPath(out, StyleSheetFileName(settings));
    Append(out, "\">\n</head>\n");
}

void Html5Pages::AppendHeader(std::string& out, const CalendarSettings& settings) const {
    Append(out, "<header class=\"site-header\">\n");
    if (settings.addBreaksBefore && !settings.preCalHTML.empty()) {
        Append(out, settings.preCalHTML, "\n");  // the user's own HTML, as in the classic pages
    } else {
        Append(out, "<p class=\"site-title\">");
        AppendEscaped(out, settings.siteTitle.empty() ? words_->title : settings.siteTitle);
        Append(out, "</p>\n");
    }
    Append(out, "</header>\n");
}

void Html5Pages::AppendItems(std::string& out, DaywheelCore& core, DATE day) {
    const auto entries = core.ItemsOn(day);
    if (entries.empty()) {
        Append(out, "<p class=\"no-items\">", words_->noItems, "</p>\n");
        return;
    }
    Append(out, "<table class=\"items\">\n<caption>", words_->schedule, "</caption>\n<thead><tr><th scope=\"col\">",
           words_->time, "</th><th scope=\"col\">", words_->item, "</th></tr></thead>\n<tbody>\n");
    for (const DayIndex::Entry& entry : entries) {
        const SchedObject& item = *core.collection->Item(entry.position + 1);
        Append(out, "<tr><td class=\"times\"><time datetime=\"");
        AppendMachineTime(out, item.DateStart());
        Append(out, "\">", locale_->TimeOfDay(item.DateStart()), "</time>");
        if (item.DateEnd() != item.DateStart()) {
            Append(out, " \u2013 <time datetime=\"");
            AppendMachineTime(out, item.DateEnd());
            Append(out, "\">", locale_->TimeOfDay(item.DateEnd()), "</time>");
        }
        Append(out, "</td><td>");
        AppendDescription(out, item.Description());
        Append(out, "</td></tr>\n");
    }
    Append(out, "</tbody>\n</table>\n");
}

void Html5Pages::AppendDayNavigation(std::string& out, DaywheelCore& core, DATE day) {
    const std::optional<DATE> previous = core.NeighbourPage(day, -1);
    const std::optional<DATE> next = core.NeighbourPage(day, 1);
    if (!previous && !next) return;
    Append(out, "<nav class=\"day-nav\" aria-label=\"", words_->pages, "\">\n<ul>\n");
    if (previous) {
        Append(out, "<li><a rel=\"prev\" href=\"");
        AppendPageLink(out, *previous);
        Append(out, "\">", words_->previous, ": ", locale_->FullDate(*previous), "</a></li>\n");
    }
    if (next) {
        Append(out, "<li><a rel=\"next\" href=\"");
        AppendPageLink(out, *next);
        Append(out, "\">", words_->next, ": ", locale_->FullDate(*next), "</a></li>\n");
    }
    Append(out, "</ul>\n</nav>\n");
}

void Html5Pages::AppendPageLink(std::string& out, DATE target) const {
    Append(out, linkPrefix_, DateText{target, "yyyymmdd"}, ".htm");
}

void Html5Pages::AppendFooter(std::string& out, const CalendarSettings& settings) const {
    Append(out, "<footer class=\"site-footer\">\n");
    if (settings.addBreaksAfter && !settings.postCalHTML.empty())
        Append(out, settings.postCalHTML, "\n");
    else
        Append(out, "<p>", words_->footer, "</p>\n");
    Append(out, "</footer>\n");
}

}  // namespace vell
