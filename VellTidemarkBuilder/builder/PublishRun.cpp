// The publishing run: configure one calendar object, work out the range of days, write a page
// for each day that gets one (the first also as default.htm), and advance the progress bar.
#include "VellTidemarkBuilder/builder/PublishRun.h"

#include <algorithm>
#include <climits>
#include <ctime>
#include <limits>
#include <map>
#include <utility>

#include "VellTidemarkBuilder/builder/AtomicSite.h"
#include "VellTidemarkBuilder/builder/ConfigureCalendar.h"
#include "VellTidemarkBuilder/builder/FileErrors.h"
#include "VellWebObjects/calendar/PageFileName.h"
#include "VellTidemarkBuilder/builder/PagePrefix.h"
#include "VellTidemarkBuilder/builder/PublishSession.h"
#include "VellWebObjects/calendar/GenerateOptions.h"
#include "VellWebObjects/calendar/VisitedDays.h"
#include "VellWebObjects/dates/DateOperations.h"
#include "VellWebObjects/schedule/ScheduleCheck.h"

namespace vell {
namespace {

constexpr const char* kNoOutputDirMessage =
    "Please go to PROPERTIES menu and select an output directory prior to generating HTML.";

/// Only '/' separates directories here; a trailing '\' is an ordinary character of the name.
std::string DirectoryWithSeparator(const std::string& dir) {
    if (!dir.empty() && dir.back() == '/') return dir;
    return dir + '/';
}

/// The progress maximum for a range; ranges whose ends lie more than 32,767 days apart do not
/// fit the 16-bit count and are capped, harmlessly, since a run visits at most 5000 days.
int16_t DayCountOf(DATE first, DATE last) {
    const int32_t days = std::max(DaysBetween(first, last), 1);
    return static_cast<int16_t>(std::min<int32_t>(days, std::numeric_limits<int16_t>::max()));
}

}  // namespace

PublishRun::PublishRun(const BuilderServices& services, const RunSettings& settings, ProgressBar* progress)
    : services_(services), settings_(settings), progress_(progress) {}

RunOutcome PublishRun::Run() {
    mbDefaultWritten = false;
    outcome_ = RunOutcome{};
    if (settings_.msOutputDir.empty()) {
        if (services_.messages) services_.messages->ShowMessage(kNoOutputDirMessage, kApplicationTitle);
        return outcome_;
    }
    // The windows and the command line refuse such a prefix first; this guards other callers,
    // before anything in the folder is touched.
    if (const std::optional<std::string> problem = PagePrefixProblem(settings_.msPrefix)) throw BadFileNameError(*problem);
    SetProgressMax(100);
    if (progress_) progress_->SetValue(0);
    directory_ = DirectoryWithSeparator(settings_.msOutputDir);
    std::unique_ptr<CalendarPort> calendar = services_.createCalendar();
    Configure(*calendar, settings_, CalendarPurpose::Generation);
    // Everything below is made from what this one read of the schedule gave.
    const std::vector<ScheduleItem> items = calendar->ScheduleItems();
    outcome_.itemsLoaded = static_cast<int>(items.size());
    outcome_.loadProblems = calendar->LoadProblems();
    outcome_.problems = static_cast<int>(outcome_.loadProblems.size());
    const bool partial = outcome_.problems > 0 || items.empty();
    outcome_.completed = true;
    if (partial && !settings_.publishing.keepGoing) {
        outcome_.heldBack = true;
        return outcome_;
    }
    range_ = settings_.mnGenerateOption == SINGLE_DAY ? DayRange{settings_.mdtSelected, settings_.mdtSelected}
                                                      : RunRange(*calendar);
    RefuseOverfullDays(items);
    Publish(*calendar, items, partial);
    return outcome_;
}

// From the items the run loaded, as the check counts them: a page that fails part way through the
// run would leave the site half old, half new.
void PublishRun::RefuseOverfullDays(const std::vector<ScheduleItem>& items) const {
    const int32_t most = TraitsOf(settings_.pageFormat.format).mostItemsOnADay;
    if (most == 0) return;
    std::map<DATE, int> itemsOnDay;
    for (const ScheduleItem& item : items) ++itemsOnDay[DateOnly(item.start)];
    const DATE selected = DateOnly(settings_.mdtSelected);
    const DATE first = DateOnly(range_.first);
    // A range's days with items get pages; with none, the one page is the selected day's.
    const DATE last = std::max(first, std::min(DateOnly(range_.last), LastVisitedDay(first)));
    const bool rangeHasPages = settings_.mbGenerateAllDays ||
                               itemsOnDay.lower_bound(first) != itemsOnDay.upper_bound(last);
    for (const auto& [day, count] : itemsOnDay) {
        if (count <= most) continue;
        const bool inRange = settings_.mnGenerateOption != SINGLE_DAY && day >= first && day <= last;
        const bool selectedPage = day == selected && (settings_.mnGenerateOption == SINGLE_DAY || !rangeHasPages);
        if (inRange || selectedPage) throw AutomationError::Overflow();
    }
}

void PublishRun::Publish(CalendarPort& calendar, const std::vector<ScheduleItem>& items, bool partial) {
    const PublishChoices& choices = settings_.publishing;
    std::optional<AtomicSite> site;
    if (choices.atomic) site.emplace(settings_.msOutputDir, choices.waitForLock);
    PublishSession session(site ? site->CopyFolder() : directory_, {settings_.msPrefix, choices.force, choices.PrunesFor(settings_.pageFormat.format),
                                        !partial, choices.waitForLock,
                                        choices.sync ? Durability::SyncFileSystem : Durability::None});
    if (const std::optional<std::string> sheet = settings_.pageFormat.StyleSheetBytes(calendar)) {
        const PlannedFile file{calendar.StyleSheetFileName(), OutputKind::StyleSheet, {}};
        session.Add(file, *sheet);
        outcome_.styleSheetFile = directory_ + file.name;
    }
    WritePages(calendar, session);
    if (outcome_.stoppedAtCap) NoteItemsBeyondCap(items);
    PublishFeed(calendar, partial, session);
    PublishStartPage(calendar, session);
    const PublishCounts counts = session.Commit(runDays_);
    if (site) site->Switch();
    outcome_.filesRemoved = counts.removed;
    outcome_.staleFilesKept = counts.staleKept;
    outcome_.notes = session.Notes();
    if (std::string note = calendar.WordsNote(); !note.empty()) outcome_.notes.push_back(std::move(note));
}

void PublishRun::PublishFeed(CalendarPort& calendar, bool partial, PublishSession& session) {
    if (!settings_.mbWriteFeed) return;
    const PlannedFile feed{FeedFileName(settings_.msPrefix), OutputKind::Feed, {}};
    outcome_.feedFile = directory_ + feed.name;
    // Subscribers' calendars delete what a feed no longer holds: a schedule with problems never
    // shrinks the feed they have.
    if (partial && session.Keep(feed)) {
        outcome_.feedKept = true;
        return;
    }
    // Stamped with the schedule's save time: a run over an unchanged schedule leaves the file alone.
    session.Add(feed, calendar.FeedText());
}

void PublishRun::PublishStartPage(CalendarPort& calendar, PublishSession& session) {
    if (!TraitsOf(settings_.pageFormat.format).writesStartPage) return;
    const PlannedFile file{calendar.StartPageFileName(), OutputKind::StartPage, {}};
    const PageHTML page = calendar.GetStartPage();
    session.Add(file, page.view());
    outcome_.startPage = directory_ + file.name;
}

void PublishRun::WritePages(CalendarPort& calendar, PublishSession& session) {
    if (settings_.mnGenerateOption == SINGLE_DAY) {
        mnDayCount = 1;
        SetProgressMax(1);
        runDays_ = {DateOnly(settings_.mdtSelected), DateOnly(settings_.mdtSelected)};
        WritePageFile(calendar, settings_.mdtSelected, session);
        return;
    }
    // A spreadsheet range is the whole schedule: a page of an earlier run of it that this run does
    // not write is stale wherever it lies. A user range keeps what lies outside it.
    runDays_ = settings_.mnGenerateOption == SPREADSHEET_RANGE ? RunDays{DATE::FromDayNumber(INT32_MIN / 2),
                                                                         DATE::FromDayNumber(INT32_MAX / 2)}
                                                               : RunDays{DateOnly(range_.first), DateOnly(range_.last)};
    VisitRange(calendar, session);
    if (outcome_.pagesWritten == 0) {
        // No day of the range got a page: the run still leaves one page and default.htm.
        mnDayCount = 1;
        SetProgressMax(1);
        WritePageFile(calendar, settings_.mdtSelected, session);
        outcome_.fallbackPage = true;
    }
}

PublishRun::DayRange PublishRun::RunRange(CalendarPort& calendar) const {
    DayRange range{settings_.mdtSelected, settings_.mdtSelected};
    if (settings_.mnGenerateOption == SPREADSHEET_RANGE) {
        range = {calendar.GetFirstDateOnSpreadsheet(), calendar.GetLastDateOnSpreadsheet()};
    } else if (settings_.mnGenerateOption == USER_RANGE) {
        if (settings_.mbGenerateAllDays) return {settings_.mdtStartDate, settings_.mdtEndDate};
        // Compared by day, as the calendar object receives them: a start that still carries the
        // time of day of the window's load would otherwise lie after a last schedule day at 00:00.
        const DATE end = DateOnly(settings_.mdtEndDate);
        const DATE firstScheduled = calendar.GetFirstDateOnSpreadsheet();
        const DATE lastScheduled = calendar.GetLastDateOnSpreadsheet();
        // The calendar's links follow the same rule (VisitedDays.h).
        range.first = FirstVisitedDay(USER_RANGE, false, settings_.mdtStartDate, firstScheduled);
        range.last = end < lastScheduled ? end : lastScheduled;
        if (range.first > range.last) range = {settings_.mdtSelected, settings_.mdtSelected};
    }
    return range;
}

void PublishRun::VisitRange(CalendarPort& calendar, PublishSession& session) {
    const DayRange& range = range_;
    DATE day = DateOnly(range.first);
    // One less than the days visited for a range of two or more; StepProgress caps Value at it.
    mnDayCount = DayCountOf(range.first, range.last);
    SetProgressMax(mnDayCount);
    for (int visited = 0; visited < kRunDayLimit; ++visited) {
        if (settings_.mbGenerateAllDays || calendar.IsThereRefPage(day)) {
            WritePageFile(calendar, day, session);
        } else {
            StepProgress();
        }
        day = AddDays(day, 1);
        if (day > range.last) return;
    }
    outcome_.stoppedAtCap = true;
    if (settings_.mnGenerateOption == USER_RANGE) runDays_.last = AddDays(day, -1);
    outcome_.firstDayNotVisited = day;
    rangeLast_ = DateOnly(range.last);
}

// From the items the run loaded, not the schedule's dates: a load that stops at an unsorted record
// has moved those dates to a day that no loaded item lies on.
void PublishRun::NoteItemsBeyondCap(const std::vector<ScheduleItem>& items) {
    for (const ScheduleItem& item : items) {
        const DATE day = DateOnly(item.start);
        if (day < outcome_.firstDayNotVisited || day > rangeLast_) continue;
        if (!outcome_.itemsBeyondCap || day < outcome_.firstItemBeyondCap) outcome_.firstItemBeyondCap = day;
        if (!outcome_.itemsBeyondCap || day > outcome_.lastScheduleDay) outcome_.lastScheduleDay = day;
        outcome_.itemsBeyondCap = true;
    }
}

void PublishRun::WritePageFile(CalendarPort& calendar, DATE day, PublishSession& session) {
    const PlannedFile file{calendar.PageFileName(day), OutputKind::DayPage, DateOnly(day)};
    // A failing GetHTML ends the run with the day's published page as it was: the other pages and
    // the manifest still name it, and only the publishing session removes a published file.
    const PageHTML page = calendar.GetHTML(day);
    ProcessEvents();
    const int unchangedBefore = session.Counts().unchanged;
    session.Add(file, page.view());
    ++outcome_.pagesWritten;
    if (session.Counts().unchanged != unchangedBefore) ++outcome_.pagesUnchanged;
    if (!mbDefaultWritten) {
        const PlannedFile defaultPage{"default.htm", OutputKind::DefaultPage, {}};
        session.Add(defaultPage, page.view());
        outcome_.defaultPage = directory_ + defaultPage.name;
    }
    StepProgress();
    mbDefaultWritten = true;
}

void PublishRun::StepProgress() {
    if (!progress_) return;
    const int16_t value = progress_->Value();
    if (value < mnDayCount) {
        progress_->SetValue(static_cast<int16_t>(value + 1));
        ProcessEvents();
    }
}

void PublishRun::SetProgressMax(int16_t value) {
    if (progress_) progress_->SetMax(value);
}


void PublishRun::ProcessEvents() const {
    if (services_.processEvents) services_.processEvents();
}

}  // namespace vell
