// POSIX calls rather than streams: the error numbers of a failed create or write come from errno.
#include "VellTidemarkBuilder/builder/PageFiles.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "errors/AutomationError.h"

namespace vell {
namespace {

AutomationError FileError(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        return {errnum::PermissionDenied, "Permission denied"};
    case ENOENT:
    case ENOTDIR:
    case ELOOP:
        return {errnum::PathNotFound, "Path not found"};
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return {61, "Disk full"};
    case ENAMETOOLONG:
    case EINVAL:
        return {52, "Bad file name or number"};
    case EISDIR:
    case EEXIST:
        return {75, "Path/File access error"};
    default:
        return {57, "Device I/O error"};
    }
}

/// Owns one open descriptor.
class FileHandle {
public:
    explicit FileHandle(int fd) noexcept : fd_(fd) {}
    ~FileHandle() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    int Get() const noexcept { return fd_; }
    /// Closes now and reports the error of close (0 on success).
    int Close() noexcept {
        const int result = ::close(fd_) == 0 ? 0 : errno;
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

/// 0 when all of text went out, otherwise the errno of the failing write.
int WriteAll(int fd, std::string_view text) noexcept {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        text.remove_prefix(static_cast<size_t>(written));
    }
    return 0;
}

bool IsRegularPath(const std::string& path) noexcept {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

int OpenForWriting(const std::string& path) {
    // A run has just deleted the old page, so creating a new file is the usual case and needs no
    // look at what was there; only an existing file is checked for write protection first.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST) {
        if (IsReadOnlyFile(path)) throw FileError(EACCES);
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    }
    if (fd < 0) throw FileError(errno);
    return fd;
}

}  // namespace

bool IsReadOnlyFile(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return false;
    return S_ISREG(info.st_mode) && (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

void DeleteFileQuietly(const std::string& path) {
    if (IsReadOnlyFile(path)) return;
    ::unlink(path.c_str());
}

void WriteTextFile(const std::string& path, std::string_view text) {
    FileHandle file(OpenForWriting(path));
    int error = WriteAll(file.Get(), text);
    const int closeError = file.Close();
    if (error == 0) error = closeError;
    if (error == 0) return;
    // A truncated page would look like a good one; devices (/dev/full) are never unlinked.
    if (IsRegularPath(path)) ::unlink(path.c_str());
    throw FileError(error);
}

}  // namespace vell
