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

/// Only what differs from the default is set: a calendar without these properties still reads
/// default files.
void ApplyScheduleFormat(CalendarPort& calendar, const ScheduleFormat& format) {
    const ScheduleFormat defaults;
    if (format.dateOrder != defaults.dateOrder) calendar.SetDateOrder(format.dateOrder);
    if (format.separator != defaults.separator) calendar.SetFieldSeparator(format.separator);
    if (format.headerLine != defaults.headerLine) calendar.SetHeaderLine(format.headerLine);
    if (format.sheet != defaults.sheet) calendar.SetSheetName(format.sheet);
}

}  // namespace

void Configure(CalendarPort& calendar, const RunSettings& settings, CalendarPurpose purpose) {
    const bool generation = purpose == CalendarPurpose::Generation;
    calendar.SetHTMLPrefix(settings.msPrefix);
    calendar.SetGenerationStartDate(DateOnly(settings.mdtStartDate));
    calendar.SetGenerationEndDate(DateOnly(settings.mdtEndDate));
    calendar.SetGenerateAllDays(settings.mbGenerateAllDays);
    calendar.SetGenerationType(DATE(settings.mnGenerateOption));
    const PageFormatSettings& format = settings.pageFormat;
    if (generation) {
        calendar.SetPreCalHTML(format.IncludeFor(settings.msPreInclude, kDefaultPreInclude));
        calendar.SetPostCalHTML(format.IncludeFor(settings.msPostInclude, kDefaultPostInclude));
    }
    // With both break blocks off the page leaves out the user's pre- and post-calendar HTML.
    calendar.SetAddBreaksAfter(generation);
    calendar.SetAddBreaksBefore(generation);
    format.ApplyTo(calendar);
    ApplyScheduleFormat(calendar, settings.scheduleFormat);
    calendar.SetSpreadsheetFileName(settings.msSpreadsheetFile);
}

HTMLBuilder::HTMLBuilder(BuilderServices services, const RunSettings& settings)
    : services_(std::move(services)), settings_(settings) {}

RunOutcome HTMLBuilder::RunGenerate() {
    mbDefaultWritten = false;
    outcome_ = RunOutcome{};
    if (settings_.msOutputDir.empty()) {
        if (services_.messages) services_.messages->ShowMessage(kNoOutputDirMessage, kApplicationTitle);
        return outcome_;
    }
    // The windows and the command line refuse such a prefix first; this guards other callers,
    // before anything in the folder is touched.
    if (const std::optional<std::string> problem = PagePrefixProblem(settings_.msPrefix)) throw BadFileNameError(*problem);
    const int problemsBefore = ProblemsReported();
    SetProgressMax(100);
    if (mctlProgressBar) mctlProgressBar->SetValue(0);
    const std::string directory = DirectoryWithSeparator(settings_.msOutputDir);
    RemoveLeftoverTempFiles(directory, kPageTempFiles);
    std::unique_ptr<CalendarPort> calendar = services_.createCalendar();
    Configure(*calendar, settings_, CalendarPurpose::Generation);
    // Everything below is made from what this one read of the schedule gave.
    const std::vector<ScheduleItem> items = calendar->ScheduleItems();
    outcome_.itemsLoaded = static_cast<int>(items.size());
    WritePages(*calendar, directory);
    if (settings_.mbWriteFeed) {
        outcome_.feedFile = directory + FeedFileName(settings_.msPrefix);
        WriteFeedFile(items, outcome_.feedFile, settings_.msTimeZone);
    }
    outcome_.problems = ProblemsReported() - problemsBefore;
    outcome_.completed = true;
    return outcome_;
}

void HTMLBuilder::WritePages(CalendarPort& calendar, const std::string& directory) {
    outcome_.styleSheetFile = settings_.pageFormat.WriteStyleSheet(calendar, directory);
    if (settings_.mnGenerateOption == SINGLE_DAY) {
        mnDayCount = 1;
        SetProgressMax(1);
        WritePageFile(calendar, settings_.mdtSelected, directory);
        outcome_.pagesWritten = 1;
        return;
    }
    VisitRange(calendar, RunRange(calendar), directory);
    if (outcome_.pagesWritten == 0) {
        // No day of the range got a page: the run still leaves one page and default.htm.
        mnDayCount = 1;
        SetProgressMax(1);
        WritePageFile(calendar, settings_.mdtSelected, directory);
        outcome_.pagesWritten = 1;
        outcome_.fallbackPage = true;
    }
}

HTMLBuilder::DayRange HTMLBuilder::RunRange(CalendarPort& calendar) const {
    DayRange range{settings_.mdtSelected, settings_.mdtSelected};
    if (settings_.mnGenerateOption == SPREADSHEET_RANGE) {
        range = {calendar.GetFirstDateOnSpreadsheet(), calendar.GetLastDateOnSpreadsheet()};
    } else if (settings_.mnGenerateOption == USER_RANGE) {
        if (settings_.mbGenerateAllDays) return {settings_.mdtStartDate, settings_.mdtEndDate};
        // Compared by day, as the calendar object receives them: a start that still carries the
        // time of day of the window's load would otherwise lie after a last schedule day at 00:00.
        const DATE start = DateOnly(settings_.mdtStartDate);
        const DATE end = DateOnly(settings_.mdtEndDate);
        const DATE firstScheduled = calendar.GetFirstDateOnSpreadsheet();
        const DATE lastScheduled = calendar.GetLastDateOnSpreadsheet();
        range.first = start > firstScheduled ? start : firstScheduled;
        range.last = end < lastScheduled ? end : lastScheduled;
        if (range.first > range.last) range = {settings_.mdtSelected, settings_.mdtSelected};
    }
    return range;
}

void HTMLBuilder::VisitRange(CalendarPort& calendar, DayRange range, const std::string& directory) {
    DATE day = DateOnly(range.first);
    // One less than the days visited for a range of two or more; StepProgress caps Value at it.
    mnDayCount = DayCountOf(range.first, range.last);
    SetProgressMax(mnDayCount);
    for (int visited = 0; visited < kRunDayLimit; ++visited) {
        if (settings_.mbGenerateAllDays || calendar.IsThereRefPage(day)) {
            WritePageFile(calendar, day, directory);
            ++outcome_.pagesWritten;
        } else {
            StepProgress();
        }
        day = AddDays(day, 1);
        if (day > range.last) return;
    }
    outcome_.stoppedAtCap = true;
    outcome_.firstDayNotVisited = day;
    outcome_.lastScheduleDay = calendar.GetLastDateOnSpreadsheet();
    outcome_.itemsBeyondCap = outcome_.lastScheduleDay >= day;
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
        outcome_.defaultPage = defaultPath;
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

int HTMLBuilder::ProblemsReported() const { return services_.problemsReported ? services_.problemsReported() : 0; }

void HTMLBuilder::ProcessEvents() const {
    if (services_.processEvents) services_.processEvents();
}

}  // namespace vell
