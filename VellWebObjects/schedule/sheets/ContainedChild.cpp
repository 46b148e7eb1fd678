// The child is made by fork without exec, so the work runs in a copy of the caller, which may be a
// multithreaded host (the desktop program, a component client). Only the forking thread exists in
// the child; what it does before the work is async-signal-safe system calls (signals, limits,
// descriptors, the filter, prepared in the parent). The work itself allocates: glibc's fork takes
// malloc's arena locks, the stdio list lock and the loader's lock around the fork and resets them
// in the child, so allocation, stdio and iconv's module loading are usable there. A lock of some
// other library held by another thread at the fork could only make the child wait for ever; the
// wall-time limit then ends it and the caller gets an error, never a hang or a crash.
#include "VellWebObjects/schedule/sheets/ContainedChild.h"

#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <seccomp.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "VellWebObjects/schedule/sheets/SheetErrors.h"
#include "files/RegularFile.h"

namespace vell {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSetupFailed = 120;  // the child could not contain itself: it did not read at all

AutomationError CannotStart(const std::string& why) {
    return sheeterr::InvalidFormat("the legacy workbook could not be read (" + why + ")");
}

// What reading a file and answering on a pipe needs; anything else ends the child (SIGSYS).
// A file may be opened read-only: the library opens the workbook by name, and iconv loads the
// code-page modules a workbook asks for. Writing goes to the answer only; elsewhere it fails
// quietly, so that the C library can still end a broken child with abort().
std::vector<sock_filter> BuildFilter() {
    struct Context {
        scmp_filter_ctx ctx = seccomp_init(SCMP_ACT_KILL_PROCESS);
        ~Context() { seccomp_release(ctx); }
    } context;
    if (!context.ctx) throw CannotStart("no system-call filter");
    const auto allow = [&](int call) { return seccomp_rule_add(context.ctx, SCMP_ACT_ALLOW, call, 0); };
    int failed = 0;
    for (int call : {SCMP_SYS(read), SCMP_SYS(pread64), SCMP_SYS(lseek), SCMP_SYS(close), SCMP_SYS(fstat),
                     SCMP_SYS(newfstatat), SCMP_SYS(brk), SCMP_SYS(mmap), SCMP_SYS(munmap), SCMP_SYS(mremap),
                     SCMP_SYS(mprotect), SCMP_SYS(madvise), SCMP_SYS(futex), SCMP_SYS(getrandom),
                     SCMP_SYS(rt_sigreturn), SCMP_SYS(rt_sigprocmask), SCMP_SYS(sigaltstack), SCMP_SYS(getpid),
                     SCMP_SYS(gettid),
                     SCMP_SYS(exit), SCMP_SYS(exit_group)})
        failed |= allow(call);
    failed |= seccomp_rule_add(context.ctx, SCMP_ACT_ALLOW, SCMP_SYS(tgkill), 1, SCMP_A2(SCMP_CMP_EQ, SIGABRT));
    failed |= seccomp_rule_add(context.ctx, SCMP_ACT_ALLOW, SCMP_SYS(openat), 1,
                               SCMP_A2(SCMP_CMP_MASKED_EQ, O_ACCMODE | O_CREAT | O_TRUNC | O_APPEND, O_RDONLY));
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer probes memory by writing it into a pipe of its own while an exception
    // unwinds, and stops the child if that fails. Only the sanitizer build allows it: no file can
    // be opened for writing, and no file may grow (RLIMIT_FSIZE), so the writes stay in the pipes.
    failed |= allow(SCMP_SYS(pipe2));
    failed |= allow(SCMP_SYS(write));
#else
    failed |= seccomp_rule_add(context.ctx, SCMP_ACT_ALLOW, SCMP_SYS(write), 1,
                               SCMP_A0(SCMP_CMP_EQ, kChildAnswerFd));
    failed |= seccomp_rule_add(context.ctx, SCMP_ACT_ERRNO(EBADF), SCMP_SYS(write), 1,
                               SCMP_A0(SCMP_CMP_NE, kChildAnswerFd));
#endif
    failed |= seccomp_rule_add(context.ctx, SCMP_ACT_ERRNO(EBADF), SCMP_SYS(writev), 0);
    if (failed) throw CannotStart("no system-call filter");
    // The program as the kernel takes it, exported once so the child only has to hand it over.
    const FileHandle memory(::memfd_create("tidemark-filter", MFD_CLOEXEC));
    if (memory.Get() < 0 || seccomp_export_bpf(context.ctx, memory.Get()) != 0) throw CannotStart("no system-call filter");
    const off_t size = ::lseek(memory.Get(), 0, SEEK_CUR);
    std::vector<sock_filter> program(static_cast<size_t>(size) / sizeof(sock_filter));
    if (size <= 0 || ::pread(memory.Get(), program.data(), static_cast<size_t>(size), 0) != size)
        throw CannotStart("no system-call filter");
    return program;
}

const std::vector<sock_filter>& Filter() {
    static const std::vector<sock_filter> program = BuildFilter();
    return program;
}

// The address space the program has now, which the child starts with.
std::optional<uint64_t> AddressSpaceNow() {
    const FileHandle statm(::open("/proc/self/statm", O_RDONLY | O_CLOEXEC));
    char text[128] = {};
    if (statm.Get() < 0 || ::read(statm.Get(), text, sizeof text - 1) <= 0) return std::nullopt;
    const uint64_t pages = std::strtoull(text, nullptr, 10);
    if (pages == 0) return std::nullopt;
    return pages * static_cast<uint64_t>(::sysconf(_SC_PAGESIZE));
}

void SetLimit(int resource, rlim_t value) noexcept {
    const rlimit limit{value, value};
    ::setrlimit(resource, &limit);
}

// From here on the child: async-signal-safe calls only, until the work.
void ResetSignals() noexcept {
    struct sigaction plain {};
    plain.sa_handler = SIG_DFL;
    for (int signal = 1; signal < NSIG; ++signal) ::sigaction(signal, &plain, nullptr);
    sigset_t none;
    ::sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
}

bool PlaceDescriptors(int inputFd, int answerFd) noexcept {
    const int input = ::fcntl(inputFd, F_DUPFD, 16);
    const int answer = ::fcntl(answerFd, F_DUPFD, 16);
    if (input < 0 || answer < 0) return false;
    if (::dup2(answer, kChildAnswerFd) < 0 || ::dup2(input, kChildInputFd) < 0) return false;
    ::syscall(SYS_close_range, kChildInputFd + 1, ~0U, 0);
    return true;
}

[[noreturn]] void RunChild(int inputFd, int answerFd, const ChildLimits& limits, std::optional<uint64_t> space,
                           const sock_fprog& filter, const std::function<int()>& work) noexcept {
    ResetSignals();
    ::prctl(PR_SET_DUMPABLE, 0);
    SetLimit(RLIMIT_CORE, 0);
    SetLimit(RLIMIT_FSIZE, 0);
    const rlimit cpu{static_cast<rlim_t>(limits.cpuSeconds), static_cast<rlim_t>(limits.cpuSeconds + 1)};
    ::setrlimit(RLIMIT_CPU, &cpu);
    if (space) SetLimit(RLIMIT_AS, *space + limits.memoryBytes);
    if (!PlaceDescriptors(inputFd, answerFd)) ::_exit(kSetupFailed);
    SetLimit(RLIMIT_NOFILE, 32);
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) != 0)
        ::_exit(kSetupFailed);
    ::_exit(work());
}

std::string SignalName(int signal) {
    const char* abbreviation = ::sigabbrev_np(signal);
    return abbreviation ? std::string("SIG") + abbreviation : "signal " + std::to_string(signal);
}

ChildEnd Describe(int status, bool outOfTime, const ChildLimits& limits) {
    if (outOfTime) return {false, "it took longer than " + std::to_string(limits.wallSeconds) + " s"};
    if (WIFEXITED(status)) {
        if (WEXITSTATUS(status) == 0) return {true, {}};
        if (WEXITSTATUS(status) == kSetupFailed) return {false, "it could not be contained"};
        return {false, "it stopped with status " + std::to_string(WEXITSTATUS(status))};
    }
    const int signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    if (signal == SIGXCPU) return {false, "it took more than " + std::to_string(limits.cpuSeconds) + " s of CPU time"};
    if (signal == SIGSYS) return {false, "it tried a system call that reading does not need"};
    return {false, "it crashed (" + SignalName(signal) + ")"};
}

class Child {
public:
    Child(pid_t pid, const ChildLimits& limits) : pid_(pid), deadline_(Clock::now() + std::chrono::seconds(limits.wallSeconds)) {}
    ~Child() {
        if (!waited_) Kill();
    }

    Clock::time_point Deadline() const noexcept { return deadline_; }

    // The child's status, waiting no later than the deadline; nullopt when it had to be killed.
    std::optional<int> Wait() {
        for (;;) {
            int status = 0;
            const pid_t got = ::waitpid(pid_, &status, WNOHANG);
            if (got == pid_ || (got < 0 && errno == ECHILD)) {  // ECHILD: the host lets children go unwaited
                waited_ = true;
                return got == pid_ ? status : 0;
            }
            if (got < 0 && errno != EINTR) break;
            if (Clock::now() >= deadline_) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        Kill();
        return std::nullopt;
    }

private:
    void Kill() noexcept {
        ::kill(pid_, SIGKILL);
        while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {}
        waited_ = true;
    }

    pid_t pid_;
    Clock::time_point deadline_;
    bool waited_ = false;
};

// Reads the answer until the child closes it; false when the deadline came first.
bool ReadAnswer(int fd, Clock::time_point deadline, const std::function<void(std::string_view)>& take) {
    char piece[64 * 1024];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        pollfd wanted{fd, POLLIN, 0};
        const int ready = ::poll(&wanted, 1, static_cast<int>(std::min<long long>(left, 1000)));
        if (ready < 0 && errno != EINTR) throw CannotStart("its answer could not be read");
        if (ready <= 0) continue;
        const ssize_t got = ::read(fd, piece, sizeof piece);
        if (got == 0) return true;
        if (got < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            throw CannotStart("its answer could not be read");
        }
        take(std::string_view(piece, static_cast<size_t>(got)));
    }
}

}  // namespace

bool WriteAll(int fd, std::string_view bytes) noexcept {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

ChildEnd RunContained(int inputFd, const ChildLimits& limits, const std::function<int()>& work,
                      const std::function<void(std::string_view)>& take) {
    const std::vector<sock_filter>& program = Filter();
    const sock_fprog filter{static_cast<unsigned short>(program.size()), const_cast<sock_filter*>(program.data())};
    const std::optional<uint64_t> space = AddressSpaceNow();
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) throw CannotStart("no pipe for its answer");
    FileHandle answer(ends[0]);
    FileHandle answerWriteEnd(ends[1]);
    const pid_t pid = ::fork();
    if (pid < 0) throw CannotStart("no child process");
    if (pid == 0) RunChild(inputFd, answerWriteEnd.Get(), limits, space, filter, work);
    answerWriteEnd = FileHandle();
    Child child(pid, limits);
    const bool inTime = ReadAnswer(answer.Get(), child.Deadline(), take);  // what take throws kills the child
    const std::optional<int> status = child.Wait();  // past the deadline it is killed at once
    if (!inTime) return Describe(0, true, limits);
    return Describe(status.value_or(0), !status, limits);
}

}  // namespace vell
