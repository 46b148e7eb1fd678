/*
 * Blocks SIGINT and SIGTERM and opens a signalfd for them in the constructor; the destructor
 * closes it and restores the mask saved then.
 */
#include "VellTidemarkBuilder/cli/StopSignals.h"

#include <sys/signalfd.h>
#include <unistd.h>
#include <cerrno>
#include <system_error>

namespace vell::cli {

StopSignals::StopSignals() {
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    if (::sigprocmask(SIG_BLOCK, &stop, &previous_) != 0) throw std::system_error(errno, std::generic_category());
    fd_ = ::signalfd(-1, &stop, SFD_CLOEXEC);
    if (fd_ < 0) {
        // errno is saved first, since restoring the mask may overwrite it.
        const int error = errno;
        ::sigprocmask(SIG_SETMASK, &previous_, nullptr);
        throw std::system_error(error, std::generic_category(), "signalfd");
    }
}

StopSignals::~StopSignals() {
    ::close(fd_);
    ::sigprocmask(SIG_SETMASK, &previous_, nullptr);
}

}  // namespace vell::cli
