// tidemark: generates calendar pages, or one preview page, from a CSV schedule without a window.
#include "VellTidemarkBuilder/cli/CheckCommand.h"
#include "VellTidemarkBuilder/cli/Commands.h"
#include "VellTidemarkBuilder/cli/RunRequest.h"

int main(int argc, char** argv) {
    int exitCode = vell::cli::kUsage;
    const std::optional<vell::cli::RunRequest> request = vell::cli::ParseCommandLine(argc, argv, exitCode);
    if (!request) return exitCode;
    if (request->command == vell::cli::Command::Check) return vell::cli::RunCheck(*request);
    return vell::cli::RunCommand(*request, vell::DefaultBuilderServices());
}
