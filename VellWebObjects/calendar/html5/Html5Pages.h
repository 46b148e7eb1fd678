// Html5Pages: the html5 page format's routines over the calendar's model (month index, day index,
// file names and link graph), with the locale's formatters kept between pages.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "VellWebObjects/calendar/DayPageFormat.h"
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

    // Each Append* adds its part of the page to the end of out, in page order (Html5Page.cpp).
    void AppendHead(std::string& out, const CalendarSettings& settings, DATE day);
    void AppendHeader(std::string& out, const CalendarSettings& settings) const;
    void AppendItems(std::string& out, DaywheelCore& core, DATE day);
    void AppendDayNavigation(std::string& out, DaywheelCore& core, DATE day);
    void AppendFooter(std::string& out, const CalendarSettings& settings) const;

    // Month grid (Html5MonthGrid.cpp) and month list (Html5MonthList.cpp).
    void AppendMonthGrid(std::string& out, DaywheelCore& core, DATE day);
    void AppendMonthList(std::string& out, DaywheelCore& core, DATE day);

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

    std::unique_ptr<PageLocale> locale_;
    std::string localeTag_;
    int32_t firstDayOfWeek_ = -1;
    const Words* words_ = nullptr;
    std::string linkPrefix_;  // the file name prefix as a URL
    size_t largestPage_ = 0;
};

}  // namespace vell
