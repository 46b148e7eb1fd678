// PublishRun: one run that publishes a schedule's site into the output folder.
#pragma once

#include <cstdint>
#include <vector>

#include "VellTidemarkBuilder/builder/BuilderServices.h"
#include "VellTidemarkBuilder/builder/ProgressBar.h"
#include "VellTidemarkBuilder/builder/PublishPlan.h"
#include "VellTidemarkBuilder/builder/RunOutcome.h"
#include "VellTidemarkBuilder/builder/RunSettings.h"

namespace vell {

class PublishSession;

/// Lives for one run over settings and services that outlive it. Errors are not trapped: they
/// reach the caller as AutomationError with number and description.
class PublishRun {
public:
    /// progress may be null.
    PublishRun(const BuilderServices& services, const RunSettings& settings, ProgressBar* progress);

    /// Publishes every page of the run, default.htm, the html5 start page, the style sheet and the
    /// feed the settings ask for into the output directory as one step (see PublishSession): only
    /// changed files are written, and after a complete load, with pruning, what an earlier run
    /// published and this one does not is removed. A schedule with problems publishes nothing unless
    /// the settings keep going; then the earlier feed stays. Not completed (with a message) when the
    /// output directory is empty. A prefix that PagePrefixProblem refuses raises 52, and a day of
    /// the run with more items than the format's page holds raises 6 "Overflow", before anything
    /// is written. A run that fails part way leaves every file it has not reached as it was.
    RunOutcome Run();

private:
    struct DayRange {
        DATE first;
        DATE last;
    };

    void Publish(CalendarPort& calendar, const std::vector<ScheduleItem>& items, bool partial);
    void WritePages(CalendarPort& calendar, PublishSession& session);
    DayRange RunRange(CalendarPort& calendar) const;
    void RefuseOverfullDays(const std::vector<ScheduleItem>& items) const;
    void VisitRange(CalendarPort& calendar, PublishSession& session);
    void NoteItemsBeyondCap(const std::vector<ScheduleItem>& items);
    void WritePageFile(CalendarPort& calendar, DATE day, PublishSession& session);
    void PublishFeed(CalendarPort& calendar, bool partial, PublishSession& session);
    void PublishStartPage(CalendarPort& calendar, PublishSession& session);
    void StepProgress();
    void ProcessEvents() const;
    void SetProgressMax(int16_t value);

    const BuilderServices& services_;
    const RunSettings& settings_;
    ProgressBar* progress_;
    std::string directory_;  // the output directory with a trailing '/'
    DayRange range_;         // the days the run visits, before the day limit (a single day for SINGLE_DAY)
    RunDays runDays_;        // the days an earlier run's pages may be pruned from
    DATE rangeLast_;         // the last day of the range the run visits
    int16_t mnDayCount = 0;
    bool mbDefaultWritten = false;
    RunOutcome outcome_;
};

}  // namespace vell
