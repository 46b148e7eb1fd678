// Html5Pages: the html5 page format's routines over the calendar's model (month index, day index,
// file names and link graph), with the locale's formatters and the month list kept between pages.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "VellWebObjects/calendar/html5/PageLocale.h"
#include "VellWebObjects/calendar/html5/Words.h"
#include "VellWebObjects/dates/Date.h"

namespace vell {

class DaywheelCore;
struct CalendarSettings;

class Html5Pages {
public:
    /// The whole page of the day. Throws error 5 when a colour setting is not a CSS colour.
    std::string GetHTML(DaywheelCore& core, DATE day);

    // Each Append* adds its part of the page to the end of out, in page order (Html5Page.cpp).
    void AppendHead(std::string& out, const CalendarSettings& settings, DATE day);
    void AppendHeader(std::string& out, const CalendarSettings& settings) const;
    void AppendItems(std::string& out, DaywheelCore& core, DATE day);
    void AppendDayNavigation(std::string& out, DaywheelCore& core, DATE day);
    void AppendFooter(std::string& out, const CalendarSettings& settings) const;

    // Month grid (Html5MonthGrid.cpp) and month list (Html5MonthList.cpp).
    void AppendMonthGrid(std::string& out, DaywheelCore& core, DATE day);
    void AppendMonthList(std::string& out, const DaywheelCore& core, DATE day);

private:
    /// The locale of the settings, made anew only when the locale or the week start changes.
    void UseLocale(const CalendarSettings& settings);
    /// The page file of the day as a relative URL.
    void AppendPageLink(std::string& out, std::chrono::year_month_day target) const;
    /// <time datetime="1999-03-10T09:05">9:05 AM</time>
    void AppendTime(std::string& out, const DateParts& time);
    void AppendWeekdayHeads(std::string& out) const;
    void AppendDayCell(std::string& out, DaywheelCore& core, std::chrono::year_month_day cell, int32_t cellNumber,
                       int32_t pageNumber);

    // The month list's entries, made once per month index, prefix and locale.
    struct MonthListRow {
        int32_t month;  // MonthKey of the entry
        std::string year;
        std::string link;  // the whole list item
    };
    const std::vector<MonthListRow>& MonthListRows(const DaywheelCore& core);

    std::unique_ptr<PageLocale> locale_;
    std::string localeTag_;
    int32_t firstDayOfWeek_ = -1;
    const Words* words_ = nullptr;
    std::string linkPrefix_;  // the file name prefix as a URL
    std::vector<MonthListRow> monthListRows_;
    uint64_t monthListGeneration_ = 0;
    std::string monthListPrefix_;
    size_t largestPage_ = 0;
};

}  // namespace vell
