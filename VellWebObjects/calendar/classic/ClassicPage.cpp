/*
 * Writes one classic day page. It holds the leading user HTML with its breaks (only when
 * addBreaksBefore is set), the generator comment and the day table. It then adds the trailing user
 * HTML (only when addBreaksAfter is set).
 */
#include <algorithm>

#include "VellWebObjects/calendar/DaywheelCore.h"
#include "VellWebObjects/calendar/PageText.h"
#include "VellWebObjects/calendar/classic/ClassicPages.h"

namespace vell {

std::string ClassicPages::DayPage(DaywheelCore& model, DATE day) {
    const CalendarSettings& settings = model.settings;
    std::string page;
    page.reserve(largestPage_);  // the pages of a run are much alike in length
    if (settings.addBreaksBefore) Append(page, "<P>", settings.preCalHTML, "<BR CLEAR=LEFT><P>\r\n");
    Append(page, kGeneratorComment, "\r\n");
    AppendDayTable(page, model, day);
    if (settings.addBreaksAfter) Append(page, "\r\n<P><BR CLEAR=LEFT><BR CLEAR=LEFT>", settings.postCalHTML);
    // Kept after each page so that the next page's reserve fits it; the first page this object
    // writes reserves nothing.
    largestPage_ = std::max(largestPage_, page.size());
    return page;
}

}  // namespace vell
