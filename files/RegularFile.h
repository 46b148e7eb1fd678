// RegularFile: the one way Tidemark opens a file it reads (a schedule, an HTML fragment, a style
// sheet, a registration value): a regular file only, and read no further than a limit suited to
// its kind. A FIFO would block for ever, a device never ends, and a folder or a /proc file reads
// as empty or as anything at all.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "errors/AutomationError.h"

namespace vell {

/// The file could not be opened: missing, no access, a bad name, or not a regular file.
class FileOpenError : public AutomationError {
public:
    using AutomationError::AutomationError;
};

/// The name is a symbolic link the link rule (files/LinkRule.h) does not follow: 70, the
/// description naming the link.
class UntrustedLinkError : public FileOpenError {
public:
    using FileOpenError::FileOpenError;
};

/// The file is larger than its kind allows: 75, the description naming the limit.
class FileTooLargeError : public AutomationError {
public:
    using AutomationError::AutomationError;
};

/// An open file descriptor, closed with its owner.
class FileHandle {
public:
    explicit FileHandle(int fd = -1) noexcept : fd_(fd) {}
    ~FileHandle();
    FileHandle(FileHandle&& other) noexcept : fd_(other.Release()) {}
    FileHandle& operator=(FileHandle&& other) noexcept;

    int Get() const noexcept { return fd_; }
    int Release() noexcept {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

/// Opens a regular file for reading, without blocking and closed on exec; anything else (a folder,
/// FIFO, device or socket) is refused as 75 "Path/File access error". The type is checked before
/// opening, so a FIFO is never opened, and again on the descriptor, in case the name was replaced.
/// A file under /proc is refused as well: it says it is regular but is made up as it is read.
/// A symbolic link is followed only as files/LinkRule.h allows (UntrustedLinkError), and the
/// file opened must be the one the links led to. Throws FileOpenError.
FileHandle OpenRegularFile(const std::string& path);

/// Whether path names a regular file outside /proc, told without opening it (a FIFO is never
/// opened); the reading itself still checks what it opened.
bool IsRegularFileByName(const std::string& path);

/// Reads up to capacity bytes; 0 only at the end. Throws AutomationError 57 "Device I/O error".
size_t ReadSome(int fd, char* buffer, size_t capacity);

/// The whole of a regular file of at most maxBytes. Throws FileOpenError (UntrustedLinkError), FileTooLargeError
/// ("<kind> is larger than the <limit> allowed") or AutomationError 57.
std::string ReadRegularFile(const std::string& path, uint64_t maxBytes, std::string_view kind);

/// "1 MB", "256 KB", "300 bytes": a limit as the errors name it.
std::string SizeText(uint64_t bytes);

/// The limit of HTML fragments (--pre, --post) and style sheets.
inline constexpr uint64_t kPageFragmentLimit = uint64_t{1} << 20;

}  // namespace vell
