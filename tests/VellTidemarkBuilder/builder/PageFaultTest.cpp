// Runs of the real tidemark program that are killed part way or meet a full disk: every page in
// the folder is whole (its old or its new text), and the next run leaves no temporary file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <thread>

#include "BuilderFakes.h"
#include "VellTidemarkBuilder/builder/TempFiles.h"
#include "VellWebObjects/dates/DateOperations.h"

// Passed to posix_spawn so that each run of the program gets this process's environment.
extern char** environ;

namespace vell::test {
namespace {

// Days in the long schedule; a run writes one day page for each of them and one more file, which
// the size check on the old folder expects.
constexpr int kScheduleDays = 2000;

using Folder = std::map<std::string, std::string>;  // file name -> bytes

/// One item a day from 1 January 2000: a run writes kScheduleDays pages.
std::string WriteLongSchedule(const ScratchDir& dir) {
    // Binary mode keeps the "\r\n" line ends byte for byte.
    std::ofstream csv(dir / "long.csv", std::ios::binary);
    for (int day = 0; day < kScheduleDays; ++day)
        csv << FormatDate(AddDays(Day(2000, 1, 1), day), "m/d/yyyy") << ",09:00,10:00,Item of day " << day << "\r\n";
    return dir / "long.csv";
}

// Starts a run without waiting for it, with its stdout and stderr sent to /dev/null, and returns
// its process id or -1 when posix_spawn fails.
pid_t StartTidemark(const std::string& schedule, const std::string& output, const std::string& pre) {
    std::vector<std::string> args{TIDEMARK_EXE, "generate", schedule, "--output", output, "--quiet", "--pre", pre};
    std::vector<char*> argv;
    // Each pointer points into args, which stays alive until posix_spawn returns; the null entry
    // ends the list as exec requires.
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = -1;
    // argv[0] is the program's full path; posix_spawn, unlike posix_spawnp, does not search PATH.
    const int started = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return started == 0 ? child : -1;
}

/// The exit status, or 128 + the signal that ended it.
int WaitFor(pid_t child) {
    int status = 0;
    ::waitpid(child, &status, 0);
    // Example: a run ended by SIGKILL (9) gives 137, and one ended by SIGINT (2) gives 130.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Starts a run and blocks until it ends.
int RunTidemark(const std::string& schedule, const std::string& output, const std::string& pre) {
    return WaitFor(StartTidemark(schedule, output, pre));
}

Folder ReadFolder(const std::filesystem::path& folder) {
    Folder files;
    // The publishing manifest has its own test of killed runs (PublishFaultTest).
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() != ".manifest") files[entry.path().filename()] = ReadFile(entry.path());
    return files;
}

/// Problems found in a folder that should hold each page of old or new, whole; temporary files
/// count as problems unless allowed.
std::vector<std::string> BrokenPages(const Folder& found, const Folder& old, const Folder& fresh, bool tempAllowed) {
    std::vector<std::string> problems;
    // Every old page must be in the folder as its old or its fresh text; fresh.at throws when
    // fresh lacks a name that old has, so both runs must write the same names.
    for (const auto& [name, text] : old) {
        const auto page = found.find(name);
        if (page == found.end())
            problems.push_back(name + " missing");
        else if (page->second != text && page->second != fresh.at(name))
            problems.push_back(name + " broken (" + std::to_string(page->second.size()) + " bytes)");
    }
    // Names that old lacks can only be left by a killed run; only temporary names pass, and only
    // when tempAllowed is set.
    for (const auto& [name, text] : found) {
        if (old.count(name) != 0) continue;
        if (!tempAllowed || !kPageTempFiles.Matches(name)) problems.push_back(name + " unexpected");
    }
    return problems;
}

std::string PreFile(const ScratchDir& dir, const std::string& name, const std::string& text) {
    WriteFile(dir / name, text);
    return dir / name;
}

TEST(PageFaultTest, KilledRunsLeaveEveryPageWholeAndTheNextRunNoTemporaryFile) {
    ScratchDir dir;
    const std::string schedule = WriteLongSchedule(dir);
    const std::string preOld = PreFile(dir, "old.html", "<b>old</b>");
    const std::string preNew = PreFile(dir, "new.html", "<i>new, and longer than the old</i>");
    for (const char* folder : {"new", "work"}) std::filesystem::create_directory(dir / folder);
    // The measured length of a whole run bounds the moments at which later runs are killed.
    const auto start = std::chrono::steady_clock::now();
    // The "new" folder holds the texts written with preNew, which a killed run may leave in
    // "work".
    ASSERT_EQ(RunTidemark(schedule, dir / "new", preNew), 0);
    const auto runTime = std::chrono::steady_clock::now() - start;
    ASSERT_EQ(RunTidemark(schedule, dir / "work", preOld), 0);
    const Folder old = ReadFolder(dir / "work");
    const Folder fresh = ReadFolder(dir / "new");
    // One page per schedule day and one more file, as the run writes them.
    ASSERT_EQ(old.size(), kScheduleDays + 1u);

    // The seed differs from run to run but appears in each round's trace, so a failing round can
    // be repeated.
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    // Kill moments are spread evenly from the start of a run to its measured length, so a kill can
    // land before, during or near the end of the writing.
    std::uniform_int_distribution<long long> moment(
        0, std::chrono::duration_cast<std::chrono::microseconds>(runTime).count());
    int round = 0;
    for (const int signal : {SIGKILL, SIGINT, SIGKILL, SIGINT, SIGKILL, SIGINT}) {
        SCOPED_TRACE("round " + std::to_string(++round) + ", seed " + std::to_string(seed));
        // round was incremented in SCOPED_TRACE, so rounds 1, 3 and 5 write preNew and rounds 2, 4
        // and 6 write preOld.
        const pid_t child = StartTidemark(schedule, dir / "work", round % 2 ? preNew : preOld);
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        ::kill(child, signal);
        // Reaping the child makes sure it has stopped before the folder is read.
        WaitFor(child);
        const std::vector<std::string> problems = BrokenPages(ReadFolder(dir / "work"), old, fresh, true);
        // The streamed message is built only on failure, when problems is not empty, so front() is
        // never called on an empty vector.
        EXPECT_TRUE(problems.empty()) << problems.size() << " problems, first: " << problems.front();
    }
    // After the kills a clean run must leave no temporary file and give exactly the fresh folder.
    ASSERT_EQ(RunTidemark(schedule, dir / "work", preNew), 0);
    const Folder after = ReadFolder(dir / "work");
    EXPECT_TRUE(BrokenPages(after, old, fresh, false).empty());
    EXPECT_EQ(after, fresh);
}

TEST(PageFaultTest, AFullDiskEndsTheRunWithDiskFullAndKeepsEveryOldPage) {
    ScratchDir dir;
    const std::string schedule = PreFile(dir, "short.csv", "3/3/1999,09:00,10:00,One\r\n3/7/1999,09:00,10:00,Two\r\n");
    const std::string preOld = PreFile(dir, "old.html", "<b>old</b>");
    // At 20000 bytes each new page needs more room than the 8192 bytes left free below.
    const std::string preNew = PreFile(dir, "new.html", std::string(20000, 'n'));
    std::filesystem::create_directory(dir / "disk");
    const std::string disk = dir / "disk";
    // The lambda returns false on any mismatch; the test skips when WithSmallDisk reports kSkipped
    // and otherwise expects 0.
    const int outcome = WithSmallDisk(disk, [&] {
        if (RunTidemark(schedule, disk, preOld) != 0) return false;
        const Folder old = ReadFolder(disk);
        FillDisk(disk + "/filler");
        // Room for a little, not for a page of the new run.
        std::filesystem::resize_file(disk + "/filler", std::filesystem::file_size(disk + "/filler") - 8192);
        const int status = RunTidemark(schedule, disk, preNew);
        // The filler is removed before reading so that only the run's own files are compared.
        std::filesystem::remove(disk + "/filler");
        const Folder after = ReadFolder(disk);
        // The run must end with status 1 and leave the folder exactly as it was before.
        if (status != 1 || after != old) {
            std::cerr << "status " << status << ", " << after.size() << " files, " << old.size() << " before\n";
            return false;
        }
        return true;
    });
    if (outcome == kSkipped) GTEST_SKIP() << "mounting a tmpfs is not allowed here (needs root in a mount namespace)";
    EXPECT_EQ(outcome, 0);
}

}  // namespace
}  // namespace vell::test
