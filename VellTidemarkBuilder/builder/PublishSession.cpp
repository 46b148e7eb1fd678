// The order of a session is what keeps a killed run harmless: files are put in place one by one
// (each whole), the manifest names them only afterwards, and a file is removed only after a
// manifest names it as on its way out, so no manifest ever names a file that was not published
// and no published file is ever left without a manifest that may remove it.
#include "VellTidemarkBuilder/builder/PublishSession.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <array>
#include <cerrno>
#include <memory>

#include "VellTidemarkBuilder/builder/FileErrors.h"
#include "VellTidemarkBuilder/builder/FolderLock.h"
#include "VellTidemarkBuilder/builder/FolderWrites.h"
#include "VellTidemarkBuilder/builder/PageFiles.h"
#include "VellTidemarkBuilder/builder/TempFiles.h"

namespace vell {
namespace {

constexpr mode_t kAnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;
constexpr mode_t kPermissionBits = 07777;

std::string WithSeparator(const std::string& folder) {
    return !folder.empty() && folder.back() == '/' ? folder : folder + '/';
}

/// What is at a name: nothing, or what lstat says.
std::optional<struct stat> StatName(int folderFd, const std::string& name, const std::string& path) {
    struct stat info {};
    if (::fstatat(folderFd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) return info;
    if (errno == ENOENT) return std::nullopt;
    throw FileError(errno, path);
}

/// Stops the run for anything but a link or a writable regular file, as WriteTextFile does.
void CheckReplaceable(const struct stat& info, const std::string& path) {
    if (S_ISLNK(info.st_mode)) return;
    if (S_ISDIR(info.st_mode)) throw FileError(EISDIR, path);
    if (!S_ISREG(info.st_mode)) throw NotAFileError(path);
    if ((info.st_mode & kAnyWrite) == 0) throw FileError(EACCES, path);
}

}  // namespace

PublishSession::PublishSession(const std::string& folder, PublishOptions options)
    : folder_(WithSeparator(folder)), options_(std::move(options)) {
    folderFd_ = FileDescriptor(::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folderFd_.IsOpen()) throw FileError(errno, folder_);
    LockFolder(folderFd_.Get(), folder_, options_.waitForLock);
    ReadFolder();
    ReadPreviousManifest();
}

PublishSession::~PublishSession() = default;

void PublishSession::ReadFolder() {
    // The listing takes its own descriptor: reading a folder moves the descriptor's position.
    const int listingFd = ::openat(folderFd_.Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(listingFd < 0 ? nullptr : ::fdopendir(listingFd), &::closedir);
    if (!listing) {
        if (listingFd >= 0) ::close(listingFd);
        throw FileError(errno, folder_);
    }
    while (const dirent* entry = ::readdir(listing.get())) {
        // What a killed run left behind goes first; under the folder lock no living run owns it.
        if (kPageTempFiles.Matches(entry->d_name))
            RemoveLeftoverTempFile(folderFd_.Get(), entry->d_name);
        else
            existing_.emplace(entry->d_name, entry->d_type);
    }
}

void PublishSession::ReadPreviousManifest() {
    const std::string name = ManifestFileName(options_.prefix);
    if (existing_.count(name) == 0) return;
    const FileDescriptor file(::openat(folderFd_.Get(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (!file.IsOpen() || ::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        notes_.push_back(folder_ + name + ": not a regular file; it was ignored");
        return;
    }
    std::string text;
    std::array<char, 65536> chunk{};
    for (ssize_t got; (got = ::read(file.Get(), chunk.data(), chunk.size())) != 0;) {
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw FileError(errno, folder_ + name);
        text.append(chunk.data(), static_cast<size_t>(got));
    }
    previous_ = ParseManifest(text, folder_ + name, notes_);
}

void PublishSession::Add(const PlannedFile& file, std::string_view text) {
    if (std::string problem = PlainFileNameProblem(file.name); !problem.empty()) throw BadFileNameError(problem);
    std::vector<std::string_view> pieces;
    if (HasByteOrderMark(file.kind)) pieces.push_back(kByteOrderMark);
    pieces.push_back(text);
    Publish(file.name, pieces, options_.durability == Durability::SyncEachFile);
    if (publishedNames_.insert(file.name).second)
        published_.push_back({file.kind, file.kind == OutputKind::DayPage ? file.day.DayNumber() : 0, file.name});
}

void PublishSession::Publish(const std::string& name, const std::vector<std::string_view>& pieces, bool syncFile) {
    const std::string path = folder_ + name;
    if (existing_.count(name) == 0 && tmpFileWorks_) {
        switch (CreateWholeFile(folderFd_.Get(), name, pieces, syncFile, path)) {
            case Creation::Created: ++counts_.written; return;
            case Creation::Unsupported: tmpFileWorks_ = false; break;
            case Creation::NameTaken: break;
        }
    }
    const std::optional<struct stat> found = StatName(folderFd_.Get(), name, path);
    std::optional<mode_t> keptMode;
    if (found) {
        CheckReplaceable(*found, path);
        if (S_ISREG(found->st_mode)) {
            if (!options_.force && HoldsBytes(folderFd_.Get(), name, found->st_size, pieces, readBuffer_)) {
                ++counts_.unchanged;
                return;
            }
            keptMode = found->st_mode & kPermissionBits;
        }
    }
    ReplaceFile(folderFd_.Get(), name, pieces, keptMode, syncFile, path);
    ++counts_.written;
}

bool PublishSession::Keep(const PlannedFile& file) {
    if (!PlainFileNameProblem(file.name).empty() || publishedNames_.count(file.name) != 0) return false;
    const std::optional<struct stat> found = StatName(folderFd_.Get(), file.name, folder_ + file.name);
    if (!found || !S_ISREG(found->st_mode)) return false;
    publishedNames_.insert(file.name);
    published_.push_back({file.kind, file.kind == OutputKind::DayPage ? file.day.DayNumber() : 0, file.name});
    return true;
}

bool PublishSession::IsRemovable(const std::string& name, bool& exists) const {
    struct stat info {};
    exists = ::fstatat(folderFd_.Get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode);
    // A read-only page is the user's way of keeping it.
    return exists && (info.st_mode & kAnyWrite) != 0;
}

PublishCounts PublishSession::Commit(RunDays days) {
    if (options_.durability == Durability::SyncFileSystem && ::syncfs(folderFd_.Get()) != 0)
        throw FileError(errno, folder_);
    // Entries of earlier runs that stay: outside this run's days, kept by the user, or not pruned.
    std::vector<ManifestEntry> kept = published_;
    std::vector<ManifestEntry> leaving;
    const std::string manifestName = ManifestFileName(options_.prefix);
    for (const ManifestEntry& entry : previous_) {
        if (publishedNames_.count(entry.name) != 0 || entry.name == manifestName) continue;
        bool exists = false;
        const bool removable = IsRemovable(entry.name, exists);
        if (!exists) continue;
        const bool inside = entry.kind != OutputKind::DayPage || days.Contains(entry.dayNumber);
        const bool stale = options_.prune && inside && removable;
        if (stale && !options_.completeLoad) ++counts_.staleKept;
        (stale && options_.completeLoad ? leaving : kept).push_back(entry);
    }
    std::vector<ManifestEntry> named = kept;
    named.insert(named.end(), leaving.begin(), leaving.end());
    WriteManifest(days, named);
    if (leaving.empty()) return counts_;
    for (const ManifestEntry& entry : leaving)
        if (::unlinkat(folderFd_.Get(), entry.name.c_str(), 0) == 0) ++counts_.removed;
    WriteManifest(days, kept);
    return counts_;
}

void PublishSession::WriteManifest(RunDays days, const std::vector<ManifestEntry>& entries) {
    const std::string name = ManifestFileName(options_.prefix);
    const std::string text = ManifestText(days, entries);
    const std::vector<std::string_view> pieces{text};
    const PublishCounts before = counts_;
    const bool sync = options_.durability != Durability::None;
    Publish(name, pieces, sync);
    existing_.emplace(name, DT_REG);
    if (sync && ::fsync(folderFd_.Get()) != 0) throw FileError(errno, folder_);
    counts_ = before;  // the manifest is not one of the run's files
}

}  // namespace vell
