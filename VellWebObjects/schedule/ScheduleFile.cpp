// Reading is one pass into memory: a schedule of 32,767 records is about a megabyte.
#include "VellWebObjects/schedule/ScheduleFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <memory>

namespace vell {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const noexcept { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

constexpr int32_t kBadFileName = 52;
constexpr int32_t kDeviceIoError = 57;
constexpr int32_t kPathFileAccessError = 75;

FileOpenError OpenFailure(int error) {
    switch (error) {
        case ENOENT: return {errnum::FileNotFound, "File not found"};
        case EACCES:
        case EPERM: return {errnum::PermissionDenied, "Permission denied"};
        case ENOTDIR: return {errnum::PathNotFound, "Path not found"};
        case ENAMETOOLONG: return {kBadFileName, "Bad file name or number"};
        default: return {kPathFileAccessError, "Path/File access error"};
    }
}

}  // namespace

std::string ReadFileBytes(const std::string& fileName) {
    if (fileName.find('\0') != std::string::npos) throw FileOpenError(kBadFileName, "Bad file name or number");
    errno = 0;
    const FilePtr file(std::fopen(fileName.c_str(), "rb"));
    if (!file) throw OpenFailure(errno);
    // A directory opens for reading here but is no file to read.
    struct stat info {};
    if (::fstat(::fileno(file.get()), &info) == 0 && S_ISDIR(info.st_mode)) throw OpenFailure(EISDIR);

    std::string bytes;
    if (S_ISREG(info.st_mode) && info.st_size > 0) bytes.reserve(static_cast<size_t>(info.st_size));
    char buffer[65536];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) bytes.append(buffer, got);
    if (std::ferror(file.get())) throw AutomationError(kDeviceIoError, "Device I/O error");
    return bytes;
}

}  // namespace vell
