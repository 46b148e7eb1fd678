// POSIX calls: exclusive creation, advisory locks and rename are what make the replacement safe.
#include "VellTidemarkBuilder/builder/TempFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <algorithm>
#include <climits>
#include <memory>
#include <random>
#include <vector>

#include "VellTidemarkBuilder/builder/FileErrors.h"

namespace vell {
namespace {

constexpr std::string_view kSuffix = ".tmp";
constexpr std::string_view kNameLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr size_t kRandomLength = 6;
constexpr int kCreateAttempts = 100;

std::string RandomLetters() {
    thread_local std::mt19937_64 generator{std::random_device{}()};
    std::uniform_int_distribution<size_t> pick(0, kNameLetters.size() - 1);
    std::string letters(kRandomLength, ' ');
    for (char& letter : letters) letter = kNameLetters[pick(generator)];
    return letters;
}

bool SameFile(int fd, const std::string& path) noexcept {
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

}  // namespace

bool TempFilePattern::Matches(std::string_view name) const noexcept {
    if (name.size() != prefix.size() + kRandomLength + kSuffix.size()) return false;
    if (name.substr(0, prefix.size()) != prefix || name.substr(name.size() - kSuffix.size()) != kSuffix) return false;
    return name.substr(prefix.size(), kRandomLength).find_first_not_of(kNameLetters) == std::string_view::npos;
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

void RemoveLeftoverTempFile(int folderFd, const char* name) noexcept {
    struct stat info {};
    if (::fstatat(folderFd, name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode)) return;
    const FileDescriptor file(::openat(folderFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!file.IsOpen() || ::flock(file.Get(), LOCK_EX | LOCK_NB) != 0) return;
    ::unlinkat(folderFd, name, 0);
}

std::string NewTempFileName(const TempFilePattern& pattern) {
    return std::string(pattern.prefix) + RandomLetters() + std::string(kSuffix);
}

void RemoveLeftoverTempFiles(const std::string& folder, const TempFilePattern& pattern) {
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(folder.empty() ? "." : folder.c_str()), &::closedir);
    if (!listing) return;
    const int folderFd = ::dirfd(listing.get());
    while (const dirent* entry = ::readdir(listing.get())) {
        if (pattern.Matches(entry->d_name)) RemoveLeftoverTempFile(folderFd, entry->d_name);
    }
}

TempFile::TempFile(std::string finalPath, const TempFilePattern& pattern) : finalPath_(std::move(finalPath)) {
    const std::string folder = FolderOf(finalPath_);
    for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
        path_ = folder + NewTempFileName(pattern);
        // 0666: the umask makes it what any newly created page gets.
        FileDescriptor file(::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (!file.IsOpen()) {
            if (errno == EEXIST) continue;
            throw FileError(errno, finalPath_);
        }
        lock_ = FileDescriptor(::dup(file.Get()));
        if (!lock_.IsOpen() || ::flock(lock_.Get(), LOCK_EX) != 0) {
            const int error = errno;
            ::unlink(path_.c_str());
            throw FileError(error, finalPath_);
        }
        // Another run's cleanup may have removed the name between creation and lock: start again.
        if (!SameFile(file.Get(), path_)) continue;
        writer_ = std::move(file);
        return;
    }
    throw FileError(EEXIST, finalPath_);
}

TempFile::~TempFile() {
    if (!renamed_) ::unlink(path_.c_str());
}

void TempFile::Write(std::initializer_list<std::string_view> pieces) {
    WriteAllPieces(writer_.Get(), std::span(pieces.begin(), pieces.size()), finalPath_);
}

void WriteAllPieces(int fd, std::span<const std::string_view> pieces, const std::string& path) {
    // A page is its byte-order mark and its text: one writev instead of a write for each.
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

void TempFile::Commit() {
    if (const int error = writer_.Close()) throw FileError(error, finalPath_);
    if (::rename(path_.c_str(), finalPath_.c_str()) != 0) throw FileError(errno, finalPath_);
    renamed_ = true;
}

}  // namespace vell
