// HTMLBuilder: drives a calendar object to write the day page files of a run, or the preview file.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "VellTidemarkBuilder/builder/CalendarPort.h"
#include "VellTidemarkBuilder/builder/ProgressBar.h"
#include "VellTidemarkBuilder/builder/PublishPlan.h"
#include "VellTidemarkBuilder/builder/RunSettings.h"
#include "VellWebObjects/dates/Date.h"
#include "VellWebObjects/schedule/MessageBoxService.h"

namespace vell {

inline constexpr const char* kApplicationTitle = "Tidemark - HTML Calendar Builder";

/// What a builder needs from its surroundings. Tests fill it with fakes.
struct BuilderServices {
    CalendarFactory createCalendar;         // a fresh calendar object per call
    MessageBoxService* messages = nullptr;  // the builder's own messages (application title as caption)
    std::function<void()> processEvents;    // let pending window events be processed; may be empty
    /// How many problems the calendar library has reported so far (its messages about the schedule);
    /// may be empty when nobody counts them.
    std::function<int()> problemsReported;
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

/// What a calendar is set up for: a run writes the user's HTML around each page; the preview
/// leaves it out.
enum class CalendarPurpose { Generation, Preview };

/// Sets every run setting on a fresh calendar, the schedule file last: setting it reads the
/// schedule, after everything that says how to read and show it is in place.
void Configure(CalendarPort& calendar, const RunSettings& settings, CalendarPurpose purpose);

/// What one generation run did, for callers that report on it.
struct RunOutcome {
    bool completed = false;       // false: nothing was written (no output directory)
    int itemsLoaded = 0;          // the items the calendar read from the schedule
    int problems = 0;             // problems the calendar library reported while the run lasted
    bool heldBack = false;        // the schedule had problems and the run published nothing
    int16_t pagesWritten = 0;     // day pages of the run, default.htm not counted
    int16_t pagesUnchanged = 0;   // of those, pages whose file already held their bytes
    int filesRemoved = 0;         // files of an earlier run that this run no longer publishes
    bool feedKept = false;        // the schedule had problems: the earlier feed stayed in place
    int staleFilesKept = 0;       // the schedule had problems: files pruning would remove stayed in place
    std::vector<std::string> notes;  // about the output folder's manifest, as "PATH:LINE: problem",
                                     // and html5 pages in a language without the format's words
    bool stoppedAtCap = false;    // the range went on past the last day a run visits
    DATE firstDayNotVisited;      // with stoppedAtCap: the first day that got no page
    bool itemsBeyondCap = false;  // with stoppedAtCap: items the run loaded lie in the range from firstDayNotVisited on
    DATE firstItemBeyondCap;      // with itemsBeyondCap: the first day of such an item
    DATE lastScheduleDay;         // with itemsBeyondCap: the last day of such an item
    bool fallbackPage = false;    // no day of the range had a page: the one page is the preview day's
    std::string defaultPage;      // the path of default.htm, empty when none was written
    std::string feedFile;         // the path of the calendar feed, empty when none was written
    std::string styleSheetFile;   // the path of the html5 style sheet, empty when none was written
    std::string startPage;        // the path of the html5 start page (index.html), empty when none was written
};

/// What a run with schedule problems says of the files it did not prune: "2 stale files kept: the
/// schedule had problems".
std::string StaleKeptText(int files);

/// Lives for one operation over settings that outlive it: call RunGenerate, GenerateHTML or
/// RebuildFile, release it. Errors are not trapped: they reach the caller as AutomationError with
/// number and description.
class PublishSession;

class HTMLBuilder {
public:
    HTMLBuilder(BuilderServices services, const RunSettings& settings);

    ProgressBar* mctlProgressBar = nullptr;
    std::string msFileName;  // the preview file's full path

    /// Writes the preview file msFileName. Throws AutomationError 2000 "Temp file not specified!".
    void RebuildFile();
    /// Publishes every page of the run, default.htm, the html5 start page, the style sheet and the
    /// feed the settings ask for into the output directory as one step (see PublishSession): only changed files are
    /// written, and with pruning what an earlier run published and this one does not is removed.
    /// A schedule with problems publishes nothing unless the settings keep going; then the earlier
    /// feed stays. Not completed (with a message) when the output directory is empty. A prefix
    /// that PagePrefixProblem refuses raises 52 before anything is written.
    RunOutcome RunGenerate();
    /// RunGenerate for callers that only need to know whether the run went ahead.
    bool GenerateHTML() { return RunGenerate().completed; }

private:
    struct DayRange {
        DATE first;
        DATE last;
    };

    void PublishRun(CalendarPort& calendar, const std::vector<ScheduleItem>& items, bool partial);
    void WritePages(CalendarPort& calendar, PublishSession& session);
    DayRange RunRange(CalendarPort& calendar) const;
    void VisitRange(CalendarPort& calendar, DayRange range, PublishSession& session);
    void NoteItemsBeyondCap(const std::vector<ScheduleItem>& items);
    void WritePageFile(CalendarPort& calendar, DATE day, PublishSession& session);
    void PublishFeed(const std::vector<ScheduleItem>& items, bool partial, PublishSession& session);
    void PublishStartPage(CalendarPort& calendar, PublishSession& session);
    void StepProgress();
    void ProcessEvents() const;
    void SetProgressMax(int16_t value);
    int ProblemsReported() const;

    BuilderServices services_;
    const RunSettings& settings_;
    std::string directory_;  // the output directory with a trailing '/'
    RunDays runDays_;        // the days an earlier run's pages may be pruned from
    DATE rangeLast_;         // the last day of the range the run visits
    int16_t mnDayCount = 0;
    bool mbDefaultWritten = false;
    RunOutcome outcome_;
};

}  // namespace vell
