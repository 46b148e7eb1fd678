// FolderWatch: notices when files of given names are saved, by watching the folders that hold them,
// and follows those folders when they are moved away, removed and made again.
#pragma once

#include <sys/types.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace vell::cli {

/// The folder a watched file is in, as FolderWatch names it: absolute and normalised.
std::string FolderOf(const std::string& file);

/// Spreadsheet programs save by writing a new file and renaming it over the old one, which a
/// watch on the file itself would lose; the folder's watch sees both that and writes in place.
/// A folder can go too (a sync tool or a script replaces it: moved away and made again), which a
/// watch on the folder would lose: each folder above it is watched for the name on the way down,
/// so the watches move to wherever the name leads now. Owns its inotify descriptor. Throws
/// std::system_error when the folders cannot be watched at the start.
class FolderWatch {
public:
    explicit FolderWatch(const std::vector<std::string>& files);
    ~FolderWatch();
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    /// Readable when events are waiting, for poll().
    int Descriptor() const noexcept { return fd_; }

    struct Changes {
        /// A watched file was saved, or its folder came back (or was replaced) with the file in it.
        bool saved = false;
        std::vector<std::string> gone;  // folders of watched files that are no longer there
        std::vector<std::string> back;  // such folders that are there again
    };
    /// Reads the waiting events.
    Changes ReadChanges();

private:
    using Identity = std::pair<dev_t, ino_t>;
    struct Folder {
        std::string path;
        std::set<std::string> names;      // the watched files in it
        std::optional<Identity> identity;  // the folder the path leads to; none while it is gone
    };
    struct Roles {
        std::set<std::string> saved;     // names whose saves count
        std::set<std::string> children;  // names on the way down to a watched folder
        bool folder = false;             // a watched folder itself: its going counts
    };

    /// Places the watches for where the folders' names lead now, and removes the others.
    void Arm();
    /// Arms again and tells which folders went, came back or were replaced.
    void Rearm(Changes& changes);

    int fd_ = -1;
    std::vector<Folder> folders_;
    std::map<int, Roles> roles_;  // watch descriptor -> what its events mean
};

}  // namespace vell::cli
