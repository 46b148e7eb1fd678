// A generate run publishes its site as one step: nothing when the schedule has problems (unless
// asked to keep going), only the files that changed, and no page of an earlier run left stale.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "../builder/BuilderFakes.h"
#include "TidemarkProcess.h"

namespace vell::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

const std::string kSample = std::string(TIDEMARK_EXAMPLES) + "/sample-schedule.csv";

/// What a file is on the disk: its bytes, its inode and its modification time to the nanosecond.
struct FileState {
    std::string bytes;
    ino_t inode = 0;
    long long mtimeNs = 0;
    bool operator==(const FileState&) const = default;
};

std::map<std::string, FileState> FolderState(const ScratchDir& dir, const std::string& folder) {
    std::map<std::string, FileState> state;
    for (const auto& entry : std::filesystem::directory_iterator(dir / folder)) {
        struct stat info {};
        ::stat(entry.path().c_str(), &info);
        state[entry.path().filename().string()] = {ReadFile(entry.path().string()), info.st_ino,
                                                   info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec};
    }
    return state;
}

std::string WithoutLine(const std::string& text, const std::string& part) {
    std::istringstream in(text);
    std::string kept;
    for (std::string line; std::getline(in, line);)
        if (line.find(part) == std::string::npos) kept += line + "\n";
    return kept;
}

ProcessResult Generate(const ScratchDir& dir, std::vector<std::string> extra = {}) {
    std::vector<std::string> args{"generate", dir / "schedule.csv", "--output", dir / "site", "--quiet", "--ics"};
    args.insert(args.end(), extra.begin(), extra.end());
    return RunTidemark(args);
}

TEST(PublishRunTest, AScheduleWithProblemsPublishesNothingUnlessKeptGoing) {
    for (const std::string format : {"classic", "html5"}) {
        ScratchDir dir;
        WriteFile(dir / "schedule.csv", ReadFile(kSample));
        ASSERT_EQ(Generate(dir, {"--format", format}).exitCode, 0);
        const auto before = FolderState(dir, "site");
        WriteFile(dir / "schedule.csv", "Date,Start,End,Event\n" + ReadFile(kSample));  // a header line

        const ProcessResult held = Generate(dir, {"--format", format});
        EXPECT_EQ(held.exitCode, 3) << format;
        EXPECT_THAT(held.err, HasSubstr(dir / "schedule.csv:1: "));  // listed as the check lists it
        EXPECT_THAT(held.err, HasSubstr("nothing was published"));
        EXPECT_EQ(FolderState(dir, "site"), before) << format;

        const ProcessResult kept = Generate(dir, {"--format", format, "--keep-going"});
        EXPECT_EQ(kept.exitCode, 3) << format;
        EXPECT_THAT(kept.err, HasSubstr("the calendar feed was kept: the schedule had problems"));
        EXPECT_EQ(FolderState(dir, "site").at("calendar.ics"), before.at("calendar.ics")) << format;
    }
}

TEST(PublishRunTest, AnUnreadableWorkbookIsAFailedRunThatPublishesNothing) {
    ScratchDir dir;
    WriteFile(dir / "schedule.csv", ReadFile(kSample));
    ASSERT_EQ(Generate(dir).exitCode, 0);
    const auto before = FolderState(dir, "site");
    WriteFile(dir / "schedule.csv", std::string("PK\x03\x04", 4) + "damaged");
    const ProcessResult result = Generate(dir);
    EXPECT_EQ(result.exitCode, 1) << result.err;
    EXPECT_EQ(FolderState(dir, "site"), before);
}

TEST(PublishRunTest, ARerunWithNothingChangedTouchesNoFile) {
    for (const std::string format : {"classic", "html5"}) {
        ScratchDir dir;
        WriteFile(dir / "schedule.csv", ReadFile(kSample));
        ASSERT_EQ(Generate(dir, {"--format", format}).exitCode, 0);
        const auto before = FolderState(dir, "site");
        const ProcessResult again = Generate(dir, {"--format", format});
        EXPECT_EQ(again.exitCode, 0) << again.err;
        EXPECT_THAT(again.out, HasSubstr("0 pages written, 14 unchanged"));
        EXPECT_EQ(FolderState(dir, "site"), before) << format;

        const ProcessResult forced = Generate(dir, {"--format", format, "--force"});
        EXPECT_THAT(forced.out, HasSubstr("14 pages written, 0 unchanged"));
        EXPECT_NE(FolderState(dir, "site").at("default.htm").inode, before.at("default.htm").inode);
    }
}

// html5 sites prune by default, classic ones keep every page unless asked; either way a user's own
// file and the pages of another range stay.
TEST(PublishRunTest, ARemovedItemsPageGoesOnlyWherePruningIsOn) {
    struct Case {
        std::vector<std::string> options;
        bool pageStays;
    } cases[] = {
        {{"--format", "html5"}, false},
        {{"--format", "classic"}, true},
        {{"--format", "classic", "--prune"}, false},
        {{"--format", "html5", "--no-prune"}, true},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        WriteFile(dir / "schedule.csv", ReadFile(kSample));
        ASSERT_EQ(Generate(dir, c.options).exitCode, 0);
        WriteFile(dir / "other.csv", "1/10/2023,09:00,10:00,Last year\n");
        ASSERT_EQ(RunTidemark({"generate", dir / "other.csv", "--output", dir / "site", "--quiet", "--prefix", "x"})
                      .exitCode,
                  0);
        WriteFile(dir / "site/notes.txt", "mine");
        WriteFile(dir / "schedule.csv", WithoutLine(ReadFile(kSample), "Committee meeting"));  // 4/9/2024 only

        const ProcessResult run = Generate(dir, c.options);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(std::filesystem::exists(dir / "site/20240409.htm"), c.pageStays) << c.options[1];
        EXPECT_TRUE(std::filesystem::exists(dir / "site/20240411.htm"));
        EXPECT_TRUE(std::filesystem::exists(dir / "site/x20230110.htm"));
        EXPECT_EQ(ReadFile(dir / "site/notes.txt"), "mine");
    }
}

TEST(PublishRunTest, UserRangesOfOnePrefixKeepEachOthersPages) {
    ScratchDir dir;
    WriteFile(dir / "schedule.csv", "1/10/2023,09:00,10:00,Last year\n1/10/2024,09:00,10:00,This year\n");
    for (const char* year : {"2023", "2024"}) {
        const ProcessResult run = Generate(dir, {"--format", "html5", "--range", "user", "--from",
                                                 std::string("1/1/") + year, "--to", std::string("12/31/") + year});
        EXPECT_EQ(run.exitCode, 0) << run.err;
    }
    EXPECT_TRUE(std::filesystem::exists(dir / "site/20230110.htm"));
    EXPECT_TRUE(std::filesystem::exists(dir / "site/20240110.htm"));
}

// The prefix "calendar" and no prefix publish into one folder side by side: each run's feed keeps
// its own name, the pages link their own, and a pruning run of one leaves the other's feed alone.
TEST(PublishRunTest, FeedsOfPrefixesNeverShareAName) {
    ScratchDir dir;
    WriteFile(dir / "schedule.csv", ReadFile(kSample));
    ASSERT_EQ(Generate(dir, {"--format", "html5", "--prefix", "calendar"}).exitCode, 0);
    const auto prefixed = FolderState(dir, "site");
    ASSERT_EQ(prefixed.count("calendarcalendar.ics"), 1u);
    EXPECT_EQ(prefixed.count("calendar.ics"), 0u);
    EXPECT_THAT(prefixed.at("calendarindex.html").bytes, HasSubstr("href=\"calendarcalendar.ics\""));

    WriteFile(dir / "schedule.csv", "1/1/2030,,,Only item\n");
    ASSERT_EQ(Generate(dir, {"--format", "html5", "--prune"}).exitCode, 0);
    const auto both = FolderState(dir, "site");
    EXPECT_EQ(both.at("calendarcalendar.ics"), prefixed.at("calendarcalendar.ics"));
    EXPECT_THAT(both.at("calendar.ics").bytes, HasSubstr("SUMMARY:Only item"));
    EXPECT_THAT(both.at("index.html").bytes, HasSubstr("href=\"calendar.ics\""));
}

TEST(PublishRunTest, ASecondRunWithoutWaitingFailsWhileTheFolderIsBusy) {
    ScratchDir dir;
    WriteFile(dir / "schedule.csv", ReadFile(kSample));
    ASSERT_EQ(Generate(dir).exitCode, 0);
    // flock on the folder, as a run holds it; the child keeps it until killed.
    const pid_t holder = ::fork();
    if (holder == 0) {
        ::execlp("flock", "flock", (dir / "site").c_str(), "sleep", "30", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    for (int i = 0; i < 100 && Generate(dir, {"--no-wait"}).exitCode == 0; ++i) ::usleep(50000);
    const ProcessResult busy = Generate(dir, {"--no-wait"});
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    EXPECT_EQ(busy.exitCode, 1);
    EXPECT_THAT(busy.err, HasSubstr("error 70"));
}

}  // namespace
}  // namespace vell::test

namespace vell::test {
namespace {

std::string LinkTarget(const std::string& path) {
    std::error_code error;
    return std::filesystem::read_symlink(path, error).string();
}

std::vector<std::string> Copies(const ScratchDir& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        if (entry.path().filename().string().rfind("site.tidemark-", 0) == 0) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// --atomic: the site's name is a link to a whole copy; each run publishes a new copy of hard links
// and switches the link at once; the copy it replaced stays until the next run (requests still
// reading it finish); the user's files and unchanged pages are carried over as the same files; a
// failed run leaves the link where it was and no copy behind.
TEST(PublishRunTest, AnAtomicRunSwitchesTheSiteToAWholeNewCopy) {
    ScratchDir dir;
    std::filesystem::copy_file(kSample, dir / "schedule.csv");
    ASSERT_EQ(Generate(dir, {"--atomic"}).exitCode, 0);
    const std::string first = LinkTarget(dir / "site");
    EXPECT_THAT(first, ::testing::StartsWith("site.tidemark-"));
    WriteFile(dir / "site/mine.txt", "the user's own file");
    const std::map<std::string, FileState> before = FolderState(dir, "site/");

    // One item's text changed: the link moves, the old copy is still whole, unchanged files are shared.
    const std::string text = ReadFile(dir / "schedule.csv");
    std::string changed = text;
    changed.replace(changed.find("Debrief on the terrace"), 22, "Debrief in the clubhouse");
    WriteFile(dir / "schedule.csv", changed);
    ASSERT_EQ(Generate(dir, {"--atomic"}).exitCode, 0);
    const std::string second = LinkTarget(dir / "site");
    EXPECT_NE(second, first);
    EXPECT_EQ(Copies(dir), (std::vector<std::string>{first, second}));
    EXPECT_EQ(FolderState(dir, first + "/"), before);
    const std::map<std::string, FileState> after = FolderState(dir, "site/");
    EXPECT_EQ(after.at("mine.txt"), before.at("mine.txt"));
    EXPECT_EQ(after.at("20240402.htm").inode, before.at("20240402.htm").inode);
    EXPECT_NE(after.at("20240406.htm").bytes, before.at("20240406.htm").bytes);

    // A run that fails (a read-only page of the current copy) switches nothing and leaves no copy.
    ::chmod((dir / "site/20240402.htm").c_str(), 0444);
    WriteFile(dir / "schedule.csv", text);
    EXPECT_EQ(Generate(dir, {"--atomic", "--force"}).exitCode, 1);
    EXPECT_EQ(LinkTarget(dir / "site"), second);
    EXPECT_EQ(Copies(dir), (std::vector<std::string>{second}));  // the copy before the current one went
    EXPECT_EQ(FolderState(dir, "site/"), after);
}

}  // namespace
}  // namespace vell::test
