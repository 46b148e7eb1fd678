// tidemark watch as a separate process in a scratch folder: saves in place and by rename, a burst
// of saves, a schedule briefly missing or broken, an include file, and SIGINT. Waits are bounded
// only so that a hang fails; nothing is asserted about speed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "../builder/BuilderFakes.h"
#include "WatchProcess.h"

namespace vell::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

const std::string kSample = ReadFile(std::string(TIDEMARK_EXAMPLES) + "/sample-schedule.csv");
const std::string kAddedItem = "12/30/2030,10:00,11:00,Added after the start\n";

TEST(Watch, RegeneratesAfterAnInPlaceWriteAndAfterASaveByRename) {
    ScratchDir dir;
    WriteFile(dir / "schedule.csv", kSample);
    WatchProcess watch(dir, 100, {"--ics"});
    ASSERT_TRUE(watch.WaitForRuns(1));
    EXPECT_THAT(watch.Lines()[0], HasSubstr(" 14 pages written, 0 unchanged, 0 problems found"));

    // A new month: every page's month list changes.
    WriteFile(dir / "schedule.csv", kSample + kAddedItem);
    ASSERT_TRUE(watch.WaitForRuns(2));
    EXPECT_THAT(watch.Lines()[1], HasSubstr(" 15 pages written, 0 unchanged, 0 problems found"));
    EXPECT_TRUE(std::filesystem::exists(dir / "site/20301230.htm"));

    SaveByRename(dir / "schedule.csv", kSample + kAddedItem + "12/31/2030,10:00,11:00,By rename\n");
    ASSERT_TRUE(watch.WaitForRuns(3));
    // A day of that month: only its pages change.
    EXPECT_THAT(watch.Lines()[2], HasSubstr(" 2 pages written, 14 unchanged, 0 problems found"));
    EXPECT_THAT(ReadFile(dir / "site/calendar.ics"), HasSubstr("SUMMARY:By rename"));
    EXPECT_EQ(watch.Interrupt(), 0);
}

TEST(Watch, BurstOfSavesGivesOneRun) {
    ScratchDir dir;
    WriteFile(dir / "schedule.csv", kSample);
    // A long settling time: the burst below is over long before it, however busy the machine.
    WatchProcess watch(dir, 1500);
    ASSERT_TRUE(watch.WaitForRuns(1));
    for (int save = 0; save < 5; ++save) {
        WriteFile(dir / "schedule.csv", kSample + kAddedItem);
        SaveByRename(dir / "schedule.csv", kSample + kAddedItem);
    }
    ASSERT_TRUE(watch.WaitForRuns(2));
    std::this_thread::sleep_for(std::chrono::milliseconds(3000));  // time for a second run, if any
    EXPECT_EQ(watch.Interrupt(), 0);
    const std::vector<std::string> lines = watch.Lines();
    ASSERT_EQ(lines.size(), 3u) << ReadFile(dir / "watch.out");
    EXPECT_THAT(lines[2], HasSubstr(" watching ended"));
}

TEST(Watch, GoesOnThroughAMissingOrBrokenScheduleAndOtherFiles) {
    ScratchDir dir;
    WriteFile(dir / "schedule.csv", kSample);
    WriteFile(dir / "pre.html", "<p>first</p>");
    WatchProcess watch(dir, 400, {"--pre", dir / "pre.html"});
    ASSERT_TRUE(watch.WaitForRuns(1));

    WriteFile(dir / "unrelated.txt", "not watched");
    std::filesystem::remove(dir / "schedule.csv");
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));  // time for a run, if any
    EXPECT_EQ(watch.Lines().size(), 1u) << "a run for another file or a removal";
    WriteFile(dir / "schedule.csv", "3/1/2024,nine,10:00,Broken\n");
    ASSERT_TRUE(watch.WaitForRuns(2));
    EXPECT_THAT(watch.Lines()[1], HasSubstr(" nothing published, 1 problem found"));
    // The problem in the check's form, with its line and hint.
    EXPECT_THAT(ReadFile(dir / "watch.err"),
                HasSubstr((dir / "schedule.csv") + ":1: the start time field \"nine\" is not a time\n"
                                                    "    3/1/2024,nine,10:00,Broken\n    hint: "));

    SaveByRename(dir / "schedule.csv", kSample);
    ASSERT_TRUE(watch.WaitForRuns(3));
    EXPECT_THAT(watch.Lines()[2], HasSubstr(" 0 pages written, 14 unchanged, 0 problems found"));

    WriteFile(dir / "pre.html", "<p>second</p>");
    ASSERT_TRUE(watch.WaitForRuns(4));
    EXPECT_THAT(ReadFile(dir / "site/default.htm"), HasSubstr("<p>second</p>"));
    EXPECT_EQ(watch.Interrupt(), 0);
}

// A saved record's control characters reach watch's output as text, as generate's do.
TEST(Watch, ScheduleTextIsPrintedWithItsControlCharactersEscaped) {
    ScratchDir dir;
    WriteFile(dir / "schedule.csv", kSample);
    WatchProcess watch(dir, 100);
    ASSERT_TRUE(watch.WaitForRuns(1));
    WriteFile(dir / "schedule.csv", "3/1/2024,9:00\x1b]0;pwned\x07,10:00,Bell \x07 and CSI \xc2\x9b\n");
    ASSERT_TRUE(watch.WaitForRuns(2));
    EXPECT_EQ(watch.Interrupt(), 0);
    const std::string err = ReadFile(dir / "watch.err");
    EXPECT_THAT(err, HasSubstr(":1: the start time field \"9:00\\x1b]0;pwned\\x07\" is not a time\n"
                               "    3/1/2024,9:00\\x1b]0;pwned\\x07,10:00,Bell \\x07 and CSI \\u009b\n"));
    for (const std::string& printed : {err, ReadFile(dir / "watch.out")}) {
        const auto control = [](char c) { return c != '\n' && static_cast<unsigned char>(c) < 0x20; };
        EXPECT_EQ(std::count_if(printed.begin(), printed.end(), control), 0) << printed;
    }
}

// A schedule replaced by another user's link to a file that user may not read (as /etc/shadow)
// fails the run, which prints nothing of the file; a schedule of its own brings the runs back.
TEST(Watch, AScheduleReplacedByAnotherUsersLinkFailsTheRun) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a link to another user";
    ScratchDir dir;
    WriteFile(dir / "secret", "root:secret-line:19000:0:99999:7:::\n");
    ::chmod((dir / "secret").c_str(), 0600);
    WriteFile(dir / "schedule.csv", kSample);
    WatchProcess watch(dir, 100);
    ASSERT_TRUE(watch.WaitForRuns(1));
    std::filesystem::create_symlink(dir / "secret", dir / "schedule.csv.new");
    ASSERT_EQ(::lchown((dir / "schedule.csv.new").c_str(), 65534, 65534), 0);  // nobody's
    std::filesystem::rename(dir / "schedule.csv.new", dir / "schedule.csv");
    ASSERT_TRUE(watch.WaitForRuns(2));
    EXPECT_THAT(watch.Lines()[1], HasSubstr(" run failed: the schedule " + (dir / "schedule.csv") +
                                            " is a symbolic link owned by neither you nor the owner of the file it "
                                            "leads to"));
    SaveByRename(dir / "schedule.csv", kSample);
    ASSERT_TRUE(watch.WaitForRuns(3));
    EXPECT_THAT(watch.Lines()[2], HasSubstr(" 0 pages written, 14 unchanged, 0 problems found"));
    EXPECT_EQ(watch.Interrupt(), 0);
    EXPECT_THAT(ReadFile(dir / "watch.out") + ReadFile(dir / "watch.err"), Not(HasSubstr("secret-line")));
}

// A folder replaced under the schedule (moved away and made again, or another folder renamed into
// its place) is followed: watch says when it goes, saves into the folder moved away run nothing,
// and a save into the new folder, or a folder that comes with the schedule in it, runs.
TEST(Watch, FollowsItsScheduleThroughAReplacedFolder) {
    ScratchDir dir;
    std::filesystem::create_directory(dir / "plan");
    WriteFile(dir / "plan/schedule.csv", kSample);
    WatchProcess watch(dir, 100, {}, true, "plan/schedule.csv");
    ASSERT_TRUE(watch.WaitForRuns(1));
    const auto said = [&](const std::string& text) {
        return WaitFor([&] { return ReadFile(dir / "watch.err").find(text) != std::string::npos; });
    };
    const std::string folder = "tidemark: the folder " + (dir / "plan") + " of the schedule is ";

    std::filesystem::rename(dir / "plan", dir / "plan.old");
    ASSERT_TRUE(said(folder + "gone; waiting for it\n")) << ReadFile(dir / "watch.err");
    WriteFile(dir / "plan.old/schedule.csv", kSample + kAddedItem);
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));  // time for a run, if any
    EXPECT_EQ(watch.Lines().size(), 1u) << "a run for the folder moved away";

    std::filesystem::create_directory(dir / "plan");
    ASSERT_TRUE(said(folder + "back\n"));
    SaveByRename(dir / "plan/schedule.csv", kSample + kAddedItem);
    ASSERT_TRUE(watch.WaitForRuns(2));
    EXPECT_THAT(watch.Lines()[1], HasSubstr(" 15 pages written, 0 unchanged, 0 problems found"));

    // Replaced in one step by a folder that holds the schedule already.
    std::filesystem::create_directory(dir / "plan.new");
    WriteFile(dir / "plan.new/schedule.csv", kSample);
    std::filesystem::rename(dir / "plan", dir / "plan.older");
    std::filesystem::rename(dir / "plan.new", dir / "plan");
    ASSERT_TRUE(watch.WaitForRuns(3));
    EXPECT_THAT(watch.Lines()[2], HasSubstr(" 14 pages written, 0 unchanged, 0 problems found"));
    EXPECT_EQ(watch.Interrupt(), 0);
}

TEST(Watch, FailedRunIsReportedAndWatchingGoesOn) {
    ScratchDir dir;
    WriteFile(dir / "schedule.csv", kSample);
    WatchProcess watch(dir, 100);
    ASSERT_TRUE(watch.WaitForRuns(1));
    std::filesystem::remove_all(dir / "site");  // a file where the output folder was: runs fail
    WriteFile(dir / "site", "not a folder");
    WriteFile(dir / "schedule.csv", kSample + kAddedItem);
    ASSERT_TRUE(watch.WaitForRuns(2));
    EXPECT_THAT(watch.Lines()[1], HasSubstr(" run failed: error 76: Path not found"));
    std::filesystem::remove(dir / "site");
    WriteFile(dir / "schedule.csv", kSample);
    ASSERT_TRUE(watch.WaitForRuns(3));
    EXPECT_THAT(watch.Lines()[2], HasSubstr(" 14 pages written"));
    EXPECT_EQ(watch.Interrupt(), 0);
}

// watch runs as generate does: it makes the output folder and says what a run left out.
TEST(Watch, MakesTheOutputFolderAndGivesTheRunsAdvice) {
    ScratchDir dir;
    WriteFile(dir / "schedule.csv", "1/1/2000,,,first\n1/1/2020,,,later\n");
    WatchProcess watch(dir, 100, {}, false);
    ASSERT_TRUE(watch.WaitForRuns(1));
    EXPECT_THAT(watch.Lines()[0], HasSubstr(" 1 page written, 0 unchanged, 0 problems found"));
    EXPECT_TRUE(std::filesystem::exists(dir / "site/20000101.htm"));
    EXPECT_THAT(ReadFile(dir / "watch.err"), HasSubstr("run again with --range user --from 1/1/2020 --to 1/1/2020"));
    EXPECT_EQ(watch.Interrupt(), 0);
}

}  // namespace
}  // namespace vell::test
