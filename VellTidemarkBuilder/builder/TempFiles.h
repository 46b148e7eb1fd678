// TempFiles: the names of the temporary files a file is written to before it gets its own name,
// and the removal of those a killed writer left behind.
#pragma once

#include <string>
#include <string_view>

namespace vell {

/// How the temporary files of one kind of output are named: the prefix, six letters or digits,
/// ".tmp". The leading dot keeps them out of ordinary folder listings.
struct TempFilePattern {
    std::string_view prefix;

    bool Matches(std::string_view name) const noexcept;
};

/// A run's files: ".tidemark-XXXXXX.tmp".
inline constexpr TempFilePattern kPageTempFiles{".tidemark-"};
/// The preview file and its style sheet: ".tidemark-preview-XXXXXX.tmp".
inline constexpr TempFilePattern kPreviewTempFiles{".tidemark-preview-"};

/// A fresh name of the pattern (random letters), not yet checked against the folder.
std::string NewTempFileName(const TempFilePattern& pattern);

/// Removes one file of a temporary name from the open folder unless it is not a regular file.
/// Called under the folder's lock, where no living writer owns one. Every failure is ignored.
void RemoveLeftoverTempFile(int folderFd, const char* name) noexcept;

}  // namespace vell
