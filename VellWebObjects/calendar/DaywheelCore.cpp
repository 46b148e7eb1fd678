#include "VellWebObjects/calendar/DaywheelCore.h"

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
    const std::string dayTable = GetDayTableHTML(DateOnly(dtShow));
    // Leading block, header, day table, trailing block; the user's HTML only with its breaks.
    std::string page;
    page.reserve(dayTable.size() + settings.preCalHTML.size() + settings.postCalHTML.size() + 160);
    if (settings.addBreaksBefore) {
        page += "<P>";
        page += settings.preCalHTML;
        page += "<BR CLEAR=LEFT><P>";
        page += "\r\n";
    }
    page += kGeneratorComment;
    page += "\r\n";
    page += dayTable;
    if (settings.addBreaksAfter) {
        page += "\r\n";
        page += "<P><BR CLEAR=LEFT><BR CLEAR=LEFT>";
        page += settings.postCalHTML;
    }
    mbDirty = false;  // only once the whole page is built
    return page;
}

void DaywheelCore::RebuildMonthIndex() { months_.RebuildMonthIndex(*collection, settings); }

}  // namespace vell
