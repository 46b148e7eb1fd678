// StopSignals: SIGINT and SIGTERM received as readable events instead of ending the process.
#pragma once

#include <csignal>

namespace vell::cli {

/// Blocks the two signals while it lives and reads them through a signalfd, so that a long-running
/// command ends between runs, with its files whole. The previous signal mask is restored after.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    /// Readable when a stop signal is waiting, for poll().
    int Descriptor() const noexcept { return fd_; }

private:
    sigset_t previous_{};
    int fd_ = -1;
};

}  // namespace vell::cli
