// VellDaywheel: the calendar object; holds a calendar's settings and schedule and writes day pages.
#pragma once

#include <memory>
#include <string>

#include "VellWebObjects/calendar/GenerateOptions.h"
#include "VellWebObjects/calendar/PageFormat.h"
#include "VellWebObjects/dates/Date.h"
#include "VellWebObjects/schedule/MessageBoxService.h"
#include "VellWebObjects/schedule/SchedObjectColl.h"
#include "VellWebObjects/schedule/ScheduleFormat.h"

namespace vell {

class VellDaywheel {
public:
    /// messages receives the schedule reader's notices; it must outlive the object.
    explicit VellDaywheel(MessageBoxService& messages);
    ~VellDaywheel();
    VellDaywheel(const VellDaywheel&) = delete;
    VellDaywheel& operator=(const VellDaywheel&) = delete;

    // Properties, setter before getter. Setters marked "dirty" make the next page rebuild the month index.
    void SetAddBreaksAfter(bool value);
    bool AddBreaksAfter() const;
    void SetAddBreaksBefore(bool value);
    bool AddBreaksBefore() const;
    void SetPostCalHTML(std::string value);
    const std::string& PostCalHTML() const;
    void SetPreCalHTML(std::string value);
    const std::string& PreCalHTML() const;
    DATE GetLastDateOnSpreadsheet() const;
    DATE GetFirstDateOnSpreadsheet() const;
    void SetGenerationType(DATE value);  // dirty
    DATE GenerationType() const;
    void SetGenerationEndDate(DATE value);  // dirty
    DATE GenerationEndDate() const;
    void SetGenerationStartDate(DATE value);  // dirty
    DATE GenerationStartDate() const;
    void SetGenerateAllDays(bool value);  // dirty
    bool GenerateAllDays() const;
    void SetHTMLPrefix(std::string value);  // dirty
    const std::string& HTMLPrefix() const;
    void SetHeadingTextColor(std::string value);  // dirty
    const std::string& HeadingTextColor() const;
    void SetBackgroundURL(std::string value);  // dirty
    const std::string& BackgroundURL() const;
    void SetBackGroundColor(std::string value);  // dirty
    const std::string& BackGroundColor() const;
    void SetHeadingBackgroundColor(std::string value);  // dirty
    const std::string& HeadingBackgroundColor() const;
    void SetCalColor(std::string value);  // dirty
    const std::string& CalColor() const;
    void SetShadeColor(std::string value);  // dirty
    const std::string& ShadeColor() const;
    void SetPageFormat(vell::PageFormat value);  // dirty
    vell::PageFormat PageFormat() const;
    /// A BCP 47 tag ("en-US", "de-DE"); one that cannot be read as a tag throws error 5.
    /// A tag LanguageTagFault refuses throws error 5 with the reason as its description.
    void SetLocale(std::string value);  // dirty
    const std::string& Locale() const;
    /// 0 takes the locale's first day of the week; 1..7 are Sunday..Saturday; others throw error 5.
    void SetFirstDayOfWeek(int32_t value);  // dirty
    int32_t FirstDayOfWeek() const;
    /// The style sheet file the html5 pages link to; empty means StyleSheetFileName()'s default.
    void SetStyleSheet(std::string value);  // dirty
    const std::string& StyleSheet() const;
    /// The style sheet name in effect: StyleSheet(), or the prefix followed by "tidemark.css".
    std::string StyleSheetFileName() const;
    /// Shown in every html5 page's title and default header; empty means "Calendar" in the page's language.
    void SetSiteTitle(std::string value);  // dirty
    const std::string& SiteTitle() const;
    /// How many coming days with items the html5 start page lists (at most 100 items): 1..366; others throw error 5.
    void SetUpcomingDays(int32_t value);  // dirty
    int32_t UpcomingDays() const;
    /// The day the start page's coming events and the pages' Today link start from: the run's day.
    /// The time of day is ignored; 0 (the default) starts from the first day with items.
    void SetUpcomingFrom(DATE value);  // dirty
    DATE UpcomingFrom() const;
    /// The calendar feed the html5 pages offer to subscribe to, a file beside them; empty: none.
    void SetFeedFileName(std::string value);  // dirty
    const std::string& FeedFileName() const;
    /// The site's public address ("https://example.org/club/"); the start page's subscribe link is
    /// absolute with it, and offered as webcal: too. Empty: links stay relative.
    void SetSiteUrl(std::string value);  // dirty
    const std::string& SiteUrl() const;
    /// The html5 start page's file name: HTMLPrefix() followed by "index.html".
    std::string StartPageFileName() const;
    /// The html5 start page. Throws error 5 for the classic format, which has none.
    std::string GetStartPage();
    /// The zone of the items' times ("Europe/Berlin"), as the feed's: an html5 item's "Add to
    /// calendar" event is in it. Empty (the default): floating local times.
    void SetTimeZone(std::string value);  // dirty
    const std::string& TimeZone() const;
    /// The html5 style sheet, with the colour properties in it, written once per run beside the pages.
    /// Throws error 5 when a colour property is not a CSS colour.
    std::string StyleSheetText() const;
    // How the schedule file is written; they take effect when SpreadsheetFileName is next set.
    void SetDateOrder(vell::DateOrder value);
    vell::DateOrder DateOrder() const;
    void SetFieldSeparator(vell::FieldSeparator value);
    vell::FieldSeparator FieldSeparator() const;
    void SetHeaderLine(bool value);
    bool HeaderLine() const;
    void SetSheetName(std::string value);
    const std::string& SheetName() const;
    /// Stores the name, marks dirty and appends the file's items (problems shown, never thrown).
    void SetSpreadsheetFileName(std::string value);
    const std::string& SpreadsheetFileName() const;
    /// The object's one collection, shared with the caller.
    std::shared_ptr<SchedObjectColl> ScheduleCollection() const;

    /// The page of the day of dtShow. Throws AutomationError 6 "Overflow" past the 16-bit limits.
    std::string GetHTML(const DATE& dtShow);
    /// The file name of the day's page: HTMLPrefix(), the day as yyyymmdd, ".htm".
    std::string PageFileName(const DATE& day) const;
    /// Whether the day dtShow has a page of its own.
    bool IsThereRefPage(const DATE& dtShow);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace vell
