// The order of a session is what keeps a killed run harmless: files are put in place one by one
// (each whole), the manifest names them only afterwards, and a file is removed only after a
// manifest names it as on its way out, so no manifest ever names a file that was not published
// and no published file is ever left without a manifest that may remove it.
#include "VellTidemarkBuilder/builder/PublishSession.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <unordered_set>
#include <cerrno>
#include <cstring>

#include "VellTidemarkBuilder/builder/FileErrors.h"

namespace vell {
namespace {

constexpr mode_t kAnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;

WriterOptions WriterOptionsOf(const PublishOptions& options) {
    return {kPageTempFiles, options.force, options.waitForLock, options.durability == Durability::SyncEachFile,
            true};
}

}  // namespace

PublishSession::PublishSession(const std::string& folder, PublishOptions options)
    : options_(std::move(options)), writer_(folder, WriterOptionsOf(options_)) {
    ReadPreviousManifest();
}

PublishSession::~PublishSession() = default;

void PublishSession::ReadPreviousManifest() {
    const std::string name = ManifestFileName(options_.prefix);
    const std::string path = writer_.Folder() + name;
    if (!writer_.Listed(name)) return;
    const FileDescriptor file(::openat(writer_.FolderFd(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    // Something else at the manifest's name would fail the run only after every file was
    // published: it stops the run before anything is.
    if (!file.IsOpen() && errno == ELOOP) {  // a link, which the manifest's write replaces
        notes_.push_back(path + ": not a regular file; it was ignored");
        return;
    }
    if (!file.IsOpen() || ::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) throw NotAFileError(path);
    if (static_cast<uint64_t>(info.st_size) > kMostManifestBytes) {
        notes_.push_back(path + ": larger than " + std::to_string(kMostManifestBytes >> 20) +
                         " MiB: not a manifest of this program; it was ignored");
        return;
    }
    std::string text;
    std::array<char, 65536> chunk{};
    for (ssize_t got; (got = ::read(file.Get(), chunk.data(), chunk.size())) != 0;) {
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw FileError(errno, path);
        text.append(chunk.data(), static_cast<size_t>(got));
        if (text.size() > kMostManifestBytes) {  // grew while read
            notes_.push_back(path + ": larger than " + std::to_string(kMostManifestBytes >> 20) +
                             " MiB: not a manifest of this program; it was ignored");
            return;
        }
    }
    previous_ = ParseManifest(text, path, notes_);
}

void PublishSession::Add(const PlannedFile& file, std::string_view text) {
    ++(writer_.Add(file, text) == WriteResult::Written ? counts_.written : counts_.unchanged);
    Name(file);
}

void PublishSession::Name(const PlannedFile& file) {
    if (publishedNames_.insert(file.name).second)
        published_.push_back({file.kind, file.kind == OutputKind::DayPage ? file.day.DayNumber() : 0, file.name});
}

bool PublishSession::Keep(const PlannedFile& file) {
    if (!PlainFileNameProblem(file.name).empty() || publishedNames_.count(file.name) != 0) return false;
    const std::optional<struct stat> found = writer_.Stat(file.name);
    if (!found || !S_ISREG(found->st_mode)) return false;
    Name(file);
    return true;
}

bool PublishSession::IsRemovable(const std::string& name, bool& exists) const {
    struct stat info {};
    exists = ::fstatat(writer_.FolderFd(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode);
    // A read-only page is the user's way of keeping it.
    return exists && (info.st_mode & kAnyWrite) != 0;
}

PublishCounts PublishSession::Commit(RunDays days) {
    if (options_.durability == Durability::SyncFileSystem && ::syncfs(writer_.FolderFd()) != 0)
        throw FileError(errno, writer_.Folder());
    NameBeforeLinking(days);
    writer_.LinkStaged();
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
    // The one place a published file is removed: named on its way out by the manifest just written.
    // A file that will not go (made immutable, say) stays named, so a later run may still remove it.
    for (const ManifestEntry& entry : leaving) {
        if (::unlinkat(writer_.FolderFd(), entry.name.c_str(), 0) == 0) {
            ++counts_.removed;
        } else if (errno != ENOENT) {
            notes_.push_back(writer_.Folder() + entry.name + ": a stale file that could not be removed (" +
                             std::strerror(errno) + "); it stays named for a later run");
            kept.push_back(entry);
        }
    }
    WriteManifest(days, kept);
    return counts_;
}

void PublishSession::NameBeforeLinking(RunDays days) {
    std::unordered_set<std::string> named;
    for (const ManifestEntry& entry : previous_) named.insert(entry.name);
    const std::vector<std::string> staged = writer_.StagedNames();
    if (std::all_of(staged.begin(), staged.end(), [&](const std::string& name) { return named.count(name) != 0; }))
        return;
    // Every file the run may leave behind, old and new, is named before the first new one is linked in,
    // so a run killed while linking leaves nothing a later run cannot prune.
    std::vector<ManifestEntry> everything = previous_;
    for (const ManifestEntry& entry : published_)
        if (named.insert(entry.name).second) everything.push_back(entry);
    WriteManifest(days, everything);
}

void PublishSession::WriteManifest(RunDays days, const std::vector<ManifestEntry>& entries) {
    const std::string text = ManifestText(days, entries);
    const std::string_view pieces[] = {text};
    const bool sync = options_.durability != Durability::None;
    // Not one of the run's files: not counted.
    writer_.Put(ManifestFileName(options_.prefix), pieces, sync);
    if (sync && ::fsync(writer_.FolderFd()) != 0) throw FileError(errno, writer_.Folder());
}

}  // namespace vell
