// The generation run: configure one calendar object, work out the range of days, write a page
// for each day that gets one (the first also as default.htm), and advance the progress bar.
#include "VellTidemarkBuilder/builder/HTMLBuilder.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "VellTidemarkBuilder/builder/DefaultIncludes.h"
#include "VellTidemarkBuilder/builder/FileErrors.h"
#include "VellTidemarkBuilder/builder/IcsFeed.h"
#include "VellTidemarkBuilder/builder/PageFiles.h"
#include "VellTidemarkBuilder/builder/PagePrefix.h"
#include "VellWebObjects/calendar/GenerateOptions.h"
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

HTMLBuilder::HTMLBuilder(BuilderServices services)
    : mdtShow(DateOnly(CurrentDateTime())), services_(std::move(services)) {}

bool HTMLBuilder::GenerateHTML() {
    mbDefaultWritten = false;
    lastRun_ = RunSummary{};
    if (msOutputDir.empty()) {
        if (services_.messages) services_.messages->ShowMessage(kNoOutputDirMessage, kApplicationTitle);
        return false;
    }
    // The windows and the command line refuse such a prefix first; this guards other callers,
    // before anything in the folder is touched.
    if (const std::optional<std::string> problem = PagePrefixProblem(msOutputPrefix)) throw BadFileNameError(*problem);
    SetProgressMax(100);
    if (mctlProgressBar) mctlProgressBar->SetValue(0);
    const std::string directory = DirectoryWithSeparator(msOutputDir);
    RemoveLeftoverTempFiles(directory, kPageTempFiles);
    WritePages(directory);
    if (mbWriteFeed) {
        lastRun_.feedFile = directory + FeedFileName(msOutputPrefix);
        WriteFeedFile(msSpreadsheetFile, lastRun_.feedFile, msTimeZone, mScheduleFormat);
    }
    return true;
}

void HTMLBuilder::WritePages(const std::string& directory) {
    std::unique_ptr<CalendarPort> calendar = services_.createCalendar();
    ConfigureForRun(*calendar);
    lastRun_.styleSheetFile = mPageFormat.WriteStyleSheet(*calendar, directory);
    if (mnGenerateOption == SINGLE_DAY) {
        mnDayCount = 1;
        SetProgressMax(1);
        WritePageFile(*calendar, mdtShow, directory);
        lastRun_.pagesWritten = 1;
        return;
    }
    VisitRange(*calendar, RunRange(*calendar), directory);
    if (lastRun_.pagesWritten == 0) {
        // No day of the range got a page: the run still leaves one page and default.htm.
        mnDayCount = 1;
        SetProgressMax(1);
        WritePageFile(*calendar, mdtShow, directory);
        lastRun_.pagesWritten = 1;
        lastRun_.fallbackPage = true;
    }
}

void HTMLBuilder::ConfigureForRun(CalendarPort& calendar) const {
    calendar.SetHTMLPrefix(msOutputPrefix);
    calendar.SetGenerationStartDate(DateOnly(mdtStartDate));
    calendar.SetGenerationEndDate(DateOnly(mdtEndDate));
    calendar.SetGenerateAllDays(mbGenerateAllDays);
    calendar.SetGenerationType(DATE(mnGenerateOption));
    calendar.SetPreCalHTML(mPageFormat.IncludeFor(msPreInclude, kDefaultPreInclude));
    calendar.SetPostCalHTML(mPageFormat.IncludeFor(msPostInclude, kDefaultPostInclude));
    calendar.SetAddBreaksAfter(true);
    calendar.SetAddBreaksBefore(true);
    mPageFormat.ApplyTo(calendar);
    ApplyScheduleFormat(calendar);
    // Last: setting the name reads the schedule, after every generation setting is in place.
    calendar.SetSpreadsheetFileName(msSpreadsheetFile);
}

void HTMLBuilder::ApplyScheduleFormat(CalendarPort& calendar) const {
    // Only what differs from the default is set: a calendar without these properties still reads
    // default files.
    const ScheduleFormat defaults;
    if (mScheduleFormat.dateOrder != defaults.dateOrder) calendar.SetDateOrder(mScheduleFormat.dateOrder);
    if (mScheduleFormat.separator != defaults.separator) calendar.SetFieldSeparator(mScheduleFormat.separator);
    if (mScheduleFormat.headerLine != defaults.headerLine) calendar.SetHeaderLine(mScheduleFormat.headerLine);
    if (mScheduleFormat.sheet != defaults.sheet) calendar.SetSheetName(mScheduleFormat.sheet);
}

HTMLBuilder::DayRange HTMLBuilder::RunRange(CalendarPort& calendar) const {
    DayRange range{mdtShow, mdtShow};
    if (mnGenerateOption == SPREADSHEET_RANGE) {
        range = {calendar.GetFirstDateOnSpreadsheet(), calendar.GetLastDateOnSpreadsheet()};
    } else if (mnGenerateOption == USER_RANGE) {
        if (mbGenerateAllDays) return {mdtStartDate, mdtEndDate};
        // Compared by day, as the calendar object receives them: a start that still carries the
        // time of day of the window's load would otherwise lie after a last schedule day at 00:00.
        const DATE start = DateOnly(mdtStartDate);
        const DATE end = DateOnly(mdtEndDate);
        const DATE firstScheduled = calendar.GetFirstDateOnSpreadsheet();
        const DATE lastScheduled = calendar.GetLastDateOnSpreadsheet();
        range.first = start > firstScheduled ? start : firstScheduled;
        range.last = end < lastScheduled ? end : lastScheduled;
        if (range.first > range.last) range = {mdtShow, mdtShow};
    }
    return range;
}

void HTMLBuilder::VisitRange(CalendarPort& calendar, DayRange range, const std::string& directory) {
    DATE day = DateOnly(range.first);
    // One less than the days visited for a range of two or more; StepProgress caps Value at it.
    mnDayCount = DayCountOf(range.first, range.last);
    SetProgressMax(mnDayCount);
    for (int visited = 0; visited < kRunDayLimit; ++visited) {
        if (mbGenerateAllDays || calendar.IsThereRefPage(day)) {
            WritePageFile(calendar, day, directory);
            ++lastRun_.pagesWritten;
        } else {
            StepProgress();
        }
        day = AddDays(day, 1);
        if (day > range.last) return;
    }
    lastRun_.stoppedAtCap = true;
    lastRun_.firstDayNotVisited = day;
    lastRun_.lastScheduleDay = calendar.GetLastDateOnSpreadsheet();
    lastRun_.itemsBeyondCap = lastRun_.lastScheduleDay >= day;
}

void HTMLBuilder::WritePageFile(CalendarPort& calendar, DATE day, const std::string& directory) {
    const std::string path = directory + calendar.PageFileName(day);
    // The old page stays until the new one replaces it; a failing GetHTML removes it, so that no
    // stale page of that name is left.
    StaleFileRemover stalePage(path);
    const PageHTML page = calendar.GetHTML(day);
    stalePage.Keep();
    ProcessEvents();
    WriteTextFile(path, page.view());
    if (!mbDefaultWritten) {
        const std::string defaultPath = directory + "default.htm";
        WriteTextFile(defaultPath, page.view());
        lastRun_.defaultPage = defaultPath;
    }
    StepProgress();
    mbDefaultWritten = true;
}

void HTMLBuilder::StepProgress() {
    if (!mctlProgressBar) return;
    const int16_t value = mctlProgressBar->Value();
    if (value < mnDayCount) {
        mctlProgressBar->SetValue(static_cast<int16_t>(value + 1));
        ProcessEvents();
    }
}

void HTMLBuilder::SetProgressMax(int16_t value) {
    if (mctlProgressBar) mctlProgressBar->SetMax(value);
}

void HTMLBuilder::ProcessEvents() const {
    if (services_.processEvents) services_.processEvents();
}

}  // namespace vell
