/*
 * Opens a file for reading only after a fixed series of checks. The name must contain no null
 * byte, stat must show a regular file, and the link rule must allow every link on the way. The
 * file is then opened without blocking, and the descriptor is checked again for regular type, for
 * not being on /proc, and for the same device and inode the links led to. ReadRegularFile reads
 * through that handle in 64 KiB pieces with ReadSome and stops at the caller's limit. OpenFailure
 * turns errno into the automation numbers, and FileHandle closes the descriptor.
 */
#include "files/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <cerrno>

#include "files/LinkRule.h"

namespace vell {

namespace {

constexpr long kProcFileSystem = 0x9fa0;  // PROC_SUPER_MAGIC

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

// EISDIR falls to the default case, so every refused type reads as 75 "Path/File access error".
FileOpenError NotARegularFile() { return OpenFailure(EISDIR); }

// Used on the open descriptor, so it judges the file actually opened rather than whatever the name
// now shows.
bool IsReadableRegularFile(int fd) {
    struct stat info {};
    struct statfs system {};
    return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::fstatfs(fd, &system) == 0 &&
           system.f_type != kProcFileSystem;
}

}  // namespace

FileHandle::~FileHandle() {
    if (fd_ >= 0) ::close(fd_);
}

// The self-move check keeps the descriptor from being closed and then handed back to itself.
FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.Release();
    }
    return *this;
}

bool IsRegularFileByName(const std::string& path) {
    struct stat info {};
    struct statfs system {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::statfs(path.c_str(), &system) == 0 &&
           system.f_type != kProcFileSystem;
}

FileHandle OpenRegularFile(const std::string& path) {
    // c_str would stop at the null and open a shorter, different name.
    if (path.find('\0') != std::string::npos) throw FileOpenError(errnum::BadFileName, "Bad file name or number");
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) throw OpenFailure(errno);
    if (!S_ISREG(info.st_mode)) throw NotARegularFile();
    const LinkedFile linked = FollowLinks(path);
    if (linked.problem) throw UntrustedLinkError(errnum::PermissionDenied, "Permission denied: " + path + " " + *linked.problem);
    // O_NONBLOCK keeps a FIFO that replaced the name after the stat from blocking the open.
    FileHandle file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Get() < 0) throw OpenFailure(errno);
    if (!IsReadableRegularFile(file.Get())) throw NotARegularFile();
    // The name may have been replaced since its links were looked at: only that file is read.
    struct stat opened {};
    // found false means the name went missing or looped between the stat and FollowLinks.
    if (!linked.found || ::fstat(file.Get(), &opened) != 0 || opened.st_dev != linked.device ||
        opened.st_ino != linked.inode)
        throw NotARegularFile();
    return file;
}

size_t ReadSome(int fd, char* buffer, size_t capacity) {
    for (;;) {
        const ssize_t got = ::read(fd, buffer, capacity);
        if (got >= 0) return static_cast<size_t>(got);
        // Only an interrupted read is retried; any other failure becomes error 57.
        if (errno != EINTR) throw AutomationError(errnum::DeviceIoError, "Device I/O error");
    }
}

std::string ReadRegularFile(const std::string& path, uint64_t maxBytes, std::string_view kind) {
    const FileHandle file = OpenRegularFile(path);
    std::string bytes;
    char piece[64 * 1024];
    for (size_t got; (got = ReadSome(file.Get(), piece, sizeof piece)) > 0;) {
        // Compared as the room left, which cannot wrap because the size never passes maxBytes:
        // with 1 MB allowed and 1,000,000 bytes held, a 65,536-byte piece exceeds the 48,576 left
        // and throws. A file of exactly the limit passes, since its last read returns 0.
        if (got > maxBytes - bytes.size())
            throw FileTooLargeError(errnum::PathFileAccessError, "Path/File access error: " + std::string(kind) + " " + path +
                                                               " is larger than the " + SizeText(maxBytes) + " allowed");
        bytes.append(piece, got);
    }
    return bytes;
}

std::string SizeText(uint64_t bytes) {
    // 1,048,576 gives "1 MB", 262,144 gives "256 KB", and 1,536 is not a whole KB, so it gives
    // "1536 bytes".
    if (bytes >= (uint64_t{1} << 20) && bytes % (uint64_t{1} << 20) == 0) return std::to_string(bytes >> 20) + " MB";
    if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes >> 10) + " KB";
    return std::to_string(bytes) + " bytes";
}

}  // namespace vell
