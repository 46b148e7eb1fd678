// tidemark watch: a generation run now and again after each save of the schedule or include files.
#pragma once

#include "VellTidemarkBuilder/builder/HTMLBuilder.h"
#include "VellTidemarkBuilder/cli/RunRequest.h"

namespace vell::cli {

/// Runs until SIGINT or SIGTERM, then returns 0. Saves are settled: a run starts only after
/// request.settleMs without a further save, so a burst of saves gives one run. Every run prints one
/// timestamped line; a failed run is reported and watching goes on. A folder of the watched files
/// that goes is said on standard error and followed by its name (FolderWatch). Throws when the
/// folders cannot be watched at the start.
int RunWatch(const RunRequest& request, const BuilderServices& services);

}  // namespace vell::cli
