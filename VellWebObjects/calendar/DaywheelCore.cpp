#include "VellWebObjects/calendar/DaywheelCore.h"

#include <algorithm>

#include "VellWebObjects/calendar/PageText.h"
#include "VellWebObjects/dates/DateOperations.h"
#include "errors/Int16.h"

namespace vell {

DaywheelCore::DaywheelCore() : collection(std::make_shared<SchedObjectColl>()) {}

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

void DaywheelCore::RebuildMonthIndex() { months_.RebuildMonthIndex(*collection, settings); }

}  // namespace vell
