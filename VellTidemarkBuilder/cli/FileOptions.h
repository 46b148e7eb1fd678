// FileOptions: the command line's check of a file it will read: a regular file of at most limit
// bytes, reached through no link that files/LinkRule.h refuses, or a usage error naming the file
// (a FIFO, device, folder or /proc file; too large; another user's link).
#pragma once

#include <cstdint>
#include <string>

#include <CLI/CLI.hpp>

namespace vell::cli {

/// missingAllowed: a file that does not exist passes, to be reported where it is read.
CLI::Validator ReadableFile(uint64_t limit, const std::string& kind, bool missingAllowed = false);

}  // namespace vell::cli
