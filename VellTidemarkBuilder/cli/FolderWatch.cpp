#include "VellTidemarkBuilder/cli/FolderWatch.h"

#include <sys/inotify.h>
#include <unistd.h>
#include <cerrno>
#include <filesystem>
#include <system_error>

namespace vell::cli {
namespace {

// A save shows as a finished write, a file renamed into place, or a new file.
constexpr uint32_t kSaveEvents = IN_CLOSE_WRITE | IN_MOVED_TO | IN_CREATE;

std::system_error LastError(const std::string& what) { return {errno, std::generic_category(), what}; }

}  // namespace

FolderWatch::FolderWatch(const std::vector<std::string>& files) {
    fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ < 0) throw LastError("inotify");
    for (const std::string& file : files) {
        const std::filesystem::path path = std::filesystem::absolute(file);
        const std::string folder = path.parent_path().string();
        const int watch = ::inotify_add_watch(fd_, folder.c_str(), kSaveEvents);
        if (watch < 0) {
            const std::system_error error = LastError("cannot watch " + folder);
            ::close(fd_);
            throw error;
        }
        namesByWatch_[watch].insert(path.filename().string());
    }
}

FolderWatch::~FolderWatch() { ::close(fd_); }

bool FolderWatch::ReadChanges() {
    bool concerned = false;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t length = ::read(fd_, buffer, sizeof buffer);
        if (length <= 0) return concerned;  // EAGAIN: nothing more waiting
        for (ssize_t offset = 0; offset < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + offset);
            offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            if (event->mask & IN_Q_OVERFLOW) concerned = true;  // events were lost: assume a save
            const auto names = namesByWatch_.find(event->wd);
            if (event->len > 0 && names != namesByWatch_.end() && names->second.count(event->name)) concerned = true;
        }
    }
}

}  // namespace vell::cli
