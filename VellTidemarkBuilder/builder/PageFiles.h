// PageFiles: creating and deleting the files a run writes, with automation-style error numbers.
#pragma once

#include <string>
#include <string_view>

namespace vell {

/// Whether path names an existing regular file that grants no write permission to anyone. Such
/// a file is the user's way of protecting a page: it is neither deleted nor overwritten, even by
/// a process (root) that the system would let through.
bool IsReadOnlyFile(const std::string& path);

/// Deletes the file unless it is read-only; every failure (no such file, no permission) is ignored.
void DeleteFileQuietly(const std::string& path);

/// Creates the file (replacing its content) and writes exactly text. A read-only file raises
/// 70 "Permission denied" untouched; a write that fails part way removes the partial file.
/// Throws AutomationError (52, 57, 61, 70, 75 or 76) when the file cannot be created or written.
void WriteTextFile(const std::string& path, std::string_view text);

}  // namespace vell
