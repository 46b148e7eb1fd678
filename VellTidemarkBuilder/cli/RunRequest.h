// RunRequest: what one tidemark command asks for, after its options have been read.
#pragma once

#include <optional>
#include <string>

#include "VellTidemarkBuilder/builder/RunSettings.h"

namespace CLI {
class App;
}

namespace vell::cli {

enum class Command { Generate, Preview, Watch, Check };

struct RunRequest {
    Command command = Command::Generate;
    RunSettings settings = RunSettings::Defaults();  // as at the main window's load, then the options
    std::optional<std::string> preFile;              // its bytes replace settings.msPreInclude
    std::optional<std::string> postFile;             // its bytes replace settings.msPostInclude
    std::string previewFile;
    bool quiet = false;
    bool json = false;  // check: the findings as JSON
    int settleMs = 300;  // watch: the quiet time after a save before a run
};

/// The options that say how the schedule file is written, shared by the commands that read it.
void AddFormatOptions(CLI::App& command, ScheduleFormat& format);

/// Reads argv. On success returns the request; otherwise std::nullopt with exitCode set
/// (0 after --help, 2 for a usage error, whose message has been printed).
std::optional<RunRequest> ParseCommandLine(int argc, char** argv, int& exitCode);

}  // namespace vell::cli
