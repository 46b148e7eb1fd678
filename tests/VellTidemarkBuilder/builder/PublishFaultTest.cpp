// Publishing that meets another run, a full disk or a SIGKILL: the folder holds every file whole
// (old or new), the manifest names only files that are there, and the next run completes it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <csignal>
#include <functional>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <thread>

#include "BuilderFakes.h"
#include "PublishTestSupport.h"
#include "VellTidemarkBuilder/builder/TempFiles.h"
#include "VellWebObjects/dates/DateOperations.h"
#include "errors/AutomationError.h"

namespace vell::test {
namespace {

using ::testing::HasSubstr;

using Folder = std::map<std::string, std::string>;  // file name -> bytes

Folder ReadFolder(const std::filesystem::path& folder) {
    Folder files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (!kPageTempFiles.Matches(entry.path().filename().string()))
            files[entry.path().filename()] = ReadFile(entry.path());
    return files;
}

int WaitFor(pid_t child) {
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

/// Runs the publishing in a child process; its exit status is the error number (0: success).
pid_t StartPublishing(const std::string& folder, const std::vector<TestFile>& files, const PublishOptions& options,
                      RunDays days) {
    const pid_t child = ::fork();
    if (child == 0) {
        try {
            PublishFiles(folder, files, options, days);
        } catch (const AutomationError& error) {
            ::_exit(error.Number() & 0xFF);
        } catch (...) {
            ::_exit(255);
        }
        ::_exit(0);
    }
    return child;
}

/// A pipe a parent and its child use to say "ready" and "go on".
struct Signal {
    int fds[2];
    Signal() { EXPECT_EQ(::pipe(fds), 0); }
    ~Signal() {
        ::close(fds[0]);
        ::close(fds[1]);
    }
    void Give() { EXPECT_EQ(::write(fds[1], "x", 1), 1); }
    void Await() {
        char byte = 0;
        EXPECT_EQ(::read(fds[0], &byte, 1), 1);
    }
};

TEST(PublishFaultTest, ASecondRunFailsAtOnceNamingTheHolderOrWaitsForTheFirst) {
    ScratchDir dir;
    Signal locked, release;
    const pid_t holder = ::fork();
    if (holder == 0) {
        try {
            PublishSession session(dir.Path().string(), {});
            session.Add({"first.htm", OutputKind::DayPage, Day(2024, 4, 1)}, "first");
            locked.Give();
            release.Await();
            session.Commit(kApril2024);
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    locked.Await();
    PublishOptions noWait;
    noWait.waitForLock = false;
    try {
        PublishSession second(dir.Path().string(), noWait);
        ADD_FAILURE() << "a second run got the lock";
    } catch (const AutomationError& error) {
        EXPECT_EQ(error.Number(), 70);
        EXPECT_EQ(error.Description(), "Permission denied: " + dir.Path().string() + "/ is being published by process " +
                                           std::to_string(holder));
    }
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        release.Give();
    });
    {
        // Waits until the first run committed: its manifest is there when this one starts.
        PublishSession waiting(dir.Path().string(), {});
        EXPECT_THAT(ManifestNames(dir), testing::ElementsAre("first.htm"));
        waiting.Add({"second.htm", OutputKind::DayPage, Day(2024, 4, 2)}, "second");
        waiting.Commit(kApril2024);
    }
    releaser.join();
    EXPECT_EQ(WaitFor(holder), 0);
    EXPECT_THAT(ManifestNames(dir), testing::ElementsAre("second.htm", "first.htm"));
}

/// Day pages of days first..last (day numbers from 1 January 2000), text by day.
std::vector<TestFile> Pages(int first, int last, const std::function<std::string(int)>& text) {
    std::vector<TestFile> pages;
    for (int day = first; day <= last; ++day) {
        const std::string body = text(day);
        if (!body.empty()) pages.push_back(DayPageOf(AddDays(Day(2000, 1, 1), day), body));
    }
    return pages;
}

RunDays DaysOf(int first, int last) { return {AddDays(Day(2000, 1, 1), first), AddDays(Day(2000, 1, 1), last)}; }

TEST(PublishFaultTest, AFileSizeLimitHalfWayLeavesTheSiteAsItWas) {
    ScratchDir dir;
    const auto old = Pages(0, 9, [](int day) { return "old " + std::to_string(day); });
    PublishFiles(dir, old, {}, DaysOf(0, 19));
    const Folder before = ReadFolder(dir.Path());
    // The first five changed pages fit under the limit; the sixth and the new ones do not.
    const auto fresh = Pages(0, 19, [](int day) { return day < 5 ? "new " + std::to_string(day) : std::string(5000, 'n'); });
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit small{1000, 1000};
        ::setrlimit(RLIMIT_FSIZE, &small);
        PublishOptions options;
        options.prune = true;
        try {
            PublishFiles(dir, fresh, options, DaysOf(0, 19));
        } catch (const AutomationError& error) {
            ::_exit(error.Number());
        } catch (...) {
            ::_exit(255);
        }
        ::_exit(0);
    }
    EXPECT_EQ(WaitFor(child), 61);
    // Every file is written whole before the first is linked in: the site is as it was.
    EXPECT_EQ(ReadFolder(dir.Path()), before);
    EXPECT_FALSE(HoldsTempFile(dir.Path()));
}

TEST(PublishFaultTest, AFullDiskHalfWayLeavesTheSiteAsItWas) {
    ScratchDir dir;
    std::filesystem::create_directory(dir / "disk");
    const std::string disk = dir / "disk";
    const int outcome = WithSmallDisk(disk, [&] {
        const auto old = Pages(0, 19, [](int day) { return std::string(8000, static_cast<char>('a' + day)); });
        PublishFiles(disk, old, {}, DaysOf(0, 19));
        const Folder before = ReadFolder(disk);
        FillDisk(disk + "/filler");
        std::filesystem::resize_file(disk + "/filler", std::filesystem::file_size(disk + "/filler") - 24 * 1024);
        const Folder filled = ReadFolder(disk);
        // Each changed page needs a little more room than its old one frees: the disk runs full part way.
        const auto fresh = Pages(0, 19, [](int day) { return std::string(11000, static_cast<char>('A' + day)); });
        PublishOptions options;
        options.prune = true;
        int number = 0;
        try {
            PublishFiles(disk, fresh, options, DaysOf(0, 19));
        } catch (const AutomationError& error) {
            number = error.Number();
        }
        std::filesystem::remove(disk + "/filler");
        const Folder after = ReadFolder(disk);
        int replaced = 0, problems = 0;
        for (const auto& [name, bytes] : before) {
            const bool isNew = after.count(name) && after.at(name) != bytes;
            replaced += isNew && name[0] != '.';
            if (!after.count(name) || (isNew && (name[0] == '.' || after.at(name).size() != 11003))) ++problems;
        }
        // The disk ran full while the run wrote its files, before any was linked in: nothing changed.
        if (number != 61 || replaced != 0 || problems != 0 || after != before || HoldsTempFile(disk)) {
            std::cerr << "error " << number << ", " << replaced << " replaced, " << problems << " problems\n";
            return false;
        }
        return true;
    });
    if (outcome == kSkipped) GTEST_SKIP() << "mounting a tmpfs is not allowed here (needs root in a mount namespace)";
    EXPECT_EQ(outcome, 0);
}

constexpr int kKillDays = 2000;

std::string OldText(int day) { return "old page of day " + std::to_string(day) + std::string(1500, 'o'); }

/// The runs that are killed: every tenth day of the old site is gone, every third changed (in
/// one of two ways), and fifty days are new.
std::vector<TestFile> KilledRunPages(char variant) {
    return Pages(0, kKillDays + 49, [variant](int day) -> std::string {
        if (day < kKillDays && day % 10 == 0) return {};
        if (day < kKillDays && day % 3 != 0) return OldText(day);
        return std::string(1, variant) + " page of day " + std::to_string(day) + std::string(1600, variant);
    });
}

/// Problems of a folder between killed runs: every page that no run removes is there, every page
/// is one of the texts a run gives it, and the manifest names only files that are there, or that
/// a killed run was removing or linking in (named before they are linked and until they are gone,
/// so none is ever left unnamed).
std::vector<std::string> Problems(const Folder& found, const std::map<std::string, std::set<std::string>>& allowed,
                                  const std::set<std::string>& required, const std::set<std::string>& leaving) {
    std::vector<std::string> problems;
    for (const std::string& name : required)
        if (!found.count(name)) problems.push_back(name + " missing");
    for (const auto& [name, bytes] : found) {
        if (name == ".tidemark.manifest") continue;
        if (!allowed.count(name)) problems.push_back(name + " unexpected");
        else if (!allowed.at(name).count(bytes)) problems.push_back(name + " broken (" + std::to_string(bytes.size()) + " bytes)");
    }
    std::istringstream manifest(found.count(".tidemark.manifest") ? found.at(".tidemark.manifest") : "");
    std::set<std::string> named;
    std::string line;
    for (int number = 1; std::getline(manifest, line); ++number) {
        named.insert(line.substr(line.rfind(' ') + 1));
        if (number == 1 && line != "tidemark manifest 1") problems.push_back("manifest damaged");
        const std::string name = line.substr(line.rfind(' ') + 1);
        if (number > 2 && !found.count(name) && !leaving.count(name) && !allowed.count(name))
            problems.push_back("manifest names " + line);
    }
    for (const auto& [name, bytes] : found)
        if (name != ".tidemark.manifest" && !named.count(name)) problems.push_back(name + " not named");
    return problems;
}

TEST(PublishFaultTest, KilledRunsLeaveEveryFileWholeAndTheNextRunCompletesTheSite) {
    ScratchDir dir;
    PublishOptions options;
    options.prune = true;
    const auto old = Pages(0, kKillDays - 1, OldText);
    PublishFiles(dir, old, options, DaysOf(0, kKillDays - 1));
    std::map<std::string, std::set<std::string>> allowed;
    std::set<std::string> required;
    const std::vector<TestFile> runs[2] = {KilledRunPages('n'), KilledRunPages('m')};
    for (const TestFile& page : old) allowed[page.name].insert(PageFile(page.text));
    for (const auto& run : runs) {
        for (const TestFile& page : run) allowed[page.name].insert(PageFile(page.text));
        for (const TestFile& page : run)
            if (page.day < DaysOf(0, kKillDays).last) required.insert(page.name);
    }
    std::set<std::string> leaving;  // old pages that no run publishes: pruned
    for (const TestFile& page : old)
        if (!required.count(page.name)) leaving.insert(page.name);
    const RunDays days = DaysOf(0, kKillDays + 49);
    // One full run over a copy measures how long a run takes.
    ScratchDir copy;
    PublishFiles(copy, old, options, DaysOf(0, kKillDays - 1));
    const auto runStart = std::chrono::steady_clock::now();
    ASSERT_EQ(WaitFor(StartPublishing(copy.Path().string(), runs[0], options, days)), 0);
    const auto runTime = std::chrono::steady_clock::now() - runStart;

    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    std::uniform_int_distribution<long long> moment(
        0, std::chrono::duration_cast<std::chrono::microseconds>(runTime).count());
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round) + ", seed " + std::to_string(seed));
        const pid_t child = StartPublishing(dir.Path().string(), runs[round % 2], options, days);
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        ::kill(child, SIGKILL);
        WaitFor(child);
        const std::vector<std::string> problems = Problems(ReadFolder(dir.Path()), allowed, required, leaving);
        ASSERT_TRUE(problems.empty()) << problems.size() << " problems, first: " << problems.front();
    }
    // A shorter schedule after the kills, over the same days: whatever a killed run linked in is
    // named, so nothing stale is left, only the short run's pages.
    const auto shorter = Pages(0, kKillDays + 49, [](int day) { return day % 7 == 0 ? "short " + std::to_string(day) : ""; });
    ASSERT_EQ(WaitFor(StartPublishing(dir.Path().string(), shorter, options, days)), 0);
    std::set<std::string> expected{".tidemark.manifest"};
    for (const TestFile& page : shorter) expected.insert(page.name);
    std::set<std::string> found;
    for (const auto& [name, bytes] : ReadFolder(dir.Path())) found.insert(name);
    EXPECT_EQ(found, expected);
    ASSERT_EQ(WaitFor(StartPublishing(dir.Path().string(), runs[0], options, days)), 0);
    EXPECT_EQ(ReadFolder(dir.Path()), ReadFolder(copy.Path()));
    EXPECT_FALSE(HoldsTempFile(dir.Path()));
}

}  // namespace
}  // namespace vell::test
