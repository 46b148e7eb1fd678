// The type is checked before opening, so a FIFO or device is never opened at all, and again on
// the open descriptor, in case the name was replaced in between (opened without blocking then).
#include "VellWebObjects/schedule/ScheduleFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace vell {

namespace {

FileOpenError OpenFailure(int error) {
    switch (error) {
        case ENOENT: return {errnum::FileNotFound, "File not found"};
        case EACCES:
        case EPERM: return {errnum::PermissionDenied, "Permission denied"};
        case ENOTDIR: return {errnum::PathNotFound, "Path not found"};
        case ENAMETOOLONG: return {errnum::BadFileName, "Bad file name or number"};
        default: return {errnum::PathFileAccessError, "Path/File access error"};
    }
}

FileOpenError NotARegularFile() { return OpenFailure(EISDIR); }

int OpenRegularFile(const std::string& fileName) {
    if (fileName.find('\0') != std::string::npos) throw FileOpenError(errnum::BadFileName, "Bad file name or number");
    struct stat info {};
    if (::stat(fileName.c_str(), &info) != 0) throw OpenFailure(errno);
    if (!S_ISREG(info.st_mode)) throw NotARegularFile();
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) throw OpenFailure(errno);
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        throw NotARegularFile();
    }
    return fd;
}

}  // namespace

FileByteSource::FileByteSource(const std::string& fileName) : fd_(OpenRegularFile(fileName)) {}

FileByteSource::~FileByteSource() { ::close(fd_); }

size_t FileByteSource::Read(char* buffer, size_t capacity) {
    for (;;) {
        const ssize_t got = ::read(fd_, buffer, capacity);
        if (got >= 0) return static_cast<size_t>(got);
        if (errno != EINTR) throw AutomationError(errnum::DeviceIoError, "Device I/O error");
    }
}

}  // namespace vell
