// The command boundary, and generate and preview: each fills an HTMLBuilder with the request's
// settings, runs it and turns its outcome into messages and an exit status.
#include "VellTidemarkBuilder/cli/Commands.h"

#include <unistd.h>
#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "VellTidemarkBuilder/cli/CheckCommand.h"
#include "VellTidemarkBuilder/cli/ConsoleMessages.h"
#include "VellTidemarkBuilder/cli/TerminalProgressBar.h"
#include "VellTidemarkBuilder/cli/Watch.h"
#include "VellWebObjects/dates/DateOperations.h"
#include "errors/AutomationError.h"
#include "files/RegularFile.h"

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

std::string Absolute(const std::string& path) {
    std::error_code ignored;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ignored);
    return absolute.empty() ? path : absolute.lexically_normal().string();
}

std::string Shown(DATE day) { return FormatDate(day, "m/d/yyyy"); }

/// A run that published nothing because of the schedule's problems: the problems as the check
/// lists them. kFailed when the file cannot be read at all.
int ReportHeldBack(const RunOutcome& run, const RunSettings& settings) {
    const std::string& file = settings.msSpreadsheetFile;
    try {
        PrintFindings(std::cerr, file, CheckScheduleFile(file, settings.scheduleFormat));
    } catch (const AutomationError& error) {
        std::cerr << "tidemark: " << file << ": cannot be read: error " << ErrorNumberText(error.Number()) << ": "
                  << error.Description() << "\ntidemark: nothing was published\n";
        return kFailed;
    }
    if (run.itemsLoaded == 0) std::cerr << "tidemark: the schedule " << file << " gave no item\n";
    std::cerr << "tidemark: nothing was published, the output folder is as it was; fix the problems, or publish "
                 "what loaded with --keep-going\n";
    return kScheduleProblems;
}

/// Prints what the run did; kScheduleProblems when the schedule had problems or items got no page.
int ReportRun(const RunOutcome& run, const RunSettings& settings) {
    const int status = ReportRunProblems(run, settings);
    if (run.heldBack) return status;
    // An html5 site opens on its own start page; default.htm stays for the links people have.
    std::cout << PagesLine(run) << "\nstart page: " << Absolute(run.startPage.empty() ? run.defaultPage : run.startPage)
              << '\n';
    if (!run.feedFile.empty()) std::cout << "calendar feed: " << Absolute(run.feedFile) << '\n';
    if (!run.styleSheetFile.empty()) std::cout << "style sheet: " << Absolute(run.styleSheetFile) << '\n';
    return status;
}

int Generate(const RunRequest& request, const BuilderServices& services) {
    const std::optional<RunSettings> settings = SettingsOfRequest(request);
    if (!settings) return kUsage;
    if (!MakeOutputDirectory(settings->msOutputDir)) return kFailed;
    const RunOutcome outcome = GenerateOnce(*settings, services, !request.quiet && ::isatty(STDERR_FILENO));
    if (!outcome.completed) return kFailed;
    return ReportRun(outcome, *settings);
}

int Preview(const RunRequest& request, const BuilderServices& services) {
    const std::optional<RunSettings> settings = SettingsOfRequest(request);
    if (!settings) return kUsage;
    ConsoleMessages messages;
    // Counted as a run counts them: by the host, through the services.
    const auto problems = [&services] { return services.problemsReported ? services.problemsReported() : 0; };
    const int problemsBefore = problems();
    HTMLBuilder builder(services, *settings);
    builder.msFileName = request.previewFile;
    builder.RebuildFile();
    std::cout << "preview: " << Absolute(request.previewFile) << '\n';
    return problems() > problemsBefore ? kScheduleProblems : kCompleted;
}

CheckReport CheckWithDefaultWords(const std::string& file, const ScheduleFormat& format) {
    return CheckScheduleFile(file, format);
}

int Dispatch(const RunRequest& request, const BuilderServices& services, const ScheduleChecker& check) {
    switch (request.command) {
        case Command::Check:
            return RunCheck(request, check ? check : CheckWithDefaultWords);
        case Command::Watch:
            return RunWatch(request, services);
        case Command::Preview:
            return Preview(request, services);
        case Command::Generate:
            break;
    }
    return Generate(request, services);
}

}  // namespace

std::optional<RunSettings> SettingsOfRequest(const RunRequest& request) {
    RunSettings settings = request.settings;
    if (!ReadInclude(request.preFile, "--pre", settings.msPreInclude) ||
        !ReadInclude(request.postFile, "--post", settings.msPostInclude))
        return std::nullopt;
    return settings;
}

std::string PagesLine(const RunOutcome& run) {
    const int written = run.pagesWritten - run.pagesUnchanged;
    std::string line = std::to_string(written) + (written == 1 ? " page" : " pages") + " written, " +
                       std::to_string(run.pagesUnchanged) + " unchanged";
    if (run.filesRemoved > 0)
        line += ", " + std::to_string(run.filesRemoved) + (run.filesRemoved == 1 ? " file" : " files") + " removed";
    return line;
}

int ReportRunProblems(const RunOutcome& run, const RunSettings& settings) {
    if (run.heldBack) return ReportHeldBack(run, settings);
    for (const std::string& note : run.notes) std::cerr << "tidemark: " << note << '\n';
    if (run.feedKept) std::cerr << "tidemark: the calendar feed was kept: the schedule had problems\n";
    int status = run.problems > 0 ? kScheduleProblems : kCompleted;
    if (run.stoppedAtCap) {
        // html5 pages link only the pages a run writes; the classic month lists may link past the limit.
        std::cerr << "tidemark: the run stopped at its limit of " << kRunDayLimit << " days; days from "
                  << Shown(run.firstDayNotVisited) << " on got no page"
                  << (settings.pageFormat.format == PageFormat::Html5 ? "" : ", although the month lists may link to them")
                  << '\n';
    }
    if (run.stoppedAtCap && run.itemsBeyondCap) {
        const DATE to = std::min(run.lastScheduleDay, AddDays(run.firstDayNotVisited, kRunDayLimit - 1));
        std::cerr << "tidemark: schedule items from " << Shown(run.firstDayNotVisited)
                  << " on have no page; run again with --range user --from " << Shown(run.firstDayNotVisited)
                  << " --to " << Shown(to) << " to write them\n";
        status = kScheduleProblems;
    }
    if (run.fallbackPage && run.itemsLoaded == 0) {
        std::cerr << "tidemark: the schedule " << settings.msSpreadsheetFile
                  << " gave no item; the one page written is the empty page of " << Shown(settings.mdtSelected)
                  << '\n';
        status = kScheduleProblems;
    }
    return status;
}

bool MakeOutputDirectory(const std::string& directory) {
    std::error_code error;
    if (directory.empty() || std::filesystem::exists(directory, error)) return true;
    if (std::filesystem::create_directory(directory, error)) return true;
    std::cerr << "error 76: Path not found: the output directory " << directory << " cannot be created ("
              << error.message() << ")\n";
    return false;
}

RunOutcome GenerateOnce(const RunSettings& settings, const BuilderServices& services, bool showProgress) {
    ConsoleMessages messages;
    HTMLBuilder builder(services, settings);
    std::unique_ptr<TerminalProgressBar> bar;
    if (showProgress) bar = std::make_unique<TerminalProgressBar>(stderr);
    builder.mctlProgressBar = bar.get();
    messages.SetProgressBar(bar.get());
    struct Unlink {
        ConsoleMessages& messages;
        ~Unlink() { messages.SetProgressBar(nullptr); }
    } unlinkBar{messages};  // also when the run fails, before the bar goes
    RunOutcome outcome = builder.RunGenerate();
    bar.reset();  // ends the bar's line before anything else is printed
    return outcome;
}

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

int RunCommand(const RunRequest& request, BuilderServices services, ScheduleChecker check) {
    // Nothing may escape a command: whatever it throws ends it as a failed run.
    try {
        return Dispatch(request, services, check);
    } catch (...) {
        std::cerr << DescribeCurrentException() << '\n';
    }
    return kFailed;
}

}  // namespace vell::cli
