// The tidemark commands: one boundary for all of them, and the runs of generate and preview
// through HTMLBuilder; each returns the program's exit status.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "VellTidemarkBuilder/builder/HTMLBuilder.h"
#include "VellTidemarkBuilder/cli/RunRequest.h"
#include "VellWebObjects/schedule/ScheduleCheck.h"

namespace vell::cli {

enum ExitStatus : int {
    kCompleted = 0,
    kFailed = 1,
    kUsage = 2,
    kScheduleProblems = 3,  // completed, but the schedule file had problems
};

/// The request's settings with the --pre and --post files read in; std::nullopt (with a message
/// on standard error) when a file cannot be read.
std::optional<RunSettings> SettingsOfRequest(const RunRequest& request);

/// Creates the output directory when it is missing, with any missing folders above it (as
/// mkdir -p), as generate and watch both need; false, with the error naming the folder that could
/// not be made and why, when it cannot be made. For an atomic site only the folders above it are
/// made: its name is the link the run makes.
bool MakeOutputDirectory(const std::string& directory, bool atomic);

/// A generation run as the command line saw it: its outcome, and the calendar library's messages
/// (the schedule's problems in their message box texts), held back from standard error.
struct GenerationRun {
    RunOutcome outcome;
    std::vector<std::string> libraryMessages;
};

/// One generation run with the settings; its other messages go to standard error.
/// showProgress draws a bar on standard error while it runs.
GenerationRun GenerateOnce(const RunSettings& settings, const BuilderServices& services, bool showProgress);

/// Prints on standard error what the user should know of a run beyond its pages (the schedule's
/// problems as the check lists them, whether the run published nothing or kept going; a kept feed;
/// a schedule that gave no item; days past the run's limit and the range that reaches them);
/// kScheduleProblems when the schedule had problems or items got no page, kFailed when a run that
/// published nothing cannot read it, otherwise kCompleted.
int ReportRunProblems(const GenerationRun& run, const RunSettings& settings);

/// After a run stopped with error 6 "Overflow": a day with more items than a classic page counts
/// does that, and the check names the record; prints the schedule's problems as a run does.
void ExplainOverflow(const RunSettings& settings) noexcept;

/// What a run did to its pages: "N pages written, M unchanged" (and the files it removed).
std::string PagesLine(const RunOutcome& run);

/// The exception being handled as the commands report it: "error N: description" for a library
/// error, "error: its text" for any other. Called only inside a catch block.
std::string DescribeCurrentException();

/// The schedule check the check command runs; tests put another in its place.
using ScheduleChecker = std::function<CheckReport(const std::string& file, const ScheduleFormat& format)>;

/// Runs the request's command with the given services and prints the outcome. The one boundary of
/// every command: nothing escapes it; whatever a command throws is reported on standard error as
/// DescribeCurrentException says, and the command counts as failed.
int RunCommand(const RunRequest& request, BuilderServices services, ScheduleChecker check = {});

}  // namespace vell::cli
