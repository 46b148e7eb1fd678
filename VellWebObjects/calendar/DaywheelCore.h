// DaywheelCore: the state behind VellDaywheel and the model its page formats write from (month
// index, day index, file names, link graph), free of any component layer.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "VellWebObjects/calendar/CalendarSettings.h"
#include "VellWebObjects/calendar/DayPageFormat.h"
#include "VellWebObjects/calendar/DayIndex.h"
#include "VellWebObjects/calendar/MonthIndex.h"
#include "VellWebObjects/schedule/SchedObjectColl.h"

namespace vell {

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
    /// The file name of the day's page under the calendar's prefix (PageFileName.h).
    std::string PageFileName(DATE day) const;
    /// The items starting on the day, as positions in the collection, in collection order.
    std::span<const DayIndex::Entry> ItemsOn(DATE day) { return days_.ItemsOn(*collection, day.DayNumber()); }
    /// Whether a run writes the day's page: it has one (IsThereRefPage) and lies within the days a
    /// run visits (VisitedDays.h). The html5 links follow it; the classic pages keep IsThereRefPage.
    bool HasWrittenPage(DATE day);
    /// The first and last day numbers whose pages a run may write: the range, cut at the days a
    /// run visits. None for a single day, which links to no other page.
    struct DayNumbers {
        int32_t first;
        int32_t last;
    };
    std::optional<DayNumbers> WrittenDays() const;
    /// The first day after the day number that has items, written or not.
    std::optional<int32_t> NextDayWithItems(int32_t dayNumber) {
        return days_.NearestDayWithItems(*collection, dayNumber, 1);
    }
    /// The nearest day before (step -1) or after (step 1) day whose page a run writes.
    std::optional<DATE> NeighbourPage(DATE day, int step);
    /// The html5 start page (the format's StartPage). Throws error 5 for a format without one.
    std::string GetStartPage();

    /// The month list's rows of the month index, in index order, made by format once per index,
    /// prefix, locale and format.
    const std::vector<MonthListRow>& MonthListRows(DayPageFormat& format);

private:
    /// The writer of settings.pageFormat, made anew when the setting changes.
    DayPageFormat& Format();

    // What the month list rows were made for.
    struct MonthListKey {
        uint64_t generation = 0;
        std::string prefix;
        std::string locale;
        const std::type_info* format = nullptr;
        bool operator==(const MonthListKey&) const = default;
    };

    MonthIndex months_;
    DayIndex days_;
    std::unique_ptr<DayPageFormat> format_;  // made by the first page
    PageFormat formatMade_ = PageFormat::Classic;
    std::vector<MonthListRow> monthListRows_;
    MonthListKey monthListKey_;
};

}  // namespace vell
