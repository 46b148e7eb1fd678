#include "VellWebObjects/calendar/DaywheelCore.h"

#include <algorithm>
#include <climits>

#include "VellWebObjects/calendar/PageFileName.h"
#include "VellWebObjects/calendar/VisitedDays.h"
#include "VellWebObjects/dates/DateOperations.h"
#include "errors/Int16.h"

namespace vell {

DaywheelCore::DaywheelCore() : collection(std::make_shared<SchedObjectColl>()) {}
DaywheelCore::~DaywheelCore() = default;

bool DaywheelCore::IsThereRefPage(DATE dtShow) {
    if (settings.IsGenerationType(SINGLE_DAY)) return false;
    if (settings.IsGenerationType(SPREADSHEET_RANGE) && (dtShow < mdtFirstDate || dtShow > mdtLastDate)) return false;
    if (settings.IsGenerationType(USER_RANGE) &&
        (dtShow < settings.generationStartDate || dtShow > settings.generationEndDate))
        return false;
    if (settings.generateAllDays) return true;
    // The count is read into 16 bits. With exactly 32,767 items a scan would only overflow its own
    // counter after the last item, so a day without items simply answers False.
    if (ToInt16(collection->Count()) < 1) return false;
    return days_.HasItemsOn(*collection, dtShow.DayNumber());
}

std::string DaywheelCore::GetHTML(DATE dtShow) {
    if (mbDirty) RebuildMonthIndex();
    std::string page = Format().DayPage(*this, DateOnly(dtShow));
    mbDirty = false;  // only once the whole page is built
    return page;
}

std::string DaywheelCore::GetStartPage() {
    if (mbDirty) RebuildMonthIndex();
    std::string page = Format().StartPage(*this);
    mbDirty = false;
    return page;
}

DayPageFormat& DaywheelCore::Format() {
    if (!format_ || formatMade_ != settings.pageFormat) {
        format_ = MakeDayPageFormat(settings.pageFormat);
        formatMade_ = settings.pageFormat;
    }
    return *format_;
}

std::string DaywheelCore::PageFileName(DATE day) const { return vell::PageFileName(settings.htmlPrefix, day); }

std::optional<DATE> DaywheelCore::NeighbourPage(DATE day, int step) {
    if (settings.IsGenerationType(SINGLE_DAY)) return std::nullopt;
    std::optional<DATE> candidate = AddDays(day, step);
    if (!settings.generateAllDays) {
        // Days without items have no page: the nearest day with items is the only candidate, and
        // when the range leaves it out, it leaves out every day beyond it too.
        const std::optional<int32_t> nearest = days_.NearestDayWithItems(*collection, day.DayNumber(), step);
        candidate = nearest ? std::optional(DATE::FromDayNumber(*nearest)) : std::nullopt;
    }
    if (candidate && HasWrittenPage(*candidate)) return candidate;
    return std::nullopt;
}

bool DaywheelCore::HasWrittenPage(DATE day) {
    if (!IsThereRefPage(day)) return false;
    const std::optional<DayNumbers> written = WrittenDays();
    return !written || day.DayNumber() <= written->last;
}

std::optional<DaywheelCore::DayNumbers> DaywheelCore::WrittenDays() const {
    if (settings.IsGenerationType(SINGLE_DAY)) return std::nullopt;
    const bool user = settings.IsGenerationType(USER_RANGE);
    if (!user && !settings.IsGenerationType(SPREADSHEET_RANGE)) return DayNumbers{INT32_MIN / 2, INT32_MAX / 2};
    const DATE first = user ? settings.generationStartDate : mdtFirstDate;
    const DATE last = user ? settings.generationEndDate : mdtLastDate;
    const DATE visitedFirst = FirstVisitedDay(user ? USER_RANGE : SPREADSHEET_RANGE, settings.generateAllDays,
                                              settings.generationStartDate, mdtFirstDate);
    return DayNumbers{first.DayNumber(), std::min(last.DayNumber(), LastVisitedDay(visitedFirst).DayNumber())};
}

void DaywheelCore::RebuildMonthIndex() { months_.RebuildMonthIndex(*collection, settings); }

const std::vector<MonthListRow>& DaywheelCore::MonthListRows(DayPageFormat& format) {
    MonthListKey key{months_.Generation(), settings.htmlPrefix, settings.locale, &typeid(format)};
    if (key == monthListKey_) return monthListRows_;
    std::vector<MonthListRow> rows;  // made aside, so that a failing format leaves no half list
    rows.reserve(months_.MonthPages().size());
    for (const DATE entry : months_.MonthPages()) rows.push_back(format.MakeMonthListRow(*this, entry));
    monthListRows_ = std::move(rows);
    monthListKey_ = std::move(key);
    return monthListRows_;
}

}  // namespace vell
