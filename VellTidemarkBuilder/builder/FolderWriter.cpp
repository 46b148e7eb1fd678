// Every name is looked up in the open folder (no link on the way is followed), and every file
// reaches its name whole: unnamed and linked in, or renamed over the old one.
#include "VellTidemarkBuilder/builder/FolderWriter.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <memory>
#include <vector>

#include "VellTidemarkBuilder/builder/FileErrors.h"
#include "VellTidemarkBuilder/builder/FolderLock.h"
#include "VellTidemarkBuilder/builder/PageFiles.h"

namespace vell {
namespace {

constexpr mode_t kAnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;
constexpr mode_t kPermissionBits = 07777;

/// The folder as messages put it before a name: "" for the current folder.
std::string WithSeparator(const std::string& folder) {
    return folder.empty() || folder.back() == '/' ? folder : folder + '/';
}

/// Stops the write for anything but a link or a writable regular file. A read-only file is the
/// user's way of keeping it, even from a process (root) that the system would let through.
void CheckReplaceable(const struct stat& info, const std::string& path) {
    if (S_ISLNK(info.st_mode)) return;
    if (S_ISDIR(info.st_mode)) throw FileError(EISDIR, path);
    if (!S_ISREG(info.st_mode)) throw NotAFileError(path);
    if ((info.st_mode & kAnyWrite) == 0) throw FileError(EACCES, path);
}

}  // namespace

FolderWriter::FolderWriter(const std::string& folder, WriterOptions options)
    : folder_(WithSeparator(folder)), options_(options) {
    folderFd_ = FileDescriptor(::open(folder_.empty() ? "." : folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folderFd_.IsOpen()) throw FileError(errno, folder_);
    LockFolder(folderFd_.Get(), folder_, options_.waitForLock);
    ReadFolder();
}

void FolderWriter::ReadFolder() {
    // The listing takes its own descriptor: reading a folder moves the descriptor's position.
    const int listingFd = ::openat(folderFd_.Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(listingFd < 0 ? nullptr : ::fdopendir(listingFd), &::closedir);
    if (!listing) {
        if (listingFd >= 0) ::close(listingFd);
        throw FileError(errno, folder_);
    }
    while (const dirent* entry = ::readdir(listing.get())) {
        // What a killed writer left behind goes first; under the folder lock no living one owns it.
        if (options_.tempFiles.Matches(entry->d_name))
            RemoveLeftoverTempFile(folderFd_.Get(), entry->d_name);
        else
            existing_.emplace(entry->d_name, entry->d_type);
    }
}

std::optional<struct stat> FolderWriter::Stat(const std::string& name) const {
    struct stat info {};
    if (::fstatat(folderFd_.Get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) return info;
    if (errno == ENOENT) return std::nullopt;
    throw FileError(errno, folder_ + name);
}

FolderWriter::~FolderWriter() { RemoveStaged(); }

void FolderWriter::RemoveStaged() noexcept {
    for (const Staged& file : staged_) ::unlinkat(folderFd_.Get(), file.temp.c_str(), 0);
    staged_.clear();
}

WriteResult FolderWriter::Add(const PlannedFile& file, std::string_view text) {
    if (std::string problem = PlainFileNameProblem(file.name); !problem.empty()) throw BadFileNameError(problem);
    std::vector<std::string_view> pieces;
    if (HasByteOrderMark(file.kind)) pieces.push_back(kByteOrderMark);
    pieces.push_back(text);
    if (!options_.stageAdds) return Put(file.name, pieces, options_.syncEachFile);
    const std::optional<Replacement> how = ReplacementFor(file.name, pieces, options_.syncEachFile);
    if (!how) return WriteResult::Unchanged;
    staged_.push_back({StageFile(folderFd_.Get(), pieces, *how, folder_ + file.name), file.name});
    return WriteResult::Written;
}

std::vector<std::string> FolderWriter::StagedNames() const {
    std::vector<std::string> names;
    for (const Staged& file : staged_) names.push_back(file.name);
    return names;
}

void FolderWriter::LinkStaged() {
    for (size_t i = 0; i < staged_.size(); ++i) {
        try {
            LinkStagedFile(folderFd_.Get(), staged_[i].temp, staged_[i].name, folder_ + staged_[i].name);
        } catch (...) {
            staged_.erase(staged_.begin(), staged_.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            RemoveStaged();
            throw;
        }
        existing_.emplace(staged_[i].name, DT_REG);
    }
    staged_.clear();
}

std::optional<Replacement> FolderWriter::ReplacementFor(const std::string& name, Pieces pieces, bool syncFile) {
    const std::optional<struct stat> found = Stat(name);
    std::optional<mode_t> keptMode;
    if (found) {
        CheckReplaceable(*found, folder_ + name);
        if (S_ISREG(found->st_mode)) {
            if (!options_.force && HoldsBytes(folderFd_.Get(), name, found->st_size, pieces, readBuffer_))
                return std::nullopt;
            keptMode = found->st_mode & kPermissionBits;
        }
    }
    return Replacement{keptMode, options_.tempFiles, syncFile};
}

WriteResult FolderWriter::Put(const std::string& name, Pieces pieces, bool syncFile) {
    const std::string path = folder_ + name;
    if (!Listed(name) && tmpFileWorks_) {
        switch (CreateWholeFile(folderFd_.Get(), name, pieces, syncFile, path)) {
            case Creation::Created: existing_.emplace(name, DT_REG); return WriteResult::Written;
            case Creation::Unsupported: tmpFileWorks_ = false; break;
            case Creation::NameTaken: break;
        }
    }
    const std::optional<Replacement> how = ReplacementFor(name, pieces, syncFile);
    if (!how) return WriteResult::Unchanged;
    ReplaceFile(folderFd_.Get(), name, pieces, *how, path);
    existing_.emplace(name, DT_REG);
    return WriteResult::Written;
}

}  // namespace vell
