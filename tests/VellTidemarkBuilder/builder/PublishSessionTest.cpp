// Publishing a run into its output folder: what is written and what is left untouched, what is
// found where a file goes, pruning by the manifest, and a manifest nobody should trust.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <algorithm>
#include <functional>
#include <map>
#include <iostream>
#include <optional>

#include "BuilderFakes.h"
#include "PublishTestSupport.h"
#include "VellTidemarkBuilder/builder/FileDescriptor.h"
#include "VellTidemarkBuilder/builder/PageFiles.h"
#include "VellTidemarkBuilder/builder/PublishManifest.h"
#include "VellTidemarkBuilder/builder/PublishSession.h"
#include "errors/AutomationError.h"

namespace vell::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr timespec kOldTime{1000000000, 0};  // 2001: any rewrite moves the time stamp

/// What a file was before a run, to tell whether the run touched it.
struct Identity {
    // A file replaced by a new one gets a new inode, even when its bytes, times and mode match the
    // old file's.
    ino_t inode = 0;
    timespec modified{};
    // Holds only the permission bits, masked with 07777, so it can be compared directly with modes
    // such as 0644 or with CreatedFileMode().
    mode_t mode = 0;
};

// Uses lstat, so a symbolic link is described itself and not its target. A failed lstat records a
// test failure naming the path, and the fields stay zero.
Identity IdentityOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return {info.st_ino, info.st_mtim, static_cast<mode_t>(info.st_mode & 07777)};
}

// Counts as untouched only when all four fields match. A rewrite in place moves the time stamp off
// kOldTime, a replacement changes the inode, and a chmod changes the mode.
bool Untouched(const Identity& before, const Identity& after) {
    return before.inode == after.inode && before.modified.tv_sec == after.modified.tv_sec &&
           before.modified.tv_nsec == after.modified.tv_nsec && before.mode == after.mode;
}

// Writes the bytes first, then sets the mode, then sets the time stamps, because writing would
// move the time stamp again. A read-only mode such as 0444 is applied only after the bytes are in,
// so WriteFile can still write them.
void WriteOldFile(const std::string& path, const std::string& bytes, mode_t mode = 0644) {
    WriteFile(path, bytes);
    ::chmod(path.c_str(), mode);
    // The first entry is the access time and the second the modification time; both are pinned to
    // kOldTime so that any later rewrite shows.
    const timespec times[2] = {kOldTime, kOldTime};
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

/// One file already in the folder (or none) and the file a run publishes under its name.
struct FileCase {
    const char* what;
    // nullopt means nothing stands at the name before the run; oldMode is then unused, and so is
    // the comparison of identities.
    std::optional<std::string> oldBytes;
    mode_t oldMode;
    // DayPage and DefaultPage are expected on disk wrapped by PageFile; Feed and StyleSheet are
    // expected byte for byte as given.
    OutputKind kind;
    std::string text;
    // With force set, the file is expected to be written even when its bytes already match.
    bool force;
    // When true, the run must count the file as unchanged rather than written, and leave its
    // inode, time stamp and mode as they were.
    bool expectUnchanged;
    mode_t expectMode;  // 0: a new file's mode
};

TEST(PublishSessionTest, OnlyFilesWhoseBytesDifferAreWrittenAndPermissionsStay) {
    const std::string page = "<P>page \xC3\xA9";
    // A worked row: "same page, forced" has equal bytes, but force is set, so written is 1,
    // unchanged is 0 and Untouched is false, while the mode stays 0644. "same text without the
    // mark" differs from PageFile(page) and is rewritten. "changed text of the same size" keeps
    // the length, so a size check alone would miss it. "old page longer" has the new page as a
    // prefix of the old one.
    const std::vector<FileCase> cases{
        {"new page", std::nullopt, 0, OutputKind::DayPage, page, false, false, 0},
        {"same page", PageFile(page), 0644, OutputKind::DayPage, page, false, true, 0644},
        {"same page, forced", PageFile(page), 0644, OutputKind::DayPage, page, true, false, 0644},
        {"same text without the mark", page, 0644, OutputKind::DayPage, page, false, false, 0644},
        {"changed text of the same size", PageFile("<P>pagX \xC3\xA9"), 0644, OutputKind::DayPage, page, false,
         false, 0644},
        {"old page longer", PageFile(page + "more"), 0644, OutputKind::DayPage, page, false, false, 0644},
        {"private page changed", PageFile("old"), 0600, OutputKind::DayPage, page, false, false, 0600},
        {"private page unchanged", PageFile(page), 0600, OutputKind::DayPage, page, false, true, 0600},
        {"shared page changed", PageFile("old"), 0664, OutputKind::DefaultPage, page, false, false, 0664},
        {"same feed (no mark)", std::string("BEGIN:VCALENDAR"), 0644, OutputKind::Feed, "BEGIN:VCALENDAR", false, true,
         0644},
        {"new style sheet", std::nullopt, 0, OutputKind::StyleSheet, "body{}", false, false, 0},
        {"empty page", PageFile(""), 0644, OutputKind::DayPage, "", false, true, 0644},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh folder, so no file or manifest from an earlier case takes part.
        ScratchDir dir;
        const std::string path = dir / "p.htm";
        Identity before;
        if (c.oldBytes) {
            WriteOldFile(path, *c.oldBytes, c.oldMode);
            before = IdentityOf(path);
        }
        PublishOptions options;
        options.force = c.force;
        // Publishes the single file with default options apart from force; the counts tell written
        // from unchanged.
        const PublishCounts counts = PublishFiles(dir, {{"p.htm", c.kind, Day(2024, 4, 1), c.text}}, options);
        const bool mark = c.kind == OutputKind::DayPage || c.kind == OutputKind::DefaultPage;
        EXPECT_EQ(ReadFile(path), mark ? PageFile(c.text) : c.text);
        EXPECT_EQ(counts.unchanged, c.expectUnchanged ? 1 : 0);
        EXPECT_EQ(counts.written, c.expectUnchanged ? 0 : 1);
        const Identity after = IdentityOf(path);
        // A rewritten file keeps the mode it had, for example 0600 for "private page changed".
        // Only a file that did not exist before gets CreatedFileMode().
        EXPECT_EQ(after.mode, c.expectMode ? c.expectMode : CreatedFileMode());
        if (c.oldBytes) {
            EXPECT_EQ(Untouched(before, after), c.expectUnchanged);
        }
        // After every case the folder holds only the manifest and the page: no temporary file is
        // left behind, and a manifest is written even for one file.
        EXPECT_THAT(dir.AllFileNames(), ElementsAre(".tidemark.manifest", "p.htm"));
    }
}

/// What may be found where a file goes between two runs, and what publishing must do with it.
struct Occupant {
    const char* what;
    // Creating a character device node needs root. The row is skipped for other users.
    bool needsRoot;
    std::function<void(const ScratchDir&)> place;  // at dir / "p.htm"
    int expectedError;                             // 0: replaced by the new page
    // Runs after the publish, to show that what was placed, or the target of a link, survived as
    // expected.
    std::function<void(const ScratchDir&)> check;
};

TEST(PublishSessionTest, WhatIsFoundWhereAFileGoesIsReplacedOrStopsTheRun) {
    const std::vector<Occupant> occupants{
        {"link to a file", false,
         [](const ScratchDir& dir) {
             // The page published over a link must replace the link itself; the target keeps its
             // bytes, so the write did not go through the link.
             WriteFile(dir / "target", "target");
             ::symlink((dir / "target").c_str(), (dir / "p.htm").c_str());
         },
         0, [](const ScratchDir& dir) { EXPECT_EQ(ReadFile(dir / "target"), "target"); }},
        {"link to nowhere", false, [](const ScratchDir& dir) { ::symlink("missing", (dir / "p.htm").c_str()); }, 0,
         [](const ScratchDir& dir) { EXPECT_FALSE(std::filesystem::exists(dir / "missing")); }},
        {"folder", false,
         [](const ScratchDir& dir) {
             // A folder with a file inside must stop the run with the expected number, and the
             // folder and its file must stay.
             std::filesystem::create_directory(dir / "p.htm");
             WriteFile(dir / "p.htm/inside", "x");
         },
         75, [](const ScratchDir& dir) { EXPECT_EQ(ReadFile(dir / "p.htm/inside"), "x"); }},
        {"FIFO", false, [](const ScratchDir& dir) { ::mkfifo((dir / "p.htm").c_str(), 0666); }, 75,
         [](const ScratchDir& dir) { EXPECT_EQ(TypeOf(dir / "p.htm"), S_IFIFO); }},
        {"device node", true,
         [](const ScratchDir& dir) { ::mknod((dir / "p.htm").c_str(), S_IFCHR | 0666, ::makedev(1, 7)); }, 75,
         [](const ScratchDir& dir) { EXPECT_EQ(TypeOf(dir / "p.htm"), S_IFCHR); }},
        {"read-only page, same text", false, [](const ScratchDir& dir) { WriteOldFile(dir / "p.htm", PageFile("new"), 0444); },
         70, [](const ScratchDir& dir) { EXPECT_EQ(IdentityOf(dir / "p.htm").mode, 0444u); }},
        {"read-only page", false, [](const ScratchDir& dir) { WriteOldFile(dir / "p.htm", "kept", 0444); }, 70,
         [](const ScratchDir& dir) { EXPECT_EQ(ReadFile(dir / "p.htm"), "kept"); }},
    };
    for (const Occupant& occupant : occupants) {
        SCOPED_TRACE(occupant.what);
        // The row is skipped with continue and a printed line rather than GTEST_SKIP, which would
        // end the whole test and drop the rows after it.
        if (occupant.needsRoot && ::geteuid() != 0) {
            std::cout << "[  SKIPPED ] " << occupant.what << ": needs root\n";
            continue;
        }
        ScratchDir dir;
        // A first run leaves a manifest naming q.htm, so the test can tell whether a stopped
        // second run changed the manifest.
        PublishFiles(dir, {{"q.htm", OutputKind::DayPage, Day(2024, 4, 2), "first run"}});
        occupant.place(dir);
        // A result of 0 means the run succeeded; any other number is the one the run stopped with.
        const int number = PublishErrorNumber(dir, {{"p.htm", OutputKind::DayPage, Day(2024, 4, 1), "new"}});
        EXPECT_EQ(number, occupant.expectedError);
        if (number == 0) {
            EXPECT_EQ(TypeOf(dir / "p.htm"), S_IFREG);
            EXPECT_EQ(ReadFile(dir / "p.htm"), PageFile("new"));
        }
        occupant.check(dir);
        // Whether the run replaced the occupant or stopped, no temporary file may remain in the
        // folder.
        EXPECT_FALSE(HoldsTempFile(dir.Path()));
        // A run that stopped names nothing new: the manifest is the first run's.
        if (number == 0)
            EXPECT_THAT(ManifestNames(dir), ElementsAre("p.htm", "q.htm"));
        else
            EXPECT_THAT(ManifestNames(dir), ElementsAre("q.htm"));
    }
}

TEST(PublishSessionTest, ANameThatIsNotAPlainFileNameIsRefused) {
    // Each name is refused with the same number before anything is written; the folder stays
    // empty, with not even a manifest. A name with a line break could not sit on one line of the
    // line-based manifest.
    for (const char* name : {"", ".", "..", "../p.htm", "/tmp/p.htm", "a/p.htm", "p\n.htm"}) {
        SCOPED_TRACE(name);
        ScratchDir dir;
        EXPECT_EQ(PublishErrorNumber(dir, {{name, OutputKind::DayPage, Day(2024, 4, 1), "x"}}), 52);
        EXPECT_THAT(dir.AllFileNames(), IsEmpty());
    }
}

/// The first run's site: five day pages of April 2024, a page in May, the feed and the style sheet.
std::vector<TestFile> FirstSite() {
    std::vector<TestFile> site;
    for (unsigned day = 1; day <= 5; ++day) site.push_back(DayPageOf(Day(2024, 4, day), "v1"));
    site.push_back(DayPageOf(Day(2024, 5, 20), "v1"));
    site.push_back({"default.htm", OutputKind::DefaultPage, DATE(), "v1"});
    site.push_back({"cal.ics", OutputKind::Feed, DATE(), "feed"});
    site.push_back({"tidemark.css", OutputKind::StyleSheet, DATE(), "css"});
    return site;
}

// A partial load (the schedule had problems) never prunes: what the run lacks may be the load's
// fault, so the stale files stay, named, and are only counted.
TEST(PublishSessionTest, PruningRemovesOnlyThePreviousRunsStaleFilesInsideTheRunsDaysAfterACompleteLoad) {
    const struct {
        const char* what;
        bool prune;
        bool completeLoad;
    } cases[] = {{"pruning", true, true}, {"not pruning", false, true}, {"pruning after a partial load", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Files are removed only when pruning is asked for and the load was complete.
        const bool removes = c.prune && c.completeLoad;
        ScratchDir dir;
        // The first run uses default options over April and May, so its manifest names all nine
        // files.
        PublishFiles(dir, FirstSite(), {}, {Day(2024, 4, 1), Day(2024, 5, 31)});
        // Neither this page nor the .orig copy is ever named in a manifest, so no run removes
        // them.
        WriteFile(dir / "mine.htm", "the user's own page");
        WriteFile(dir / "20240403.htm.orig", "the user's copy");
        ::chmod((dir / "20240405.htm").c_str(), 0444);  // kept by the user
        // The second run covers April only, has no item on the 3rd and the 5th, and no feed.
        PublishOptions options;
        options.prune = c.prune;
        options.completeLoad = c.completeLoad;
        const PublishCounts counts =
            PublishFiles(dir,
                         {DayPageOf(Day(2024, 4, 1), "v2"), DayPageOf(Day(2024, 4, 2), "v1"),
                          DayPageOf(Day(2024, 4, 4), "v2"), {"default.htm", OutputKind::DefaultPage, DATE(), "v2"},
                          {"tidemark.css", OutputKind::StyleSheet, DATE(), "css"}},
                         options, {Day(2024, 4, 1), Day(2024, 4, 30)});
        // Written: the 1st and 4th pages and default.htm, whose text changed to v2. Unchanged: the
        // 2nd page and the style sheet, with the same text as before.
        EXPECT_EQ(counts.written, 3);
        EXPECT_EQ(counts.unchanged, 2);
        // The two removed files are 20240403.htm and cal.ics, which the first run named and the
        // second lacks. 20240405.htm is read-only and 20240520.htm lies outside April, so neither
        // is removed.
        EXPECT_EQ(counts.removed, removes ? 2 : 0);
        // After a partial load with pruning asked for, the same two files are counted as stale but
        // left in place.
        EXPECT_EQ(counts.staleKept, c.prune && !c.completeLoad ? 2 : 0);
        std::vector<std::string> expected{".tidemark.manifest", "20240401.htm", "20240402.htm", "20240403.htm.orig",
                                          "20240404.htm",       "20240405.htm", "20240520.htm", "default.htm",
                                          "mine.htm",           "tidemark.css"};
        if (!removes) expected.insert(expected.end(), {"20240403.htm", "cal.ics"});
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(dir.AllFileNames(), expected);
        // What stays of earlier runs stays named, so a later run over its days may still remove it.
        std::vector<std::string> named{"20240401.htm", "20240402.htm", "20240404.htm", "default.htm",
                                       "tidemark.css", "20240405.htm", "20240520.htm"};
        // Names carried over from the earlier manifest follow the run's own names in their earlier
        // order. This puts 20240403.htm at index 5, before 20240405.htm, and cal.ics last.
        if (!removes) named.insert(named.begin() + 5, "20240403.htm");
        if (!removes) named.push_back("cal.ics");
        EXPECT_EQ(ManifestNames(dir), named);
    }
}

// A stale page that will not go (immutable) is not forgotten: it stays named, the run says so
// and succeeds, and a later run removes it once it can.
TEST(PublishSessionTest, AStalePageThatCannotBeRemovedStaysNamedAndIsReported) {
    ScratchDir dir;
    PublishFiles(dir, {DayPageOf(Day(2024, 4, 1), "v1"), DayPageOf(Day(2024, 4, 2), "v1")});
    const std::string stale = dir / "20240402.htm";
    // Set tries to make the page immutable; when it cannot, the test is skipped.
    ImmutableFile locked(stale);
    if (!locked.Set()) GTEST_SKIP() << "the file system or the user cannot make a file immutable";
    PublishOptions options;
    options.prune = true;
    std::vector<std::string> notes;
    const RunDays april{Day(2024, 4, 1), Day(2024, 4, 30)};
    const PublishCounts counts = PublishFiles(dir, {DayPageOf(Day(2024, 4, 1), "v2")}, options, april, &notes);
    // Cleared right after the run and before any expectation, so the later run can remove the file
    // and the scratch folder can be deleted.
    locked.Clear();
    EXPECT_EQ(counts.removed, 0);
    // The note includes the text of the error returned by the failed removal.
    EXPECT_THAT(notes, ElementsAre(stale + ": a stale file that could not be removed (Operation not permitted); it "
                                           "stays named for a later run"));
    EXPECT_THAT(ManifestNames(dir), ElementsAre("20240401.htm", "20240402.htm"));
    // The same run repeated now succeeds in removing the page that stayed named.
    EXPECT_EQ(PublishFiles(dir, {DayPageOf(Day(2024, 4, 1), "v2")}, options, april).removed, 1);
    EXPECT_FALSE(std::filesystem::exists(stale));
}

// The 2024 run does not cover the 2023 pages, so it keeps them although it lacks them. The later
// 2023 run drops 20230602.htm but keeps 20240601.htm, which lies outside its days.
TEST(PublishSessionTest, RunsOverOtherDaysKeepEachOthersPagesAndEachRemovesOnlyItsOwn) {
    ScratchDir dir;
    PublishOptions options;
    options.prune = true;
    const RunDays year2023{Day(2023, 1, 1), Day(2023, 12, 31)}, year2024{Day(2024, 1, 1), Day(2024, 12, 31)};
    PublishFiles(dir, {DayPageOf(Day(2023, 6, 1), "a"), DayPageOf(Day(2023, 6, 2), "a")}, options, year2023);
    PublishFiles(dir, {DayPageOf(Day(2024, 6, 1), "b")}, options, year2024);
    EXPECT_THAT(dir.AllFileNames(), ElementsAre(".tidemark.manifest", "20230601.htm", "20230602.htm", "20240601.htm"));
    PublishFiles(dir, {DayPageOf(Day(2023, 6, 1), "a")}, options, year2023);
    EXPECT_THAT(dir.AllFileNames(), ElementsAre(".tidemark.manifest", "20230601.htm", "20240601.htm"));
}

// Each prefix writes its own manifest. The third run, for prefix a, removes a20240401.htm, which
// a's manifest names in April, but keeps b20240402.htm, which only b's manifest names.
TEST(PublishSessionTest, EachPrefixHasItsOwnManifest) {
    ScratchDir dir;
    PublishOptions a, b;
    a.prefix = "a";
    b.prefix = "b";
    a.prune = b.prune = true;
    const RunDays april{Day(2024, 4, 1), Day(2024, 4, 30)};
    PublishFiles(dir, {{"a20240401.htm", OutputKind::DayPage, Day(2024, 4, 1), "a"}}, a, april);
    PublishFiles(dir, {{"b20240402.htm", OutputKind::DayPage, Day(2024, 4, 2), "b"}}, b, april);
    PublishFiles(dir, {{"a20240403.htm", OutputKind::DayPage, Day(2024, 4, 3), "a"}}, a, april);
    EXPECT_THAT(dir.AllFileNames(),
                ElementsAre(".tidemark-a.manifest", ".tidemark-b.manifest", "a20240403.htm", "b20240402.htm"));
}

TEST(PublishSessionTest, ADamagedOrHandEditedManifestIsNeverFollowed) {
    ScratchDir dir;
    std::filesystem::create_directory(dir / "site");
    std::filesystem::create_directory(dir / "site/sub");
    const std::string site = dir / "site";
    for (const char* name : {"outside.htm", "site/sub/20240401.htm", "site/20240402.htm", "site/20240403.htm",
                             "site/20240404.htm", "site/target.htm"})
        WriteFile(dir / name, "keep");
    ::symlink((dir / "site/target.htm").c_str(), (dir / "site/20240405.htm").c_str());
    WriteFile(site + "/.tidemark.manifest",
              "tidemark manifest 1\n"
              "days 20240401 20240430\n"
              "page 20240401 ../outside.htm\n"
              "page 20240401 " + (dir / "outside.htm") + "\n"
              "page 20240401 sub/20240401.htm\n"
              "page 2024041 20240402.htm\n"
              "page 20240231 20240402.htm\n"
              "pages 20240402 20240402.htm\n"
              "page 20240403 20240403.htm\n"
              "page 20240405 20240405.htm\n"
              "page 20240404 20240404.htm");  // cut short: no end of line
    PublishOptions options;
    options.prune = true;
    std::vector<std::string> notes;
    const PublishCounts counts =
        PublishFiles(site, {DayPageOf(Day(2024, 4, 10), "x")}, options, {Day(2024, 4, 1), Day(2024, 4, 30)}, &notes);
    // Only the one sound line is followed; the link it names is not a regular file.
    EXPECT_EQ(counts.removed, 1);
    EXPECT_FALSE(std::filesystem::exists(site + "/20240403.htm"));
    for (const char* name : {"outside.htm", "site/sub/20240401.htm", "site/20240402.htm", "site/20240404.htm",
                             "site/target.htm"})
        EXPECT_EQ(ReadFile(dir / name), "keep") << name;
    EXPECT_EQ(TypeOf(site + "/20240405.htm"), S_IFLNK);
    const std::string manifest = site + "/.tidemark.manifest";
    EXPECT_THAT(notes, ElementsAre(manifest + ":3: \"../outside.htm\" is not a plain file name of the folder; the "
                                              "line was ignored",
                                   HasSubstr(manifest + ":4: "), HasSubstr(manifest + ":5: "),
                                   manifest + ":6: a page line without a valid day (yyyymmdd); the line was ignored",
                                   HasSubstr(manifest + ":7: a page line without a valid day"),
                                   manifest + ":8: not a line of a manifest; the line was ignored",
                                   manifest + ":11: a line without its end; the line was ignored"));
    // The rewritten manifest names only this run's page; neither the names of ignored lines nor
    // the link is carried over.
    EXPECT_THAT(ManifestNames(site), ElementsAre("20240410.htm"));
}

TEST(PublishSessionTest, AFileThatIsNotAManifestNamesNothing) {
    for (const std::string& text : {std::string("page 20240401 20240401.htm\n"), std::string(),
                                    std::string("\xEF\xBB\xBFtidemark manifest 1\npage 20240401 20240401.htm\n")}) {
        ScratchDir dir;
        WriteFile(dir / "20240401.htm", "keep");
        WriteFile(dir / ".tidemark.manifest", text);
        PublishOptions options;
        options.prune = true;
        std::vector<std::string> notes;
        PublishFiles(dir, {DayPageOf(Day(2024, 4, 2), "x")}, options, {Day(2024, 4, 1), Day(2024, 4, 30)}, &notes);
        // Because the manifest names nothing, the April page stays, even though pruning is on and
        // the page is absent from the run.
        EXPECT_EQ(ReadFile(dir / "20240401.htm"), "keep");
        EXPECT_THAT(notes, ElementsAre(dir / ".tidemark.manifest" + ":1: not a manifest of this program; it was ignored"));
    }
}

// What stands at the manifest's name is looked at before anything is published: something the
// manifest's write could not replace stops the run at once; a link is replaced as before.
TEST(PublishSessionTest, TheManifestsNameIsCheckedBeforeAnythingIsPublished) {
    struct Case {
        const char* what;
        void (*place)(const std::string& manifest);
        int expectedError;
    };
    // A folder or a FIFO at the manifest's name stops the run with the expected number; a link is
    // replaced and the run succeeds.
    for (const Case& c : {Case{"folder", [](const std::string& m) { std::filesystem::create_directory(m); }, 75},
                          Case{"FIFO", [](const std::string& m) { ::mkfifo(m.c_str(), 0666); }, 75},
                          Case{"link", [](const std::string& m) { ::symlink("elsewhere", m.c_str()); }, 0}}) {
        SCOPED_TRACE(c.what);
        ScratchDir dir;
        c.place(dir / ".tidemark.manifest");
        EXPECT_EQ(PublishErrorNumber(dir, {{"p.htm", OutputKind::DayPage, Day(2024, 4, 1), "new"}}), c.expectedError);
        // p.htm exists only when the run succeeded, which shows that the manifest's name is
        // checked before any page is published.
        EXPECT_EQ(std::filesystem::exists(dir / "p.htm"), c.expectedError == 0);
        EXPECT_FALSE(HoldsTempFile(dir.Path()));
    }
}

// A manifest is read within a named bound: a huge file is not read at all, and a damaged one is
// noted line by line only up to a limit; the huge one names nothing, so nothing is pruned.
TEST(PublishSessionTest, AHugeOrBadlyDamagedManifestIsNotedBrieflyAndNamesNothing) {
    const auto huge = [](const std::string& path) {
        WriteFile(path, "tidemark manifest 1\npage 20240401 20240401.htm\n");
        // Extending the file with truncate leaves a hole, so the file is one byte over
        // kMostManifestBytes without that many bytes being written. Its valid lines would name
        // 20240401.htm if they were read.
        ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(kMostManifestBytes) + 1), 0);  // sparse
    };
    const auto damaged = [](const std::string& path) {
        std::string text = "tidemark manifest 1\n";
        // 3000 lines are expected to exceed kMostManifestLineNotes, giving one note per line up to
        // the limit and one more after it.
        for (int i = 0; i < 3000; ++i) text += "garbage\n";
        WriteFile(path, text);
    };
    struct Case {
        const char* what;
        std::function<void(const std::string&)> write;
        size_t notes;
    };
    for (const Case& c : {Case{"huge", huge, 1}, Case{"damaged", damaged, kMostManifestLineNotes + 1}}) {
        SCOPED_TRACE(c.what);
        ScratchDir dir;
        WriteFile(dir / "20240401.htm", "keep");
        const std::string manifest = dir / ".tidemark.manifest";
        c.write(manifest);
        PublishOptions options;
        options.prune = true;
        std::vector<std::string> notes;
        PublishFiles(dir, {DayPageOf(Day(2024, 4, 2), "x")}, options, {Day(2024, 4, 1), Day(2024, 4, 30)}, &notes);
        // In both cases the manifest names nothing, so the page the run lacks is kept.
        EXPECT_EQ(ReadFile(dir / "20240401.htm"), "keep");
        EXPECT_EQ(notes.size(), c.notes);
        if (!notes.empty()) {
            // The last note names the manifest's path, for either the size bound or the note
            // limit.
            EXPECT_THAT(notes.back(), HasSubstr(manifest + ": "));
        }
    }
}

TEST(PublishSessionTest, AnAbandonedRunPublishesNothingAndRemovesNothing) {
    ScratchDir dir;
    PublishOptions options;
    options.prune = true;
    // A pruning run over April and May sets up the site and manifest against which the abandoned
    // session is checked.
    PublishFiles(dir, FirstSite(), options, {Day(2024, 4, 1), Day(2024, 5, 31)});
    const std::string manifest = ReadFile(dir / ".tidemark.manifest");
    {
        // The session is destroyed at the closing brace without Commit, which abandons the run.
        PublishSession session(dir.Path().string(), options);
        session.Add({"20240401.htm", OutputKind::DayPage, Day(2024, 4, 1)}, "v2");
        session.Add({"20240406.htm", OutputKind::DayPage, Day(2024, 4, 6)}, "v2");
    }
    EXPECT_EQ(ReadFile(dir / ".tidemark.manifest"), manifest);
    // What it had written waited under temporary names: none of it is published.
    EXPECT_NE(ReadFile(dir / "20240401.htm"), PageFile("v2"));
    EXPECT_FALSE(std::filesystem::exists(dir / "20240406.htm"));
    // The nine files of the first site plus its manifest; nothing was added.
    EXPECT_EQ(dir.AllFileNames().size(), FirstSite().size() + 1);
    // The files the abandoned session had written are gone as well.
    EXPECT_FALSE(HoldsTempFile(dir.Path()));
}

TEST(PublishSessionTest, AKeptFileStaysNamedAndIsNotPruned) {
    ScratchDir dir;
    PublishOptions options;
    options.prune = true;
    const RunDays april{Day(2024, 4, 1), Day(2024, 4, 30)};
    PublishFiles(dir, FirstSite(), options, april);
    const Identity feed = IdentityOf(dir / "cal.ics");
    {
        PublishSession session(dir.Path().string(), options);
        session.Add({"20240401.htm", OutputKind::DayPage, Day(2024, 4, 1)}, "v1");
        // Keep names a file without writing it. cal.ics stays untouched and named, while
        // never-there.ics, with no file behind it, is not named.
        session.Keep({"cal.ics", OutputKind::Feed, DATE()});
        session.Keep({"never-there.ics", OutputKind::Feed, DATE()});
        // Commit over April prunes the April pages 2 to 5, default.htm and tidemark.css.
        // 20240520.htm lies outside April and stays named after the run's own names and its kept
        // names.
        session.Commit(april);
    }
    EXPECT_TRUE(Untouched(feed, IdentityOf(dir / "cal.ics")));
    EXPECT_THAT(ManifestNames(dir), ElementsAre("20240401.htm", "cal.ics", "20240520.htm"));
}

TEST(PublishSessionTest, AnUnchangedRerunTouchesNoFileNotEvenTheManifest) {
    ScratchDir dir;
    PublishOptions options;
    options.prune = true;
    const RunDays days{Day(2024, 4, 1), Day(2024, 5, 31)};
    PublishFiles(dir, FirstSite(), options, days);
    std::map<std::string, Identity> before;
    // The snapshot includes the manifest, so rewriting the manifest would also fail the check.
    for (const std::string& name : dir.AllFileNames()) before[name] = IdentityOf(dir / name);
    const PublishCounts counts = PublishFiles(dir, FirstSite(), options, days);
    EXPECT_EQ(counts.written, 0);
    // All nine files of the site are counted as unchanged, and none as written.
    EXPECT_EQ(counts.unchanged, static_cast<int>(FirstSite().size()));
    for (const auto& [name, identity] : before) EXPECT_TRUE(Untouched(identity, IdentityOf(dir / name))) << name;
}

}  // namespace
}  // namespace vell::test
