// PageFiles: writing the files a run produces so that a page is always whole, old or new, with
// automation-style error numbers.
#pragma once

#include <string>
#include <string_view>

#include "VellTidemarkBuilder/builder/TempFiles.h"

namespace vell {

/// Every page file and the preview file starts with it: the pages declare no encoding, and
/// without it browsers read UTF-8 text from a server that names no character set as Windows-1252.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// Whether path names a regular file (not followed if a link) that grants no write permission to
/// anyone. Such a file is the user's way of protecting a page: it is neither removed nor
/// replaced, even by a process (root) that the system would let through.
bool IsReadOnlyFile(const std::string& path);

/// Writes the byte-order mark and text to a new temporary file of the pattern beside path, then
/// renames it over path, so that path holds the old or the new file, each whole. A link at path
/// is itself replaced, never its target. On any failure path is left as it was and the temporary
/// file is removed. Throws AutomationError: 70 for a read-only file; 75 for a folder, device,
/// FIFO or socket at path; 52, 57, 61, 70, 75 or 76 when the file cannot be created or written.
void WriteTextFile(const std::string& path, std::string_view text, const TempFilePattern& pattern = kPageTempFiles);

/// WriteTextFile without the byte-order mark, for formats that forbid one (the calendar feed).
void WritePlainTextFile(const std::string& path, std::string_view text,
                        const TempFilePattern& pattern = kPageTempFiles);

/// Removes the old file at a path when it goes out of scope before Keep(): a page whose new text
/// cannot be produced leaves no stale page of its name, yet stays in place while the text is
/// produced. Read-only files, and anything but regular files and links, are never removed.
class StaleFileRemover {
public:
    explicit StaleFileRemover(std::string path) : path_(std::move(path)) {}
    ~StaleFileRemover();
    StaleFileRemover(const StaleFileRemover&) = delete;
    StaleFileRemover& operator=(const StaleFileRemover&) = delete;

    void Keep() noexcept { kept_ = true; }

private:
    std::string path_;
    bool kept_ = false;
};

}  // namespace vell
