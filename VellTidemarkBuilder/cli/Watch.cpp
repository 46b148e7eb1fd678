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
        } else if (!MakeOutputDirectory(settings->msOutputDir)) {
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

std::vector<std::string> WatchedFiles(const RunRequest& request) {
    std::vector<std::string> files{request.settings.msSpreadsheetFile};
    if (request.preFile) files.push_back(*request.preFile);
    if (request.postFile) files.push_back(*request.postFile);
    return files;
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
        if ((fds[1].revents & POLLIN) && watch.ReadChanges())
            due = {true, Clock::now() + std::chrono::milliseconds(request.settleMs)};
        if (due.pending && Clock::now() >= due.at) {
            due.pending = false;
            RunOnce(request, services);
        }
    }
}

}  // namespace

int RunWatch(const RunRequest& request, const BuilderServices& services) {
    StopSignals stop;
    FolderWatch watch(WatchedFiles(request));  // before the first run: saves during it count
    RunOnce(request, services);
    WatchUntilStopped(request, services, watch, stop);
    std::cout << Now() << " watching ended" << std::endl;
    return kCompleted;
}

}  // namespace vell::cli
