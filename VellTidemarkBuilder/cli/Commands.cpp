// Fills an HTMLBuilder with the request's settings, runs one method and turns its outcome, or any
// exception, into messages and an exit status.
#include "VellTidemarkBuilder/cli/Commands.h"

#include <unistd.h>
#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "VellTidemarkBuilder/cli/ConsoleMessages.h"
#include "VellTidemarkBuilder/cli/TerminalProgressBar.h"
#include "VellWebObjects/dates/DateOperations.h"
#include "VellWebObjects/schedule/ScheduleCheck.h"
#include "VellWebObjects/schedule/ScheduleReader.h"
#include "errors/AutomationError.h"
#include "files/RegularFile.h"
#include "platform/HostServices.h"

namespace vell::cli {
namespace {

/// The file's bytes, unchanged: a regular file of at most 1 MB; otherwise nullopt and the error.
std::optional<std::string> ReadBytes(const std::string& path, std::string& error) {
    try {
        return ReadRegularFile(path, kPageFragmentLimit, "the HTML fragment");
    } catch (const FileTooLargeError& tooLarge) {
        error = tooLarge.Description();
    } catch (const AutomationError&) {
        error = "cannot read " + path;
    }
    return std::nullopt;
}

bool ReadInclude(const std::optional<std::string>& file, const char* option, std::string& target) {
    if (!file) return true;
    std::string error;
    std::optional<std::string> text = ReadBytes(*file, error);
    if (!text) {
        std::cerr << "tidemark: " << option << ": " << error << '\n';
        return false;
    }
    target = std::move(*text);
    return true;
}

}  // namespace

bool FillBuilder(const RunRequest& request, HTMLBuilder& builder) {
    RunSettings settings = request.settings;
    if (!ReadInclude(request.preFile, "--pre", settings.msPreInclude) ||
        !ReadInclude(request.postFile, "--post", settings.msPostInclude))
        return false;
    builder.msFileName = request.previewFile;
    settings.ApplyTo(builder);
    return true;
}

namespace {

std::string Absolute(const std::string& path) {
    std::error_code ignored;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ignored);
    return absolute.empty() ? path : absolute.lexically_normal().string();
}

std::string Shown(DATE day) { return FormatDate(day, "m/d/yyyy"); }

/// Whether the schedule gives no item at all, read again without messages (they were shown).
bool ScheduleHasNoItem(const HTMLBuilder& builder) {
    SilentMessages silent;
    SchedObjectColl items;
    DATE first, last;
    LoadSpreadsheet(builder.msSpreadsheetFile, items, first, last, silent, builder.mScheduleFormat);
    return items.Count() == 0;
}

/// Prints what the run did; kScheduleProblems when schedule items got no page.
int ReportRun(const RunSummary& run, const HTMLBuilder& builder) {
    int status = kCompleted;
    if (run.stoppedAtCap) {
        std::cerr << "tidemark: the run stopped at its limit of 5000 days; days from " << Shown(run.firstDayNotVisited)
                  << " on got no page, although the month lists may link to them\n";
    }
    if (run.stoppedAtCap && run.itemsBeyondCap) {
        const DATE to = std::min(run.lastScheduleDay, AddDays(run.firstDayNotVisited, kRunDayLimit - 1));
        std::cerr << "tidemark: schedule items from " << Shown(run.firstDayNotVisited)
                  << " on have no page; run again with --range user --from " << Shown(run.firstDayNotVisited)
                  << " --to " << Shown(to) << " to write them\n";
        status = kScheduleProblems;
    }
    if (run.fallbackPage && ScheduleHasNoItem(builder)) {
        std::cerr << "tidemark: the schedule " << builder.msSpreadsheetFile
                  << " gave no item; the one page written is the empty page of " << Shown(builder.mdtShow) << '\n';
        status = kScheduleProblems;
    }
    std::cout << run.pagesWritten << (run.pagesWritten == 1 ? " page" : " pages") << " written\n"
              << "start page: " << Absolute(run.defaultPage) << '\n';
    if (!run.feedFile.empty()) std::cout << "calendar feed: " << Absolute(run.feedFile) << '\n';
    if (!run.styleSheetFile.empty()) std::cout << "style sheet: " << Absolute(run.styleSheetFile) << '\n';
    return status;
}

/// Creates the output directory when it is missing (not its parents); false, with the error
/// printed, when it cannot be made.
bool MakeOutputDirectory(const std::string& directory) {
    std::error_code error;
    if (directory.empty() || std::filesystem::exists(directory, error)) return true;
    if (std::filesystem::create_directory(directory, error)) return true;
    std::cerr << "error 76: Path not found: the output directory " << directory << " cannot be created ("
              << error.message() << ")\n";
    return false;
}

int Generate(HTMLBuilder& builder, ConsoleMessages& messages, bool showProgress) {
    std::unique_ptr<TerminalProgressBar> bar;
    if (showProgress) bar = std::make_unique<TerminalProgressBar>(stderr);
    builder.mctlProgressBar = bar.get();
    messages.SetProgressBar(bar.get());
    struct Unlink {
        ConsoleMessages& messages;
        ~Unlink() { messages.SetProgressBar(nullptr); }
    } unlinkBar{messages};  // also when the run fails, before the bar goes
    const bool completed = builder.GenerateHTML();
    bar.reset();  // ends the bar's line before anything else is printed
    if (!completed) return kFailed;
    return ReportRun(builder.LastRun(), builder);
}

/// Runs the request; every failure reaches the caller as an exception.
int RunOrThrow(const RunRequest& request, BuilderServices services) {
    ConsoleMessages messages;
    HTMLBuilder builder(std::move(services));
    if (!FillBuilder(request, builder)) return kUsage;
    int status = kCompleted;
    if (request.command == Command::Generate) {
        if (!MakeOutputDirectory(request.settings.msOutputDir)) return kFailed;
        status = Generate(builder, messages, !request.quiet && ::isatty(STDERR_FILENO));
    } else {
        builder.RebuildFile();
        std::cout << "preview: " << Absolute(request.previewFile) << '\n';
    }
    if (status == kCompleted && messages.LibraryMessageShown()) status = kScheduleProblems;
    return status;
}

}  // namespace

std::string DescribeCurrentException() {
    try {
        throw;
    } catch (const AutomationError& error) {
        return "error " + ErrorNumberText(error.Number()) + ": " + error.Description();
    } catch (const std::exception& error) {
        return std::string("error: ") + error.what();
    } catch (...) {
        return "error: unknown exception";
    }
}

int RunCommand(const RunRequest& request, BuilderServices services) {
    // Nothing may escape the command: whatever a run throws ends it as a failed run.
    try {
        return RunOrThrow(request, std::move(services));
    } catch (...) {
        std::cerr << DescribeCurrentException() << '\n';
    }
    return kFailed;
}

}  // namespace vell::cli
