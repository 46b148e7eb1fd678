// ContainedChild: runs a piece of work in a child process that can read one file and write one
// answer, and nothing else: bounded address space, CPU time and wall time, no new files, no core
// dump, and a seccomp filter allowing only what reading needs. The parent takes the answer as it
// arrives and learns how the child ended.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "VellWebObjects/schedule/ScheduleLimits.h"

namespace vell {

struct ChildLimits {
    uint64_t memoryBytes = uint64_t{256} << 20;  // address space beyond what the program had at the fork
    int cpuSeconds = kLegacyWorkbookCpuSeconds;
    int wallSeconds = kLegacyWorkbookWallSeconds;
};

/// Where the child finds its input and puts its answer.
inline constexpr int kChildAnswerFd = 3;
inline constexpr int kChildInputFd = 4;

/// How the child ended: answered (exited with status 0) or why not, in words for an error.
struct ChildEnd {
    bool answered = false;
    std::string failure;  // "it crashed (SIGSEGV)", "it took longer than 45 s", ...
};

/// Runs work in a child with inputFd as kChildInputFd; it writes its answer to kChildAnswerFd and
/// returns its exit status. In the parent, each piece of the answer goes to take as it arrives;
/// what take throws ends the child and is thrown again. The child never returns into the caller:
/// it ends with _exit, so the host's atexit handlers and static destructors do not run twice.
ChildEnd RunContained(int inputFd, const ChildLimits& limits, const std::function<int()>& work,
                      const std::function<void(std::string_view)>& take);

/// Writes all of bytes to fd; false when the reader has gone.
bool WriteAll(int fd, std::string_view bytes) noexcept;

}  // namespace vell
