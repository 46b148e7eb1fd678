// The links every html5 page offers in its header: the start page, today's page and the feed,
// with the small inline script that moves the Today link on when the page is read later.
#include <optional>
#include <vector>

#include "VellWebObjects/calendar/ComingDays.h"
#include "VellWebObjects/calendar/DaywheelCore.h"
#include "VellWebObjects/calendar/PageFileName.h"
#include "VellWebObjects/calendar/PageText.h"
#include "VellWebObjects/calendar/html5/Html5Pages.h"
#include "VellWebObjects/calendar/html5/HtmlText.h"
#include "VellWebObjects/calendar/html5/TodayScript.h"

namespace vell {
namespace {

/// yyyymmdd, the form the script compares and page file names carry.
void AppendDayNumber(std::string& out, int32_t dayNumber) {
    AppendDayDigits(out, DATE::FromDayNumber(dayNumber).Split().day);
}

/// The site address as the base of absolute links, ending in '/'.
std::string SiteBase(const CalendarSettings& settings) {
    std::string base = settings.siteUrl;
    if (!base.empty() && base.back() != '/') base.push_back('/');
    return base;
}

/// The feed's address: absolute on the start page when the site address is known (it is the link
/// people copy into their calendar programs), otherwise relative to the page.
std::string FeedAddress(const CalendarSettings& settings, Html5Pages::PageKind kind) {
    std::string address = kind == Html5Pages::PageKind::Start ? SiteBase(settings) : std::string();
    AppendUrlPath(address, settings.feedFileName);
    return address;
}

/// The same address under webcal:, which calendar programs open as a subscription; none for an
/// address that is not http or https.
std::optional<std::string> WebcalAddress(const std::string& address) {
    for (const std::string_view scheme : {"https://", "http://"})
        if (address.starts_with(scheme)) return "webcal://" + address.substr(scheme.size());
    return std::nullopt;
}

}  // namespace

void Html5Pages::AppendFeedLink(std::string& out, const CalendarSettings& settings) const {
    if (settings.feedFileName.empty()) return;
    Append(out, "<link rel=\"alternate\" type=\"text/calendar\" href=\"");
    AppendUrlPath(out, settings.feedFileName);
    Append(out, "\" title=\"");
    AppendEscaped(out, SiteTitle(settings));
    Append(out, "\">\n");
}

void Html5Pages::AppendSiteNav(std::string& out, DaywheelCore& core, PageKind kind) {
    const CalendarSettings& settings = core.settings;
    std::string startPage;
    AppendUrlPath(startPage, StartPageFileName(settings.htmlPrefix));
    std::string links;
    if (kind == PageKind::Day) {
        // Today goes through the start page, whose script knows the coming days: a day page stays
        // the same from one day to the next, so a later run leaves it untouched.
        Append(links, "<li><a href=\"", startPage, "\">", words_->startPage, "</a></li>\n<li><a href=\"", startPage,
               "#today\">", words_->today, "</a></li>\n");
    } else {
        AppendTodayLink(links, core);
    }
    if (!settings.feedFileName.empty()) {
        const std::string feed = FeedAddress(settings, kind);
        Append(links, "<li><a href=\"");
        AppendEscaped(links, feed);
        Append(links, "\" type=\"text/calendar\">", words_->subscribe, "</a>");
        if (const std::optional<std::string> webcal = kind == PageKind::Start ? WebcalAddress(feed) : std::nullopt) {
            Append(links, " (<a href=\"");
            AppendEscaped(links, *webcal);
            Append(links, "\">webcal</a>)");
        }
        Append(links, "</li>\n");
    }
    if (links.empty()) return;
    Append(out, "<nav class=\"site-nav\" aria-label=\"");
    AppendEscaped(out, SiteTitle(settings));
    Append(out, "\">\n<ul>\n", links, "</ul>\n</nav>\n");
}

void Html5Pages::AppendTodayLink(std::string& out, DaywheelCore& core) {
    // Today as of the run's day; the script moves it on when the page is read on a later day.
    const CalendarSettings& settings = core.settings;
    const std::vector<ComingDay> coming = ComingDays(core);
    const std::optional<DaywheelCore::DayNumbers> written = core.WrittenDays();
    const bool everyDay = settings.generateAllDays && written;
    const int32_t runDay = settings.upcomingFrom.DayNumber();
    std::optional<int32_t> today;
    if (everyDay && written->first <= runDay && runDay <= written->last) today = runDay;
    else if (!coming.empty()) today = coming.front().day;
    if (!today) return;
    Append(out, "<li><a id=\"today-link\" href=\"");
    AppendPageLink(out, DATE::FromDayNumber(*today).Split().day);
    Append(out, "\" data-prefix=\"", linkPrefix_, "\" data-days=\"");
    for (const ComingDay& day : coming) {
        if (&day != &coming.front()) out.push_back(' ');
        AppendDayNumber(out, day.day);
    }
    if (everyDay) {
        Append(out, "\" data-every-day=\"");
        AppendDayNumber(out, written->first);
        out.push_back(' ');
        AppendDayNumber(out, written->last);
    }
    Append(out, "\">", words_->today, "</a></li>\n");
}

void Html5Pages::AppendTodayScript(std::string& out) { Append(out, "<script>\n", kTodayScript, "</script>\n"); }

}  // namespace vell
