// One inotify instance for the whole watch, so that no event is lost while the watches move: a
// new watch replaces the mask of the folder it lands on, and the watches no name leads to any
// more are removed.
#include "VellTidemarkBuilder/cli/FolderWatch.h"

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

namespace vell::cli {
namespace {

// A save shows as a finished write, a file renamed into place, or a new file.
constexpr uint32_t kSaveEvents = IN_CLOSE_WRITE | IN_MOVED_TO | IN_CREATE;
// A watched folder itself goes.
constexpr uint32_t kFolderEvents = IN_MOVE_SELF | IN_DELETE_SELF;
// An entry of a folder above comes or goes.
constexpr uint32_t kEntryEvents = IN_CREATE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE;

std::optional<std::pair<dev_t, ino_t>> FolderIdentity(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return std::nullopt;
    return std::pair{info.st_dev, info.st_ino};
}

bool HoldsAny(const std::string& folder, const std::set<std::string>& names) {
    std::error_code ignored;
    for (const std::string& name : names)
        if (std::filesystem::exists(std::filesystem::path(folder) / name, ignored)) return true;
    return false;
}

}  // namespace

std::string FolderOf(const std::string& file) {
    return std::filesystem::absolute(file).lexically_normal().parent_path().string();
}

FolderWatch::FolderWatch(const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        const std::string folder = FolderOf(file);
        const std::string name = std::filesystem::path(file).filename().string();
        auto known = std::find_if(folders_.begin(), folders_.end(), [&](const Folder& f) { return f.path == folder; });
        if (known == folders_.end()) known = folders_.insert(folders_.end(), Folder{folder, {}, std::nullopt});
        known->names.insert(name);
    }
    fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ < 0) throw std::system_error(errno, std::generic_category(), "inotify");
    // Each folder must be there at the start and take a watch: a typing slip is said at once.
    for (const Folder& folder : folders_) {
        const int watch = ::inotify_add_watch(fd_, folder.path.c_str(), kSaveEvents | IN_ONLYDIR);
        if (watch < 0) {
            const std::system_error error(errno, std::generic_category(), "cannot watch " + folder.path);
            ::close(fd_);
            throw error;
        }
    }
    Arm();
}

FolderWatch::~FolderWatch() { ::close(fd_); }

void FolderWatch::Arm() {
    // What each folder that a name leads to is watched for, gathered by folder: one watch each.
    std::map<std::pair<dev_t, ino_t>, std::pair<std::string, Roles>> wanted;
    for (Folder& folder : folders_) {
        folder.identity = FolderIdentity(folder.path);
        if (folder.identity) {
            auto& [path, roles] = wanted[*folder.identity];
            path = folder.path;
            roles.folder = true;
            roles.saved.insert(folder.names.begin(), folder.names.end());
        }
        for (std::filesystem::path below(folder.path); below.has_relative_path(); below = below.parent_path()) {
            const std::string above = below.parent_path().string();
            if (const auto identity = FolderIdentity(above)) {
                auto& [path, roles] = wanted[*identity];
                path = above;
                roles.children.insert(below.filename().string());
            }
        }
    }
    std::map<int, Roles> armed;
    for (auto& [identity, target] : wanted) {
        auto& [path, roles] = target;
        const uint32_t mask = (roles.saved.empty() ? 0 : kSaveEvents) | (roles.folder ? kFolderEvents : 0) |
                              (roles.children.empty() ? 0 : kEntryEvents);
        // A folder that cannot be watched now (it went again, or may not be read) is looked at
        // again with the next change above it.
        const int watch = ::inotify_add_watch(fd_, path.c_str(), mask | IN_ONLYDIR);
        if (watch >= 0) armed[watch] = std::move(roles);
    }
    for (const auto& [watch, roles] : roles_)
        if (armed.count(watch) == 0) ::inotify_rm_watch(fd_, watch);
    roles_ = std::move(armed);
}

void FolderWatch::Rearm(Changes& changes) {
    std::vector<std::optional<Identity>> before;
    for (const Folder& folder : folders_) before.push_back(folder.identity);
    Arm();
    for (size_t i = 0; i < folders_.size(); ++i) {
        const Folder& folder = folders_[i];
        if (before[i] && !folder.identity) changes.gone.push_back(folder.path);
        if (!before[i] && folder.identity) changes.back.push_back(folder.path);
        // Back, or another folder under the same name: its files are new to the watch.
        if (folder.identity && before[i] != folder.identity && HoldsAny(folder.path, folder.names))
            changes.saved = true;
    }
}

FolderWatch::Changes FolderWatch::ReadChanges() {
    Changes changes;
    bool moved = false;  // a folder on the way to a watched file came, went or was replaced
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t length = ::read(fd_, buffer, sizeof buffer);
        if (length <= 0) break;  // EAGAIN: nothing more waiting
        for (ssize_t offset = 0; offset < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + offset);
            offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            if (event->mask & IN_Q_OVERFLOW) changes.saved = moved = true;  // events were lost: assume both
            const auto roles = roles_.find(event->wd);
            if (roles == roles_.end()) continue;  // a watch already removed
            if (roles->second.folder && (event->mask & (kFolderEvents | IN_IGNORED | IN_UNMOUNT))) moved = true;
            if (event->len == 0) continue;
            const std::string name(event->name);
            if ((event->mask & kSaveEvents) && roles->second.saved.count(name)) changes.saved = true;
            if ((event->mask & kEntryEvents) && roles->second.children.count(name)) moved = true;
        }
    }
    if (moved) Rearm(changes);
    return changes;
}

}  // namespace vell::cli
