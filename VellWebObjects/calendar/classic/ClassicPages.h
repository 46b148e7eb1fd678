// ClassicPages: the classic page format, the original page layout byte for byte, written from the
// calendar's model. The Append* routines add their fragment to the end of out, in page order; the
// Get* forms return one fragment on its own.
#pragma once

#include <string>
#include <string_view>

#include "VellWebObjects/calendar/DayPageFormat.h"

namespace vell {

class ClassicPages final : public DayPageFormat {
public:
    /// Leading block, header, day table, trailing block; the user's HTML only with its breaks.
    std::string DayPage(DaywheelCore& model, DATE day) override;
    MonthListRow MakeMonthListRow(const DaywheelCore& model, DATE entry) override;

    // Day page (DayPage.cpp)
    void AppendDayTable(std::string& out, DaywheelCore& model, DATE day);
    void AppendScheduleTable(std::string& out, DaywheelCore& model, DATE day);
    void AppendItemRows(std::string& out, DaywheelCore& model, DATE day);
    static void AppendItemCell(std::string& out, std::string_view text);
    std::string GetItemRowsHTML(DaywheelCore& model, DATE day);
    static std::string GetItemCellHTML(std::string_view text);

    // Month grid (MonthGrid.cpp)
    void AppendMonthColumn(std::string& out, DaywheelCore& model, DATE day);
    void AppendWeekRows(std::string& out, DaywheelCore& model, DATE day);
    void AppendDayCell(std::string& out, DaywheelCore& model, DATE cell, DATE day);
    std::string GetWeekRowsHTML(DaywheelCore& model, DATE day);
    std::string GetDayCellHTML(DaywheelCore& model, DATE cell, DATE day);

    // Month list (MonthList.cpp)
    void AppendMonthList(std::string& out, DaywheelCore& model, DATE day);
    static void AppendMonthLink(std::string& out, const DaywheelCore& model, DATE entry);
    std::string GetMonthListHTML(DaywheelCore& model, DATE day);
    static std::string GetMonthLinkHTML(const DaywheelCore& model, DATE entry);

private:
    size_t largestPage_ = 0;  // reserved for the next page, so that it is written without regrowing
};

}  // namespace vell
