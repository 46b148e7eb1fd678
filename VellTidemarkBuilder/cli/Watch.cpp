// The watch loop: poll the folder watch and the stop signals, wait for quiet, run, report.
#include "VellTidemarkBuilder/cli/Watch.h"

#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>
#include <chrono>
#include <ctime>
#include <iostream>
#include <string>
#include <vector>

#include "VellTidemarkBuilder/cli/Commands.h"
#include "VellTidemarkBuilder/cli/FolderWatch.h"
#include "VellTidemarkBuilder/cli/StopSignals.h"
#include "errors/AutomationError.h"
#include "files/LinkRule.h"

namespace vell::cli {
namespace {

using Clock = std::chrono::steady_clock;

std::string Now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

std::string Plural(int count, const char* noun) { return std::to_string(count) + " " + noun + (count == 1 ? "" : "s"); }

/// One generation run, reported on one line of standard output; its messages go to standard error.
/// A failed run is reported, never thrown: watching goes on.
void RunOnce(const RunRequest& request, const BuilderServices& services) {
    std::string outcome;
    std::optional<RunSettings> settings;
    try {
        settings = SettingsOfRequest(request);
        const std::string& schedule = request.settings.msSpreadsheetFile;
        if (!settings) {
            outcome = "run failed: an include file cannot be read";
        } else if (const std::optional<std::string> link = FollowLinks(schedule).problem) {
            // Said before the run: its load would refuse the link too, but as a schedule problem.
            outcome = "run failed: the schedule " + schedule + " " + *link;
        } else if (!MakeOutputDirectory(settings->msOutputDir, settings->publishing.atomic)) {
            outcome = "run failed: the output directory cannot be created";
        } else {
            const GenerationRun generation = GenerateOnce(*settings, services, false);
            const RunOutcome& run = generation.outcome;
            if (run.completed) ReportRunProblems(generation, *settings);
            const std::string problems = Plural(run.problems, "problem") + " found";
            outcome = !run.completed ? "run failed"
                      : run.heldBack ? "nothing published, " + problems
                                     : PagesLine(run) + ", " + problems;
        }
    } catch (const AutomationError& error) {
        outcome = "run failed: " + DescribeCurrentException();
        if (error.Number() == errnum::Overflow && settings) ExplainOverflow(*settings);
    } catch (...) {
        outcome = "run failed: " + DescribeCurrentException();
    }
    std::cout << Now() << ' ' << outcome << std::endl;
}

/// The files a watch follows, each with the words that name it.
std::vector<std::pair<std::string, std::string>> WatchedFiles(const RunRequest& request) {
    std::vector<std::pair<std::string, std::string>> files{{request.settings.msSpreadsheetFile, "the schedule"}};
    if (request.preFile) files.emplace_back(*request.preFile, "the --pre file");
    if (request.postFile) files.emplace_back(*request.postFile, "the --post file");
    return files;
}

std::vector<std::string> WatchedPaths(const RunRequest& request) {
    std::vector<std::string> paths;
    for (const auto& [path, words] : WatchedFiles(request)) paths.push_back(path);
    return paths;
}

/// "the schedule", "the schedule and the --pre file": what the folder holds of the watch's files.
std::string FilesIn(const std::string& folder, const RunRequest& request) {
    std::string held;
    for (const auto& [path, words] : WatchedFiles(request)) {
        if (FolderOf(path) != folder || held.find(words) != std::string::npos) continue;
        held += (held.empty() ? "" : " and ") + words;
    }
    return held;
}

/// Says which folders went and came back; the run of a folder that came back is due as a save's.
void ReportFolders(const FolderWatch::Changes& changes, const RunRequest& request) {
    for (const std::string& folder : changes.gone)
        std::cerr << "tidemark: the folder " << folder << " of " << FilesIn(folder, request)
                  << " is gone; waiting for it\n";
    for (const std::string& folder : changes.back)
        std::cerr << "tidemark: the folder " << folder << " of " << FilesIn(folder, request) << " is back\n";
}

/// When the next run is due: pending while saves are settling.
struct DueRun {
    bool pending = false;
    Clock::time_point at{};

    /// Milliseconds until the run, at least 0; -1 (wait without end) when none is pending.
    int Timeout() const {
        if (!pending) return -1;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(at - Clock::now()).count();
        return left < 0 ? 0 : static_cast<int>(left);
    }
};

void WatchUntilStopped(const RunRequest& request, const BuilderServices& services, FolderWatch& watch,
                       StopSignals& stop) {
    DueRun due;
    for (;;) {
        pollfd fds[2] = {{stop.Descriptor(), POLLIN, 0}, {watch.Descriptor(), POLLIN, 0}};
        if (::poll(fds, 2, due.Timeout()) < 0) continue;  // EINTR: poll again
        if (fds[0].revents & POLLIN) {
            signalfd_siginfo received{};
            [[maybe_unused]] const ssize_t ignored = ::read(stop.Descriptor(), &received, sizeof received);
            return;
        }
        if (fds[1].revents & POLLIN) {
            const FolderWatch::Changes changes = watch.ReadChanges();
            ReportFolders(changes, request);
            if (changes.saved) due = {true, Clock::now() + std::chrono::milliseconds(request.settleMs)};
        }
        if (due.pending && Clock::now() >= due.at) {
            due.pending = false;
            RunOnce(request, services);
        }
    }
}

}  // namespace

int RunWatch(const RunRequest& request, const BuilderServices& services) {
    StopSignals stop;
    FolderWatch watch(WatchedPaths(request));  // before the first run: saves during it count
    RunOnce(request, services);
    WatchUntilStopped(request, services, watch, stop);
    std::cout << Now() << " watching ended" << std::endl;
    return kCompleted;
}

}  // namespace vell::cli
