// The tidemark commands that run once, run through HTMLBuilder; each returns the program's exit status.
#pragma once

#include <string>

#include "VellTidemarkBuilder/builder/HTMLBuilder.h"
#include "VellTidemarkBuilder/cli/RunRequest.h"

namespace vell::cli {

enum ExitStatus : int {
    kCompleted = 0,
    kFailed = 1,
    kUsage = 2,
    kScheduleProblems = 3,  // completed, but the schedule file had problems
};

/// The request's settings, with the --pre and --post files read in, assigned to the builder; false
/// (with a message on standard error) when a file cannot be read.
bool FillBuilder(const RunRequest& request, HTMLBuilder& builder);

/// The exception being handled as the commands report it: "error N: description" for a library
/// error, "error: its text" for any other. Called only inside a catch block.
std::string DescribeCurrentException();

/// Runs the request with the given services; prints the outcome. Never throws: a library error
/// is reported as "error N: description", any other exception as "error: its text", on standard
/// error, and the run counts as failed.
int RunCommand(const RunRequest& request, BuilderServices services);

}  // namespace vell::cli
