// DayPageFormat: what a page format implements, and the one place a PageFormat value chooses it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "VellWebObjects/calendar/PageFormat.h"
#include "VellWebObjects/dates/Date.h"

namespace vell {

class DaywheelCore;

/// One row of a month list: the month index entry as the format lists it. The calendar keeps the
/// rows of its month index (DaywheelCore::MonthListRows), since every page of a run lists the same
/// months and formatting them is most of a page's cost.
struct MonthListRow {
    int32_t month;     // MonthKey of the entry
    std::string year;  // the heading the entry is grouped under
    std::string link;  // the entry's whole list item, in the format's markup
};

/// A page format writes a day page from the calendar's model: its settings and schedule, month
/// index, day index, page file names (PageFileName) and link graph (IsThereRefPage, NeighbourPage).
/// It may keep what it made for one page for the next (locale formatters, buffer sizes), but no
/// copy of the model.
class DayPageFormat {
public:
    virtual ~DayPageFormat() = default;

    /// The whole page of day (a day at midnight). Throws AutomationError when the page cannot be
    /// written: 6 past the 16-bit limits, 5 for a setting the format cannot take.
    virtual std::string DayPage(DaywheelCore& model, DATE day) = 0;

    /// The month list row of a month index entry, asked once per entry by DaywheelCore::MonthListRows.
    virtual MonthListRow MakeMonthListRow(const DaywheelCore& model, DATE entry) = 0;

    /// The site's start page: the coming events and the months. Formats without one throw error 5.
    virtual std::string StartPage(DaywheelCore& model);
};

/// Whether value names a page format; the setter refuses any other number.
bool IsPageFormat(PageFormat value) noexcept;

/// A new writer of the format; value must pass IsPageFormat.
std::unique_ptr<DayPageFormat> MakeDayPageFormat(PageFormat value);

}  // namespace vell
