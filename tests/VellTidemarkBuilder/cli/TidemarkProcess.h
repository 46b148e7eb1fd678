// Runs the tidemark program as a separate process and captures what it prints.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace vell::test {

struct ProcessResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

using Environment = std::map<std::string, std::string>;

/// Runs the program with the arguments (no shell interpretation of them), standard input empty,
/// and the environment of the test with the overrides. XDG_DATA_HOME points at an empty folder
/// unless overridden, so the user's own registrations are neither read nor changed.
ProcessResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const Environment& overrides = {});
ProcessResult RunTidemark(const std::vector<std::string>& args, const Environment& overrides = {});
/// As RunTidemark, but standard error is a pseudo-terminal in raw mode (no line-end translation);
/// what the program wrote there comes back in err.
ProcessResult RunTidemarkOnTerminal(const std::vector<std::string>& args);

}  // namespace vell::test
