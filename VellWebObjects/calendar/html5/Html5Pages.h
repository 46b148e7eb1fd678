// Html5Pages: the html5 page format's routines over the calendar's model (month index, day index,
// file names and link graph), with the locale's formatters kept between pages.
#pragma once

#include <chrono>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "VellWebObjects/calendar/DayIndex.h"
#include "VellWebObjects/calendar/DayPageFormat.h"
#include "VellWebObjects/schedule/ScheduleItem.h"
#include "VellWebObjects/calendar/ItemTimes.h"
#include "VellWebObjects/calendar/html5/PageLocale.h"
#include "VellWebObjects/calendar/html5/Words.h"
#include "VellWebObjects/dates/Date.h"

namespace vell {

class DaywheelCore;
struct CalendarSettings;

class Html5Pages final : public DayPageFormat {
public:
    /// The whole page of the day. Throws error 5 when a colour setting is not a CSS colour.
    std::string DayPage(DaywheelCore& core, DATE day) override;
    /// The entry's list item, linked under the month's name; grouped under the year in the locale.
    MonthListRow MakeMonthListRow(const DaywheelCore& core, DATE entry) override;
    /// The site's start page: the coming events from settings.upcomingFrom grouped by day, each
    /// under a link to its page, and the months (Html5StartPage.cpp).
    std::string StartPage(DaywheelCore& core) override;

    /// Which page the frame is for: a day's page or the start page.
    enum class PageKind { Day, Start };

    // Each Append* adds its part of the page to the end of out, in page order (Html5Page.cpp).
    /// The title is heading, a dash and the site title; the site title alone for an empty heading.
    void AppendHead(std::string& out, const CalendarSettings& settings, std::string_view heading);
    void AppendHeader(std::string& out, DaywheelCore& core, PageKind kind);
    void AppendItems(std::string& out, DaywheelCore& core, DATE day);
    void AppendDayNavigation(std::string& out, DaywheelCore& core, DATE day);
    void AppendFooter(std::string& out, const CalendarSettings& settings) const;

    // Month grid (Html5MonthGrid.cpp) and month list (Html5MonthList.cpp).
    void AppendMonthGrid(std::string& out, DaywheelCore& core, DATE day);
    /// The months other than day's; every month for the start page.
    void AppendMonthList(std::string& out, DaywheelCore& core, DATE day, PageKind kind = PageKind::Day);

    // The links every page offers (Html5SiteNav.cpp): the start page, today and the feed.
    void AppendFeedLink(std::string& out, const CalendarSettings& settings) const;
    void AppendSiteNav(std::string& out, DaywheelCore& core, PageKind kind);
    /// The start page's Today link: today's page or the next day with items, as of the run's day.
    void AppendTodayLink(std::string& out, DaywheelCore& core);
    /// The start page's inline script that keeps the coming events and the Today link current on later days.
    static void AppendTodayScript(std::string& out);

private:
    /// The locale of the settings, made anew only when the locale or the week start changes.
    void UseLocale(const CalendarSettings& settings);
    /// The page file of the day as a relative URL.
    void AppendPageLink(std::string& out, std::chrono::year_month_day target) const;
    /// An item's times: "All day", its start, or its start and end.
    void AppendTimes(std::string& out, const ItemTimes& times);
    /// The item's location, category and link, when it has any (a schedule's named columns).
    void AppendItemDetails(std::string& out, const ScheduleItem& item);
    /// <time datetime="1999-03-10T09:05">9:05 AM</time>
    void AppendTime(std::string& out, const DateParts& time);
    void AppendWeekdayHeads(std::string& out) const;
    /// The day's items (all of them from the first, or the first few) as rows of an items table:
    /// times, description and the "Add to calendar" link of each.
    void AppendItemRows(std::string& out, DaywheelCore& core, DATE day, std::span<const DayIndex::Entry> entries);
    /// The links to the nearest written days before and after the month of the grid.
    void AppendMonthNavigation(std::string& out, DaywheelCore& core, DATE firstOfMonth, DATE lastOfMonth);
    /// The site title setting, or the format's own title in the page's language.
    std::string_view SiteTitle(const CalendarSettings& settings) const;
    void AppendDayCell(std::string& out, DaywheelCore& core, std::chrono::year_month_day cell, int32_t cellNumber,
                       int32_t pageNumber);

    std::unique_ptr<PageLocale> locale_;
    std::string localeTag_;
    int32_t firstDayOfWeek_ = -1;
    const Words* words_ = nullptr;
    std::string linkPrefix_;  // the file name prefix as a URL
    size_t largestPage_ = 0;
    std::string eventText_;  // an item's "Add to calendar" event, made anew for each item
};

}  // namespace vell
