// DaywheelCore: the state and page routines behind VellDaywheel, free of any component layer.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "VellWebObjects/calendar/CalendarSettings.h"
#include "VellWebObjects/calendar/DayIndex.h"
#include "VellWebObjects/calendar/MonthIndex.h"
#include "VellWebObjects/schedule/SchedObjectColl.h"

namespace vell {

class Html5Pages;

/// Every routine that counts in 16 bits throws AutomationError 6 "Overflow" when a count leaves
/// that range; the page is then abandoned and mbDirty stays as it was.
class DaywheelCore {
public:
    DaywheelCore();
    ~DaywheelCore();

    CalendarSettings settings;
    std::shared_ptr<SchedObjectColl> collection;
    DATE mdtFirstDate;
    DATE mdtLastDate;
    bool mbDirty = true;

    const MonthIndex& Months() const noexcept { return months_; }

    // Calendar object (DaywheelCore.cpp)
    bool IsThereRefPage(DATE dtShow);
    std::string GetHTML(DATE dtShow);
    void RebuildMonthIndex();
    /// The items starting on the day, as positions in the collection, in collection order.
    std::span<const DayIndex::Entry> ItemsOn(DATE day) { return days_.ItemsOn(*collection, day.DayNumber()); }
    /// The nearest day before (step -1) or after (step 1) day that has a page of its own.
    std::optional<DATE> NeighbourPage(DATE day, int step);

    // The page is written into one text: each Append* adds its fragment to the end of out, in
    // page order. The Get* forms return one fragment on its own.

    // Day page (DayPage.cpp)
    void AppendDayTable(std::string& out, DATE day);
    void AppendScheduleTable(std::string& out, DATE day);
    void AppendItemRows(std::string& out, DATE day);
    static void AppendItemCell(std::string& out, std::string_view text);
    std::string GetItemRowsHTML(DATE day);
    static std::string GetItemCellHTML(std::string_view text);

    // Month grid (MonthGrid.cpp)
    void AppendMonthColumn(std::string& out, DATE day);
    void AppendWeekRows(std::string& out, DATE day);
    void AppendDayCell(std::string& out, DATE cell, DATE day);
    std::string GetWeekRowsHTML(DATE day);
    std::string GetDayCellHTML(DATE cell, DATE day);

    // Month list (MonthList.cpp)
    void AppendMonthList(std::string& out, DATE day) const;
    void AppendMonthLink(std::string& out, DATE entry) const;
    std::string GetMonthListHTML(DATE day) const;
    std::string GetMonthLinkHTML(DATE entry) const;

private:
    // The month list's rows (year and link of each index entry), made once per index and prefix:
    // every page of a run lists the same months, and formatting them is most of a page's cost.
    struct MonthListRow {
        int32_t month;  // MonthKey of the entry
        std::string year;
        std::string link;
    };
    const std::vector<MonthListRow>& MonthListRows() const;

    MonthIndex months_;
    mutable std::vector<MonthListRow> monthListRows_;
    mutable uint64_t monthListGeneration_ = 0;
    mutable std::string monthListPrefix_;
    DayIndex days_;
    std::unique_ptr<Html5Pages> html5_;  // made by the first html5 page
    size_t largestPage_ = 0;             // reserved for the next page, so that it is written without regrowing
};

}  // namespace vell
