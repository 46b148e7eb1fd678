// FolderLock: one run at a time publishes into an output folder.
#pragma once

#include <optional>
#include <string>
#include <sys/types.h>

namespace vell {

/// Takes the run's lock on the open folder (an advisory lock on the folder itself, so nothing is
/// added to it, and it goes with the process that holds it). Waits for another run to finish, or
/// without wait throws AutomationError 70 naming the process that holds the lock.
void LockFolder(int folderFd, const std::string& folder, bool wait);

/// The process that holds an advisory lock on the file or folder open as fd, as the system lists
/// it in /proc/locks; nothing when none is listed.
std::optional<pid_t> LockHolder(int fd);

}  // namespace vell
