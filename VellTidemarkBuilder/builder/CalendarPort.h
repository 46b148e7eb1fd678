// CalendarPort: the members of a calendar object that the generation driver calls, so the driver
// runs the same over the component interface or over the core object.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "VellTidemarkBuilder/builder/PageHTML.h"
#include "VellWebObjects/calendar/PageFormat.h"
#include "VellWebObjects/dates/Date.h"
#include "VellWebObjects/schedule/ScheduleFormat.h"
#include "VellWebObjects/schedule/ScheduleItem.h"

namespace vell {

/// Every member throws AutomationError when the calendar object reports a failure.
class CalendarPort {
public:
    virtual ~CalendarPort() = default;
    virtual void SetHTMLPrefix(const std::string& value) = 0;
    virtual void SetGenerationStartDate(DATE value) = 0;
    virtual void SetGenerationEndDate(DATE value) = 0;
    virtual void SetGenerateAllDays(bool value) = 0;
    virtual void SetGenerationType(DATE value) = 0;
    virtual void SetPreCalHTML(const std::string& value) = 0;
    virtual void SetPostCalHTML(const std::string& value) = 0;
    virtual void SetAddBreaksAfter(bool value) = 0;
    virtual void SetAddBreaksBefore(bool value) = 0;
    // How the schedule file is written; the driver sets only those that differ from the default.
    virtual void SetDateOrder(DateOrder value) = 0;
    virtual void SetFieldSeparator(FieldSeparator value) = 0;
    virtual void SetHeaderLine(bool value) = 0;
    // The page format; the driver sets them only for the html5 format.
    virtual void SetPageFormat(PageFormat value) = 0;
    virtual void SetLocale(const std::string& value) = 0;
    virtual void SetFirstDayOfWeek(int32_t value) = 0;
    virtual void SetSiteTitle(const std::string& value) = 0;
    // The html5 start page and the links of the html5 pages; the driver sets them only for the html5 format.
    virtual void SetUpcomingDays(int32_t value) = 0;
    virtual void SetUpcomingFrom(DATE value) = 0;
    virtual void SetFeedFileName(const std::string& value) = 0;
    virtual void SetSiteUrl(const std::string& value) = 0;
    /// The start page's file name (prefix + "index.html") and its text.
    virtual std::string StartPageFileName() = 0;
    virtual PageHTML GetStartPage() = 0;
    /// The zone of the items' times (the feed's), for the html5 pages' one-event files.
    virtual void SetTimeZone(const std::string& value) = 0;
    /// The name of the style sheet the html5 pages link to, and its generated text.
    virtual std::string StyleSheetFileName() = 0;
    virtual std::string StyleSheetText() = 0;
    virtual void SetSheetName(const std::string& value) = 0;
    virtual void SetSpreadsheetFileName(const std::string& value) = 0;
    virtual DATE GetFirstDateOnSpreadsheet() = 0;
    virtual DATE GetLastDateOnSpreadsheet() = 0;
    /// The items the calendar read from its schedule, in schedule order.
    virtual std::vector<ScheduleItem> ScheduleItems() = 0;
    virtual bool IsThereRefPage(DATE& dtShow) = 0;
    /// The file name the day's page is written under and linked by (calendar/PageFileName.h).
    virtual std::string PageFileName(DATE day) = 0;
    virtual PageHTML GetHTML(DATE& dtShow) = 0;
};

using CalendarFactory = std::function<std::unique_ptr<CalendarPort>()>;

}  // namespace vell
