// tidemark: generates calendar pages, or one preview page, from a CSV schedule without a window;
// keeps generating them as the schedule is saved; or checks a schedule.
#include "VellTidemarkBuilder/cli/Commands.h"
#include "VellTidemarkBuilder/cli/RunRequest.h"
#include "VellTidemarkBuilder/cli/TerminalText.h"

int main(int argc, char** argv) {
    // Schedule text, file names and library messages reach the terminal with their control
    // characters shown as text, whichever command prints them.
    const vell::cli::TerminalSafeOutput safeOutput;
    int exitCode = vell::cli::kUsage;
    const vell::BuilderServices services = vell::DefaultBuilderServices();
    const std::optional<vell::cli::RunRequest> request =
        vell::cli::ParseCommandLine(argc, argv, exitCode, services.createCalendar);
    if (!request) return exitCode;
    return vell::cli::RunCommand(*request, services);
}
