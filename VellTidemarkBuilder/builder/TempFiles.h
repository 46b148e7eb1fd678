// TempFiles: the temporary file a page is written to before it is renamed over its final name,
// and the removal of those a killed run left behind.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "VellTidemarkBuilder/builder/FileDescriptor.h"

namespace vell {

/// How the temporary files of one kind of output are named: the prefix, six letters or digits,
/// ".tmp". The leading dot keeps them out of ordinary folder listings.
struct TempFilePattern {
    std::string_view prefix;

    bool Matches(std::string_view name) const noexcept;
};

/// Day pages and default.htm: ".tidemark-XXXXXX.tmp".
inline constexpr TempFilePattern kPageTempFiles{".tidemark-"};
/// The preview file: ".tidemark-preview-XXXXXX.tmp".
inline constexpr TempFilePattern kPreviewTempFiles{".tidemark-preview-"};

/// The folder part of a path including its last '/', or "" for a bare name (the current folder).
std::string FolderOf(const std::string& path);

/// Removes the files of the pattern in the folder ("" is the current folder) that no living
/// writer holds: what a killed run left. Nothing else is touched; every failure is ignored.
void RemoveLeftoverTempFiles(const std::string& folder, const TempFilePattern& pattern);

/// Removes one file of a temporary name from the open folder unless it is not a regular file or
/// a living writer holds its lock. Every failure is ignored.
void RemoveLeftoverTempFile(int folderFd, const char* name) noexcept;

/// A fresh name of the pattern (random letters), not yet checked against the folder.
std::string NewTempFileName(const TempFilePattern& pattern);

/// Writes the pieces in order to fd, gathered into as few system calls as the kernel allows.
/// Throws AutomationError naming path when a write fails.
void WriteAllPieces(int fd, std::span<const std::string_view> pieces, const std::string& path);

/// A new file beside a final path, created exclusively (never through a link) with the mode a
/// newly created file gets, and locked while it lives so that another run's cleanup leaves it
/// alone. Removed again unless it has been renamed over the final path.
class TempFile {
public:
    /// Throws AutomationError when the file cannot be created.
    TempFile(std::string finalPath, const TempFilePattern& pattern);
    ~TempFile();
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    /// Appends the pieces in order, gathered into as few system calls as the kernel allows.
    /// Throws AutomationError when the write fails.
    void Write(std::initializer_list<std::string_view> pieces);
    /// Closes the file and renames it over the final path. Throws AutomationError on failure.
    void Commit();

    const std::string& Path() const noexcept { return path_; }

private:
    std::string finalPath_;
    std::string path_;
    FileDescriptor writer_;
    FileDescriptor lock_;  // holds the lock from creation until the rename, across closing writer_
    bool renamed_ = false;
};

}  // namespace vell
