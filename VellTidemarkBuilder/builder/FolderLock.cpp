// flock on the folder's own descriptor: no lock file to leave behind, and the lock cannot
// outlive a killed run. The holder is found the way lslocks finds it, in /proc/locks.
#include "VellTidemarkBuilder/builder/FolderLock.h"

#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "VellTidemarkBuilder/builder/FileErrors.h"

namespace vell {

std::optional<pid_t> LockHolder(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return std::nullopt;
    // "1: FLOCK  ADVISORY  WRITE 1234 08:01:5678 0 EOF": pid, then major:minor (hex):inode.
    std::ifstream locks("/proc/locks");
    std::string line;
    while (std::getline(locks, line)) {
        std::istringstream fields(line);
        std::string number, type, mode, access, device;
        long long pid = 0;
        if (!(fields >> number >> type)) continue;
        if (type == "->") fields >> type;  // a waiter's line
        if (!(fields >> mode >> access >> pid >> device) || type != "FLOCK") continue;
        unsigned major = 0, minor = 0;
        unsigned long long inode = 0;
        if (std::sscanf(device.c_str(), "%x:%x:%llu", &major, &minor, &inode) != 3) continue;
        if (line.find("->") == std::string::npos && inode == info.st_ino && major == ::major(info.st_dev) &&
            minor == ::minor(info.st_dev))
            return static_cast<pid_t>(pid);
    }
    return std::nullopt;
}

void LockFolder(int folderFd, const std::string& folder, bool wait) {
    while (::flock(folderFd, wait ? LOCK_EX : LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) throw FileError(errno, folder);
        const std::optional<pid_t> holder = LockHolder(folderFd);
        const std::string who = holder ? "process " + std::to_string(*holder) : "another process";
        throw AutomationError(errnum::PermissionDenied,
                              "Permission denied: " + folder + " is being published by " + who);
    }
}

}  // namespace vell
