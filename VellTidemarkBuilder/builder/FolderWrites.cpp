// Few system calls per file: a page that is already there costs an open and a read; a new page
// an open, a write and a link; a changed page an open, a write, a close and a rename.
#include "VellTidemarkBuilder/builder/FolderWrites.h"

#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <vector>

#include "VellTidemarkBuilder/builder/FileDescriptor.h"
#include "VellTidemarkBuilder/builder/FileErrors.h"

namespace vell {
namespace {

constexpr int kCreateAttempts = 100;

bool Equal(std::string_view bytes, Pieces pieces) {
    for (std::string_view piece : pieces) {
        if (bytes.substr(0, piece.size()) != piece) return false;
        bytes.remove_prefix(piece.size());
    }
    return bytes.empty();
}

size_t SizeOf(Pieces pieces) {
    size_t size = 0;
    for (std::string_view piece : pieces) size += piece.size();
    return size;
}

FileDescriptor OpenForReading(int folderFd, const std::string& name) {
    // No access time update where the system allows it: a comparison is not a visit.
    const int flags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    FileDescriptor file(::openat(folderFd, name.c_str(), flags | O_NOATIME));
    if (!file.IsOpen() && errno == EPERM) file = FileDescriptor(::openat(folderFd, name.c_str(), flags));
    return file;
}

void SyncOrThrow(int fd, bool sync, const std::string& path) {
    if (sync && ::fsync(fd) != 0) throw FileError(errno, path);
}

/// Writes the pieces in order to fd: a page is its byte-order mark and its text, one writev
/// instead of a write for each.
void WriteAllPieces(int fd, Pieces pieces, const std::string& path) {
    std::vector<iovec> parts;
    parts.reserve(pieces.size());
    for (std::string_view piece : pieces)
        if (!piece.empty()) parts.push_back({const_cast<char*>(piece.data()), piece.size()});
    size_t first = 0;
    while (first < parts.size()) {
        const int count = static_cast<int>(std::min<size_t>(parts.size() - first, IOV_MAX));
        const ssize_t written = ::writev(fd, parts.data() + first, count);
        if (written < 0) {
            if (errno == EINTR) continue;
            throw FileError(errno, path);
        }
        // A short write leaves the rest of a piece, and the pieces after it, for the next call.
        auto left = static_cast<size_t>(written);
        while (first < parts.size() && left >= parts[first].iov_len) left -= parts[first++].iov_len;
        if (left > 0) {
            parts[first].iov_base = static_cast<char*>(parts[first].iov_base) + left;
            parts[first].iov_len -= left;
        }
    }
}

}  // namespace

bool HoldsBytes(int folderFd, const std::string& name, off_t size, Pieces pieces, std::string& buffer) {
    if (static_cast<size_t>(size) != SizeOf(pieces)) return false;
    const FileDescriptor file = OpenForReading(folderFd, name);
    if (!file.IsOpen()) return false;
    // One byte more than expected tells a file that grew since it was looked at.
    buffer.resize(static_cast<size_t>(size) + 1);
    size_t filled = 0;
    while (filled < buffer.size()) {
        const ssize_t got = ::read(file.Get(), buffer.data() + filled, buffer.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        filled += static_cast<size_t>(got);
    }
    return Equal(std::string_view(buffer.data(), filled), pieces);
}

Creation CreateWholeFile(int folderFd, const std::string& name, Pieces pieces, bool sync, const std::string& path) {
    // 0666: the umask makes it what any newly created page gets.
    const FileDescriptor file(::openat(folderFd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    if (!file.IsOpen()) {
        if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) return Creation::Unsupported;
        throw FileError(errno, path);
    }
    WriteAllPieces(file.Get(), pieces, path);
    SyncOrThrow(file.Get(), sync, path);
    const std::string self = "/proc/self/fd/" + std::to_string(file.Get());
    if (::linkat(AT_FDCWD, self.c_str(), folderFd, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return Creation::Created;
    // Without /proc, linking by descriptor needs a privilege; without both the file gets no name.
    if (errno == ENOENT && ::linkat(file.Get(), "", folderFd, name.c_str(), AT_EMPTY_PATH) == 0)
        return Creation::Created;
    if (errno == EEXIST) return Creation::NameTaken;
    if (errno == ENOENT || errno == EPERM) return Creation::Unsupported;
    throw FileError(errno, path);
}

void ReplaceFile(int folderFd, const std::string& name, Pieces pieces, const Replacement& how,
                 const std::string& path) {
    LinkStagedFile(folderFd, StageFile(folderFd, pieces, how, path), name, path);
}

void LinkStagedFile(int folderFd, const std::string& temp, const std::string& name, const std::string& path) {
    if (::renameat(folderFd, temp.c_str(), folderFd, name.c_str()) == 0) return;
    const int error = errno;
    ::unlinkat(folderFd, temp.c_str(), 0);
    throw FileError(error, path);
}

std::string StageFile(int folderFd, Pieces pieces, const Replacement& how, const std::string& path) {
    for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
        const std::string temp = NewTempFileName(how.tempFiles);
        FileDescriptor file(::openat(folderFd, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                     0666));
        if (!file.IsOpen()) {
            if (errno == EEXIST) continue;
            throw FileError(errno, path);
        }
        try {
            WriteAllPieces(file.Get(), pieces, path);
            if (how.mode && ::fchmod(file.Get(), *how.mode) != 0) throw FileError(errno, path);
            SyncOrThrow(file.Get(), how.sync, path);
            if (const int error = file.Close()) throw FileError(error, path);
        } catch (...) {
            ::unlinkat(folderFd, temp.c_str(), 0);
            throw;
        }
        return temp;
    }
    throw FileError(EEXIST, path);
}

}  // namespace vell
