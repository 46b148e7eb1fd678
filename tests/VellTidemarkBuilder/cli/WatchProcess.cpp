/*
 * Forks a child that runs `tidemark watch` with standard output and error sent to files in the
 * scratch folder, then execs the program. The parent counts the watch's finished runs by reading
 * the standard output file line by line and polling it with WaitFor, which checks every 20 ms for
 * up to 30 seconds. Interrupt stops the child with SIGINT and collects its exit status; the
 * destructor kills with SIGKILL any child still known. SaveByRename makes the schedule change the
 * way a spreadsheet program saves it.
 */
#include "WatchProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

namespace vell::test {

bool WaitFor(const std::function<bool()>& condition) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// Only a reference to dir is kept, so the ScratchDir must outlive this object.
WatchProcess::WatchProcess(const ScratchDir& dir, int settleMs, std::vector<std::string> extra, bool makeSite,
                           const std::string& schedule)
    : dir_(dir) {
    if (makeSite) std::filesystem::create_directory(dir / "site");
    std::vector<std::string> args{TIDEMARK_EXE, "watch",    dir / schedule,          "--output",
                                  dir / "site", "--settle", std::to_string(settleMs)};
    args.insert(args.end(), extra.begin(), extra.end());
    pid_ = ::fork();
    // Only the child takes this branch, and Exec never returns to it.
    if (pid_ == 0) Exec(args);
}

// Interrupt sets pid_ to -1 after reaping, so a child already collected is not signalled again.
WatchProcess::~WatchProcess() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
}

std::vector<std::string> WatchProcess::Lines() const {
    std::vector<std::string> lines;
    std::ifstream out(dir_ / "watch.out");  // none yet before the program has started
    for (std::string line; std::getline(out, line);) lines.push_back(line);
    return lines;
}

// Each finished run adds one output line, so count is the number of runs to wait for.
bool WatchProcess::WaitForRuns(size_t count) const {
    return WaitFor([&] { return Lines().size() >= count; });
}

int WatchProcess::Interrupt() {
    ::kill(pid_, SIGINT);
    int status = 0;
    // If the child has not exited within the wait, -1 is returned and pid_ is kept, so the
    // destructor still kills it.
    const bool ended = WaitFor([&] { return ::waitpid(pid_, &status, WNOHANG) == pid_; });
    if (!ended) return -1;
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs only in the forked child, before execv.
void WatchProcess::Exec(const std::vector<std::string>& args) const {
    const int out = ::open((dir_ / "watch.out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open((dir_ / "watch.err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(out, STDOUT_FILENO);
    ::dup2(err, STDERR_FILENO);
    ::setenv("XDG_DATA_HOME", (dir_ / "data").c_str(), 1);  // no user registrations
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);                     // a test program killed mid-test leaves no watch behind
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
}

// The new text is written beside the old file first, then renamed over it, so the watcher sees the
// file replaced in one step rather than rewritten in place.
void SaveByRename(const std::string& path, const std::string& text) {
    WriteFile(path + ".saving", text);
    std::filesystem::rename(path + ".saving", path);
}

}  // namespace vell::test
