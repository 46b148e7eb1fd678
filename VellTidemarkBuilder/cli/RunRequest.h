// RunRequest: what one tidemark command asks for, after its options have been read.
#pragma once

#include <optional>
#include <string>

#include "VellTidemarkBuilder/builder/RunSettings.h"

namespace vell::cli {

enum class Command { Generate, Preview, Watch };

struct RunRequest {
    Command command = Command::Generate;
    RunSettings settings = RunSettings::Defaults();  // as at the main window's load, then the options
    std::optional<std::string> preFile;              // its bytes replace settings.msPreInclude
    std::optional<std::string> postFile;             // its bytes replace settings.msPostInclude
    std::string previewFile;
    bool quiet = false;
    int settleMs = 300;  // watch: the quiet time after a save before a run
};

/// Reads argv. On success returns the request; otherwise std::nullopt with exitCode set
/// (0 after --help, 2 for a usage error, whose message has been printed).
std::optional<RunRequest> ParseCommandLine(int argc, char** argv, int& exitCode);

}  // namespace vell::cli
