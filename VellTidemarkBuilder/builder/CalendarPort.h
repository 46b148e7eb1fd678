// CalendarPort: what the publishing run and the preview ask of a calendar object, so they run the
// same over the component interface or over the core object. The settings go in as one value.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "VellTidemarkBuilder/builder/PageHTML.h"
#include "VellWebObjects/calendar/CalendarSettings.h"
#include "VellWebObjects/dates/Date.h"
#include "VellWebObjects/schedule/LoadProblem.h"
#include "VellWebObjects/schedule/NamedValue.h"
#include "VellWebObjects/schedule/ScheduleItem.h"

namespace vell {

/// Every member throws AutomationError when the calendar object reports a failure.
class CalendarPort {
public:
    virtual ~CalendarPort() = default;
    /// Every setting at once, each checked by the calendar; the schedule file is read last.
    virtual void Configure(const CalendarSettings& settings) = 0;
    /// Throws the calendar's refusal of a value for the setting named (on a calendar made to ask).
    virtual void CheckSetting(std::string_view name, const NamedValue& value) = 0;

    virtual DATE GetFirstDateOnSpreadsheet() = 0;
    virtual DATE GetLastDateOnSpreadsheet() = 0;
    /// The items the calendar read from its schedule, in schedule order.
    virtual std::vector<ScheduleItem> ScheduleItems() = 0;
    /// The problems that ended its loads of the schedule (none when it read the whole file).
    virtual std::vector<LoadProblem> LoadProblems() = 0;
    virtual bool IsThereRefPage(DATE& dtShow) = 0;
    /// The file name the day's page is written under and linked by (calendar/PageFileName.h).
    virtual std::string PageFileName(DATE day) = 0;
    virtual PageHTML GetHTML(DATE& dtShow) = 0;
    /// The start page's file name (prefix + "index.html") and its text.
    virtual std::string StartPageFileName() = 0;
    virtual PageHTML GetStartPage() = 0;
    /// The name of the style sheet the html5 pages link to, and its generated text.
    virtual std::string StyleSheetFileName() = 0;
    virtual std::string StyleSheetText() = 0;
    /// The calendar feed of the items it read: the text of the file its pages offer.
    virtual std::string FeedText() = 0;
    /// The note for pages in a language the format has no words in; empty otherwise.
    virtual std::string WordsNote() = 0;
};

using CalendarFactory = std::function<std::unique_ptr<CalendarPort>()>;

}  // namespace vell
