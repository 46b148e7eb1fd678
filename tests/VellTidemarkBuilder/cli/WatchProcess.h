// A `tidemark watch` run as a separate process in a scratch folder, for the tests that save,
// replace and break its schedule while it watches. Waits are bounded only so that a hang fails.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "../builder/BuilderFakes.h"

namespace vell::test {

/// Waits for the condition, giving up (false) after 30 seconds.
bool WaitFor(const std::function<bool()>& condition);

/// A running `tidemark watch` on dir/schedule.csv (or another file below dir) writing into
/// dir/site, its output kept in dir/watch.out and dir/watch.err.
class WatchProcess {
public:
    WatchProcess(const ScratchDir& dir, int settleMs, std::vector<std::string> extra = {}, bool makeSite = true,
                 const std::string& schedule = "schedule.csv");
    ~WatchProcess();
    WatchProcess(const WatchProcess&) = delete;
    WatchProcess& operator=(const WatchProcess&) = delete;

    /// The lines of the runs so far (standard output, "watching ended" included).
    std::vector<std::string> Lines() const;
    bool WaitForRuns(size_t count) const;
    /// Sends SIGINT and returns the exit status, or -1 when the process did not exit normally.
    int Interrupt();

private:
    [[noreturn]] void Exec(const std::vector<std::string>& args) const;

    const ScratchDir& dir_;
    pid_t pid_ = -1;
};

/// Saves as spreadsheet programs do: a new file beside the old, renamed over it.
void SaveByRename(const std::string& path, const std::string& text);

}  // namespace vell::test
