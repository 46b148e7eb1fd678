// FolderWatch: notices when files of given names are saved, by watching the folders that hold them.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace vell::cli {

/// Spreadsheet programs save by writing a new file and renaming it over the old one, which a
/// watch on the file itself would lose; the folder's watch sees both that and writes in place.
/// Owns its inotify descriptor. Throws std::system_error when the folders cannot be watched.
class FolderWatch {
public:
    explicit FolderWatch(const std::vector<std::string>& files);
    ~FolderWatch();
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    /// Readable when events are waiting, for poll().
    int Descriptor() const noexcept { return fd_; }
    /// Reads the waiting events; true when one of them concerns a watched file.
    bool ReadChanges();

private:
    int fd_ = -1;
    std::map<int, std::set<std::string>> namesByWatch_;  // watch descriptor -> file names in its folder
};

}  // namespace vell::cli
