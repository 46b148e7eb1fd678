// FileOptions: the command line's check of a file it will read: a regular file of at most limit
// bytes, or a usage error naming the file (a FIFO, device, folder or /proc file; too large).
#pragma once

#include <cstdint>
#include <string>

#include <CLI/CLI.hpp>

namespace vell::cli {

/// missingAllowed: a file that does not exist passes, to be reported where it is read.
CLI::Validator ReadableFile(uint64_t limit, const std::string& kind, bool missingAllowed = false);

}  // namespace vell::cli
