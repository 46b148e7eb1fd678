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
#include "VellTidemarkBuilder/cli/ScheduleProblems.h"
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
    } catch (const UntrustedLinkError& link) {
        error = link.Description();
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
int ReportHeldBack(const GenerationRun& run, const RunSettings& settings) {
    if (PrintScheduleProblems(std::cerr, settings, run.libraryMessages) == ProblemsPrinted::Unreadable) {
        std::cerr << "tidemark: nothing was published\n";
        return kFailed;
    }
    const std::string& file = settings.msSpreadsheetFile;
    if (run.outcome.itemsLoaded == 0) std::cerr << "tidemark: the schedule " << file << " gave no item\n";
    std::cerr << "tidemark: nothing was published, the output folder is as it was; fix the problems, or publish "
                 "what loaded with --keep-going\n";
    return kScheduleProblems;
}

/// Prints what the run did; kScheduleProblems when the schedule had problems or items got no page.
int ReportRun(const GenerationRun& generation, const RunSettings& settings) {
    const int status = ReportRunProblems(generation, settings);
    const RunOutcome& run = generation.outcome;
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
    if (!MakeOutputDirectory(settings->msOutputDir, settings->publishing.atomic)) return kFailed;
    try {
        const GenerationRun run = GenerateOnce(*settings, services, !request.quiet && ::isatty(STDERR_FILENO));
        if (!run.outcome.completed) return kFailed;
        return ReportRun(run, *settings);
    } catch (const AutomationError& error) {
        if (error.Number() != errnum::Overflow) throw;
        std::cerr << DescribeCurrentException() << '\n';
        ExplainOverflow(*settings);
        return kFailed;
    }
}

int Preview(const RunRequest& request, const BuilderServices& services) {
    const std::optional<RunSettings> settings = SettingsOfRequest(request);
    if (!settings) return kUsage;
    ConsoleMessages messages;
    HTMLBuilder builder(services, *settings);
    builder.msFileName = request.previewFile;
    const std::vector<LoadProblem> problems = builder.RebuildFile();
    std::cout << "preview: " << Absolute(request.previewFile) << '\n';
    return problems.empty() ? kCompleted : kScheduleProblems;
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

int ReportRunProblems(const GenerationRun& generation, const RunSettings& settings) {
    const RunOutcome& run = generation.outcome;
    if (run.heldBack) return ReportHeldBack(generation, settings);
    // What loaded was published; the problems that stopped the load are still said.
    if (run.problems > 0) PrintScheduleProblems(std::cerr, settings, generation.libraryMessages);
    for (const std::string& note : run.notes) std::cerr << "tidemark: " << note << '\n';
    if (run.feedKept) std::cerr << "tidemark: the calendar feed was kept: the schedule had problems\n";
    if (run.staleFilesKept > 0) std::cerr << "tidemark: " << StaleKeptText(run.staleFilesKept) << '\n';
    int status = run.problems > 0 ? kScheduleProblems : kCompleted;
    if (run.stoppedAtCap) {
        // html5 pages link only the pages a run writes; the classic month lists may link past the limit.
        const bool linksOnlyWritten = TraitsOf(settings.pageFormat.format).linksOnlyWrittenPages;
        std::cerr << "tidemark: the run stopped at its limit of " << kRunDayLimit << " days; days from "
                  << Shown(run.firstDayNotVisited) << " on got no page"
                  << (linksOnlyWritten ? "" : ", although the month lists may link to them") << '\n';
    }
    if (run.stoppedAtCap && run.itemsBeyondCap) {
        // The range starts on an item's day, so that a run of it writes that item's page.
        const DATE from = run.firstItemBeyondCap;
        const DATE to = std::min(run.lastScheduleDay, LastVisitedDay(from));
        std::cerr << "tidemark: schedule items from " << Shown(from)
                  << " on have no page; run again with --range user --from " << Shown(from) << " --to " << Shown(to)
                  << " to write them\n";
        status = kScheduleProblems;
    }
    if (run.fallbackPage && run.itemsLoaded > 0 && settings.mnGenerateOption == USER_RANGE) {
        const DateOrder order = settings.scheduleFormat.dateOrder;
        std::cerr << "tidemark: no item of the schedule lies between " << DayInDateOrder(settings.mdtStartDate, order)
                  << " and " << DayInDateOrder(settings.mdtEndDate, order) << '\n';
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

void ExplainOverflow(const RunSettings& settings) noexcept {
    try {
        // Only the record that overflowed explains error 6; a schedule the check cannot read adds
        // nothing to the run's own error.
        std::ostringstream explanation;
        if (PrintScheduleProblems(explanation, settings, {}) == ProblemsPrinted::Listed) std::cerr << explanation.str();
    } catch (...) {  // the run's own error is already said; an explanation that fails adds nothing
    }
}

bool MakeOutputDirectory(const std::string& directory, bool atomic) {
    std::error_code error;
    if (directory.empty() || std::filesystem::exists(directory, error)) return true;
    // Folder by folder from the top, as mkdir -p does, so that a failure names the folder it met.
    const std::filesystem::path target(directory);
    const std::filesystem::path site = target.has_filename() ? target : target.parent_path();  // "a/b/": "a/b"
    // An atomic site's name becomes its link at the first switch; a folder made there now would
    // be taken for a plain site, and a first copy a killed run left behind the link lost.
    const std::filesystem::path output = atomic ? site.parent_path() : site;
    std::filesystem::path folder;
    for (const std::filesystem::path& part : output) {
        folder /= part;
        if (std::filesystem::is_directory(folder, error)) continue;
        if (std::filesystem::create_directory(folder, error) || !error) continue;
        std::cerr << "error " << errnum::PathNotFound << ": Path not found: the output directory " << directory
                  << " cannot be created";
        if (folder != output) std::cerr << ": the folder " << folder.string() << " cannot be created";
        std::cerr << " (" << error.message() << ")\n";
        return false;
    }
    return true;
}

GenerationRun GenerateOnce(const RunSettings& settings, const BuilderServices& services, bool showProgress) {
    ConsoleMessages messages(ConsoleMessages::Library::Hold);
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
    return {std::move(outcome), messages.Held()};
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
