// The two tidemark commands, run through HTMLBuilder; each returns the program's exit status.
#pragma once

#include "VellTidemarkBuilder/builder/HTMLBuilder.h"
#include "VellTidemarkBuilder/cli/RunRequest.h"

namespace vell::cli {

enum ExitStatus : int {
    kCompleted = 0,
    kFailed = 1,
    kUsage = 2,
    kScheduleProblems = 3,  // completed, but the schedule file had problems
};

/// Runs the request with the given services; prints the outcome. Never throws: a library error
/// is reported as "error N: description", any other exception as "error: its text", on standard
/// error, and the run counts as failed.
int RunCommand(const RunRequest& request, BuilderServices services);

}  // namespace vell::cli
