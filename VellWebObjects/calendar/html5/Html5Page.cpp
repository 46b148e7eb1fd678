// The frame of an html5 day page: document head, header, the date and its items, the links to
// the neighbouring pages, the side column and the footer.
#include <algorithm>
#include <vector>

#include "VellWebObjects/calendar/DaywheelCore.h"
#include "VellWebObjects/calendar/ItemTimes.h"
#include "VellWebObjects/calendar/StableHash.h"
#include "VellWebObjects/calendar/feed/FeedEvents.h"
#include "VellWebObjects/calendar/PageFileName.h"
#include "VellWebObjects/calendar/PageText.h"
#include "VellWebObjects/calendar/html5/AddToCalendar.h"
#include "VellWebObjects/calendar/html5/CssColor.h"
#include "VellWebObjects/calendar/html5/Html5Pages.h"
#include "VellWebObjects/calendar/html5/HtmlText.h"
#include "VellWebObjects/calendar/html5/StyleSheet.h"

namespace vell {
namespace {

// Writes value modulo 100 as exactly two digits, with a leading zero: 7 gives "07", and 123 gives
// 123 / 10 % 10 = 2 and 123 % 10 = 3, so "23".
void AppendTwoDigits(std::string& out, unsigned value) {
    const char digits[2] = {static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
    out.append(digits, 2);
}

/// yyyy, mm and dd with the separator between them ("1999-03-10").
void AppendCivilDay(std::string& out, std::chrono::year_month_day day, std::string_view separator) {
    // The year goes out as two pairs of digits, so 1999 gives 19 then 99. Each pair is taken
    // modulo 100, so only the last four digits of the year appear.
    const auto year = static_cast<unsigned>(static_cast<int>(day.year()));
    AppendTwoDigits(out, year / 100);
    AppendTwoDigits(out, year % 100);
    out.append(separator);
    AppendTwoDigits(out, static_cast<unsigned>(day.month()));
    out.append(separator);
    AppendTwoDigits(out, static_cast<unsigned>(day.day()));
}

}  // namespace

// Builds a day page. The order matters: UseLocale must run before anything that reads locale_ or
// words_, and linkPrefix_ must be rebuilt before any AppendPageLink call.
std::string Html5Pages::DayPage(DaywheelCore& core, DATE day) {
    const CalendarSettings& settings = core.settings;
    RequireCssColors(settings);  // the run's style sheet could not be written otherwise
    UseLocale(settings);
    // The prefix is rebuilt from the current settings on every page. AppendPageLink and the Today
    // link's data-prefix both read it.
    linkPrefix_.clear();
    AppendUrlPath(linkPrefix_, settings.htmlPrefix);
    std::string page;
    // Reserves room for the largest page made so far, so later pages of a similar size append
    // without reallocating. The first page reserves nothing.
    page.reserve(largestPage_);
    AppendHead(page, settings, locale_->FullDate(day.DayNumber()));
    Append(page, "<body>\n", kGeneratorComment, "\n");
    AppendHeader(page, core, PageKind::Day);
    Append(page, "<div class=\"layout\">\n<main>\n<h1>", locale_->FullDate(day.DayNumber()), "</h1>\n");
    AppendItems(page, core, day);
    AppendDayNavigation(page, core, day);
    Append(page, "</main>\n<div class=\"side\">\n");
    AppendMonthGrid(page, core, day);
    // The default PageKind::Day leaves the page's own month out of the list, because the grid
    // already shows it.
    AppendMonthList(page, core, day);
    Append(page, "</div>\n</div>\n");
    AppendFooter(page, settings);
    Append(page, "</body>\n</html>\n");
    // Recorded after each page so that the next reserve can grow with it.
    largestPage_ = std::max(largestPage_, page.size());
    return page;
}

// Both members start out empty (locale_ null, firstDayOfWeek_ -1), so the first call always builds
// a locale. After that, a change of either the tag or the week start rebuilds it, and words_ is
// refreshed from the new locale's language tag at the same time.
void Html5Pages::UseLocale(const CalendarSettings& settings) {
    if (locale_ && localeTag_ == settings.locale && firstDayOfWeek_ == settings.firstDayOfWeek) return;
    locale_ = std::make_unique<PageLocale>(settings.locale, settings.firstDayOfWeek);
    localeTag_ = settings.locale;
    firstDayOfWeek_ = settings.firstDayOfWeek;
    words_ = &WordsFor(locale_->LanguageTag());
}

std::string_view Html5Pages::SiteTitle(const CalendarSettings& settings) const {
    // An empty site title setting falls back to the format's own title in the page's language.
    return settings.siteTitle.empty() ? words_->title : std::string_view(settings.siteTitle);
}

void Html5Pages::AppendHead(std::string& out, const CalendarSettings& settings, std::string_view heading) {
    // When the locale reads right to left, the lang attribute is closed early and a dir="rtl"
    // attribute is opened inside the same quoted text.
    Append(out, "<!DOCTYPE html>\n<html lang=\"", locale_->LanguageTag(), locale_->RightToLeft() ? "\" dir=\"rtl" : "",
           "\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>");
    if (!heading.empty()) Append(out, heading, " \u2013 ");
    AppendEscaped(out, SiteTitle(settings));
    Append(out, "</title>\n<link rel=\"stylesheet\" href=\"");
    AppendUrlPath(out, StyleSheetFileName(settings));
    Append(out, "\">\n");
    // Adds nothing when no feed file name is set.
    AppendFeedLink(out, settings);
    Append(out, "</head>\n");
}

void Html5Pages::AppendHeader(std::string& out, DaywheelCore& core, PageKind kind) {
    const CalendarSettings& settings = core.settings;
    Append(out, "<header class=\"site-header\">\n");
    // The user's HTML is written unescaped only when addBreaksBefore is set and the text is
    // non-empty. If either condition fails, the page uses the escaped site title instead.
    if (settings.addBreaksBefore && !settings.preCalHTML.empty()) {
        Append(out, settings.preCalHTML, "\n");  // the user's own HTML, as in the classic pages
    } else {
        Append(out, "<p class=\"site-title\">");
        AppendEscaped(out, SiteTitle(settings));
        Append(out, "</p>\n");
    }
    AppendSiteNav(out, core, kind);
    Append(out, "</header>\n");
}

void Html5Pages::AppendItems(std::string& out, DaywheelCore& core, DATE day) {
    const auto entries = core.ItemsOn(day);
    // A day without items gets a short paragraph and no table at all.
    if (entries.empty()) {
        Append(out, "<p class=\"no-items\">", words_->noItems, "</p>\n");
        return;
    }
    Append(out, "<table class=\"items\">\n<caption>", words_->schedule, "</caption>\n<thead><tr><th scope=\"col\">",
           words_->time, "</th><th scope=\"col\">", words_->item, "</th></tr></thead>\n<tbody>\n");
    AppendItemRows(out, core, day, entries);
    Append(out, "</tbody>\n</table>\n");
}

namespace {

/// The style sheet's colour of a category (category-0 .. category-7): the same for the same words
/// on every page and in every run, whatever their case.
constexpr uint64_t kCategoryColours = 8;  // .category-0 to .category-7 of tidemark.css

int CategoryColour(std::string_view category) {
    // Only ASCII letters are folded, so "Work" and "WORK" hash alike. The remainder modulo 8
    // always falls in 0..7.
    std::string folded(category);
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return static_cast<int>(StableHash(folded) % kCategoryColours);
}

/// How many of the shown items equal the last one, counting it: the feed's count of identical
/// items. Items are in order of their start, so only those sharing its start can equal it.
int OccurrenceOfLast(const std::vector<ScheduleItem>& shown) {
    // Called after the last item has been pushed, so shown is never empty. With one item, rbegin()
    // + 1 is rend() and the result is 1. Example: three items at 9:00 where the first and the
    // third are the same event; walking back from the third gives 1 + 0 + 1 = 2.
    int occurrence = 1;
    for (auto earlier = shown.rbegin() + 1; earlier != shown.rend() && earlier->start == shown.back().start; ++earlier)
        occurrence += IsSameEvent(*earlier, shown.back()) ? 1 : 0;
    return occurrence;
}

}  // namespace

void Html5Pages::AppendItemRows(std::string& out, DaywheelCore& core, DATE day,
                                std::span<const DayIndex::Entry> entries) {
    // Computed once here and handed to every row's calendar link.
    const std::string pageFileName = core.PageFileName(day);
    std::vector<ScheduleItem> shown;  // the day's items so far
    shown.reserve(entries.size());
    for (const DayIndex::Entry& entry : entries) {
        // The day index's position is one less than the number that Item takes.
        const SchedObject& item = *core.collection->Item(entry.position + 1);
        // Keeps a copy of every row so far, because OccurrenceOfLast compares the newest row
        // against the earlier ones. Reserving space up front keeps shown.back() stable while it is
        // used.
        shown.push_back({item.DateStart(), item.DateEnd(), item.Description(), item.Location(), item.Link(),
                         item.Category()});
        Append(out, "<tr><td class=\"times\">");
        AppendTimes(out, TimesOf(item.DateStart(), item.DateEnd()));
        Append(out, "</td><td>");
        AppendDescription(out, item.Description());
        AppendItemDetails(out, shown.back());
        // Passes the row's 1-based place on the page (shown.size(), so the third row gives 3)
        // together with its occurrence count. eventText_ is reused as the buffer for each item's
        // event.
        AppendAddToCalendarLink(out, eventText_, core.settings,
                                {shown.back(), OccurrenceOfLast(shown), pageFileName, static_cast<int>(shown.size()),
                                 words_->addToCalendar});
        Append(out, "</td></tr>\n");
    }
}

void Html5Pages::AppendItemDetails(std::string& out, const ScheduleItem& item) {
    // Without a location, a category or a link, no wrapper span is written.
    if (item.location.empty() && item.category.empty() && item.link.empty()) return;
    Append(out, "<span class=\"item-details\">");
    if (!item.location.empty()) {
        Append(out, "<span class=\"location\">", words_->location, ": <bdi>");
        AppendEscaped(out, item.location);
        Append(out, "</bdi></span>");
    }
    if (!item.category.empty()) {
        // The colour class comes from the category's words, so the same category has the same
        // colour on every page. The visible label is for screen readers only.
        Append(out, "<span class=\"category category-", std::to_string(CategoryColour(item.category)),
               "\"><span class=\"visually-hidden\">", words_->category, ": </span><bdi>");
        AppendEscaped(out, item.category);
        Append(out, "</bdi></span>");
    }
    if (!item.link.empty()) {
        Append(out, "<a class=\"details\" href=\"");
        AppendEscaped(out, item.link);
        Append(out, "\">", words_->details, "</a>");
    }
    Append(out, "</span>");
}

void Html5Pages::AppendTimes(std::string& out, const ItemTimes& times) {
    // An all-day item shows only the word. An item without an end shows its start alone.
    if (times.allDay) return Append(out, words_->allDay);
    AppendTime(out, times.start.Split());
    if (!times.end) return;
    Append(out, " \u2013 ");
    AppendTime(out, times.end->Split());  // on the next day when it ends after midnight
}

void Html5Pages::AppendDayNavigation(std::string& out, DaywheelCore& core, DATE day) {
    const std::optional<DATE> previous = core.NeighbourPage(day, -1);
    const std::optional<DATE> next = core.NeighbourPage(day, 1);
    // The nav is left out only when neither neighbour exists. Otherwise each link appears on its
    // own.
    if (!previous && !next) return;
    Append(out, "<nav class=\"day-nav\" aria-label=\"", words_->pages, "\">\n<ul>\n");
    if (previous) {
        Append(out, "<li><a rel=\"prev\" href=\"");
        AppendPageLink(out, previous->Split().day);
        Append(out, "\">", words_->previous, ": <bdi>", locale_->FullDate(previous->DayNumber()), "</bdi></a></li>\n");
    }
    if (next) {
        Append(out, "<li><a rel=\"next\" href=\"");
        AppendPageLink(out, next->Split().day);
        Append(out, "\">", words_->next, ": <bdi>", locale_->FullDate(next->DayNumber()), "</bdi></a></li>\n");
    }
    Append(out, "</ul>\n</nav>\n");
}

void Html5Pages::AppendTime(std::string& out, const DateParts& time) {
    // Example: a secondsOfDay of 32700 gives 32700 / 3600 = 9 and 32700 / 60 % 60 = 5, so
    // "T09:05". Seconds are dropped from the datetime attribute.
    Append(out, "<time datetime=\"");
    AppendCivilDay(out, time.day, "-");
    out.push_back('T');
    AppendTwoDigits(out, static_cast<unsigned>(time.secondsOfDay / 3600));
    out.push_back(':');
    AppendTwoDigits(out, static_cast<unsigned>(time.secondsOfDay / 60 % 60));
    Append(out, "\">", locale_->TimeOfDay(time.secondsOfDay), "</time>");
}

void Html5Pages::AppendPageLink(std::string& out, std::chrono::year_month_day target) const {
    // Relies on linkPrefix_ having been rebuilt by DayPage or StartPage before the call.
    AppendPageFileName(out, linkPrefix_, target);  // the date and ".htm" need no escaping
}

void Html5Pages::AppendFooter(std::string& out, const CalendarSettings& settings) const {
    Append(out, "<footer class=\"site-footer\">\n");
    // Like the header: the user's HTML is written raw only when addBreaksAfter is set and the text
    // is non-empty; otherwise the page uses the format's footer words.
    if (settings.addBreaksAfter && !settings.postCalHTML.empty())
        Append(out, settings.postCalHTML, "\n");
    else
        Append(out, "<p>", words_->footer, "</p>\n");
    Append(out, "</footer>\n");
}

}  // namespace vell
