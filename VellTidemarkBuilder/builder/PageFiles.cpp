// Replacing by rename: a reader, a killed run or a full disk never sees a page half written.
#include "VellTidemarkBuilder/builder/PageFiles.h"

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

#include "VellTidemarkBuilder/builder/FileErrors.h"

namespace vell {
namespace {

constexpr mode_t kAnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;

/// Throws unless what is at path may be replaced: nothing, a link, or a writable regular file.
void CheckReplaceable(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        // A missing folder is reported by the creation of the temporary file in it.
        if (errno == ENOENT) return;
        throw FileError(errno, path);
    }
    if (S_ISLNK(info.st_mode)) return;
    if (S_ISDIR(info.st_mode)) throw FileError(EISDIR, path);
    if (!S_ISREG(info.st_mode)) throw NotAFileError(path);
    if ((info.st_mode & kAnyWrite) == 0) throw FileError(EACCES, path);
}

}  // namespace

bool IsReadOnlyFile(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & kAnyWrite) == 0;
}

void WriteTextFile(const std::string& path, std::string_view text, const TempFilePattern& pattern) {
    CheckReplaceable(path);
    TempFile file(path, pattern);
    file.Write({kByteOrderMark, text});
    file.Commit();
}

void WritePlainTextFile(const std::string& path, std::string_view text, const TempFilePattern& pattern) {
    CheckReplaceable(path);
    TempFile file(path, pattern);
    file.Write({text});
    file.Commit();
}

StaleFileRemover::~StaleFileRemover() {
    if (kept_) return;
    struct stat info {};
    if (::lstat(path_.c_str(), &info) != 0) return;
    const bool removable = S_ISLNK(info.st_mode) || (S_ISREG(info.st_mode) && (info.st_mode & kAnyWrite) != 0);
    if (removable) ::unlink(path_.c_str());
}

}  // namespace vell
