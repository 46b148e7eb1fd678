// HTMLBuilder: drives a calendar object to write the day page files of a run, or the preview file.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "VellTidemarkBuilder/builder/CalendarPort.h"
#include "VellTidemarkBuilder/builder/ProgressBar.h"
#include "VellWebObjects/dates/Date.h"
#include "VellWebObjects/schedule/MessageBoxService.h"
#include "VellWebObjects/schedule/ScheduleFormat.h"

namespace vell {

inline constexpr const char* kApplicationTitle = "Tidemark - HTML Calendar Builder";

/// What a builder needs from its surroundings. Tests fill it with fakes.
struct BuilderServices {
    CalendarFactory createCalendar;         // a fresh calendar object per call
    MessageBoxService* messages = nullptr;  // the builder's own messages (application title as caption)
    std::function<void()> processEvents;    // let pending window events be processed; may be empty
};

/// Calendar objects created by class identity through the component layer, messages and
/// event processing through the platform's services.
BuilderServices ComponentBuilderServices();
/// Calendar objects of the core library directly (no component layer); messages through the
/// platform's message-box service.
BuilderServices CoreBuilderServices();
/// The services of the programs: one of the two above, chosen once when the project is configured
/// (TIDEMARK_CALENDAR_SERVICES).
BuilderServices DefaultBuilderServices();

/// What the last GenerateHTML did, for callers that report on a run (the command line).
struct RunSummary {
    int16_t pagesWritten = 0;     // day pages, default.htm not counted
    bool stoppedAtCap = false;    // the range went on past the 5000th visited day
    DATE firstDayNotVisited;      // with stoppedAtCap: the first day that got no page
    std::string defaultPage;      // the path of default.htm, empty when none was written
    std::string feedFile;         // the path of the calendar feed, empty when none was written
    bool itemsBeyondCap = false;  // with stoppedAtCap: the schedule has items from firstDayNotVisited on
    DATE lastScheduleDay;         // with itemsBeyondCap: the schedule's last day
    bool fallbackPage = false;    // no day of the range had a page: the one page is the preview day's
};

/// Lives for one operation: set the public values, call GenerateHTML or RebuildFile, release it.
/// Errors are not trapped: they reach the caller as AutomationError with number and description.
class HTMLBuilder {
public:
    explicit HTMLBuilder(BuilderServices services);

    // Settings of the run, plain stored values (no side effects, nothing validated).
    ProgressBar* mctlProgressBar = nullptr;
    bool mbGenerateAllDays = false;
    int16_t mnGenerateOption = 0;
    DATE mdtEndDate;
    DATE mdtStartDate;
    std::string msSpreadsheetFile;
    std::string msPostInclude;
    std::string msPreInclude;
    std::string msOutputPrefix;
    std::string msOutputDir;         // with or without a trailing '/'
    DATE mdtShow;                    // today at 00:00 after creation
    std::string msFileName;          // the preview file's full path
    bool mbWriteFeed = false;        // GenerateHTML also writes the calendar feed (FeedFileName) beside the pages
    std::string msTimeZone;          // the feed's zone ("Europe/Berlin"); empty for floating local times
    ScheduleFormat mScheduleFormat;  // how msSpreadsheetFile is written

    /// Writes the preview file msFileName. Throws AutomationError 2000 "Temp file not specified!".
    void RebuildFile();
    /// Writes every page of the run and default.htm; false (with a message) when msOutputDir is empty.
    /// A prefix that IsValidPagePrefix refuses raises 52 before anything is written.
    bool GenerateHTML();

    const RunSummary& LastRun() const noexcept { return lastRun_; }

private:
    struct DayRange {
        DATE first;
        DATE last;
    };

    void WritePages(const std::string& directory);
    void ConfigureForRun(CalendarPort& calendar) const;
    DayRange RunRange(CalendarPort& calendar) const;
    void VisitRange(CalendarPort& calendar, DayRange range, const std::string& directory);
    void WritePageFile(CalendarPort& calendar, DATE day, const std::string& directory);
    void StepProgress();
    void ProcessEvents() const;
    void SetProgressMax(int16_t value);

    BuilderServices services_;
    std::string msHTML;
    int16_t mnDayCount = 0;
    bool mbDefaultWritten = false;
    RunSummary lastRun_;
};

}  // namespace vell
