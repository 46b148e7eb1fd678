// RunRequest: what one tidemark command asks for, after its options have been read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "VellWebObjects/dates/Date.h"

namespace vell::cli {

enum class Command { Generate, Preview };

struct RunRequest {
    Command command = Command::Generate;
    std::string schedule;
    std::string outputDir;
    std::string prefix;
    int16_t generateOption = 2;  // the range of the schedule, as at the main window's load
    std::optional<DATE> date;    // the preview day and the day of a single-day run
    std::optional<DATE> from;
    std::optional<DATE> to;
    bool allDays = false;
    std::optional<std::string> preFile;
    std::optional<std::string> postFile;
    std::string previewFile;
    bool quiet = false;
};

/// Reads argv. On success returns the request; otherwise std::nullopt with exitCode set
/// (0 after --help, 2 for a usage error, whose message has been printed).
std::optional<RunRequest> ParseCommandLine(int argc, char** argv, int& exitCode);

}  // namespace vell::cli
