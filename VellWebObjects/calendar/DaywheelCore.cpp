#include "VellWebObjects/calendar/DaywheelCore.h"

#include <algorithm>

#include "VellWebObjects/calendar/PageText.h"
#include "VellWebObjects/calendar/html5/Html5Pages.h"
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
    if (settings.pageFormat == PageFormat::Html5) {
        if (!html5_) html5_ = std::make_unique<Html5Pages>();
        std::string page = html5_->GetHTML(*this, DateOnly(dtShow));
        mbDirty = false;
        return page;
    }
    // Leading block, header, day table, trailing block; the user's HTML only with its breaks.
    std::string page;
    page.reserve(largestPage_);  // the pages of a run are much alike in length
    if (settings.addBreaksBefore) Append(page, "<P>", settings.preCalHTML, "<BR CLEAR=LEFT><P>\r\n");
    Append(page, kGeneratorComment, "\r\n");
    AppendDayTable(page, DateOnly(dtShow));
    if (settings.addBreaksAfter) Append(page, "\r\n<P><BR CLEAR=LEFT><BR CLEAR=LEFT>", settings.postCalHTML);
    mbDirty = false;  // only once the whole page is built
    largestPage_ = std::max(largestPage_, page.size());
    return page;
}

std::optional<DATE> DaywheelCore::NeighbourPage(DATE day, int step) {
    if (settings.IsGenerationType(SINGLE_DAY)) return std::nullopt;
    std::optional<DATE> candidate = AddDays(day, step);
    if (!settings.generateAllDays) {
        // Days without items have no page: the nearest day with items is the only candidate, and
        // when the range leaves it out, it leaves out every day beyond it too.
        const std::optional<int32_t> nearest = days_.NearestDayWithItems(*collection, day.DayNumber(), step);
        candidate = nearest ? std::optional(DATE::FromDayNumber(*nearest)) : std::nullopt;
    }
    if (candidate && IsThereRefPage(*candidate)) return candidate;
    return std::nullopt;
}

void DaywheelCore::RebuildMonthIndex() { months_.RebuildMonthIndex(*collection, settings); }

}  // namespace vell
