// The faults an attack on the publishing found, one row each, replayed with the smallest fixture
// that showed it, through the program as its users meet it. Each row says what once went wrong;
// its check is what must hold now. A row the machine cannot show (it needs root, or a file system
// that can make a file immutable) says so and the others still run.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <set>

#include "../builder/BuilderFakes.h"
#include "../builder/PublishTestSupport.h"
#include "TidemarkProcess.h"
#include "VellTidemarkBuilder/builder/BuilderServices.h"
#include "VellTidemarkBuilder/builder/TempFiles.h"
#include "WatchProcess.h"
#include "errors/AutomationError.h"
#include "tests/platform/TempStore.h"

namespace vell::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// The sample schedule's text, read once when the tests start; kChanged and the fixture that copies
// the examples folder both start from it.
const std::string kSample = ReadFile(std::string(TIDEMARK_EXAMPLES) + "/sample-schedule.csv");
/// The sample with two days gone, one changed and two new ones after it.
const std::string kChanged = [] {
    std::string text = kSample;
    // Erases from the first "4/4/2024" up to, not including, the first "4/6/2024", so the records
    // between go; the same is done for 4/9 to 4/11 next. Each searched date must be in the sample,
    // or the npos position makes erase throw std::out_of_range while the tests start.
    text.erase(text.find("4/4/2024"), text.find("4/6/2024") - text.find("4/4/2024"));
    text.erase(text.find("4/9/2024"), text.find("4/11/2024") - text.find("4/9/2024"));
    // 15 is the length of "Early tide swim", so exactly that phrase becomes "Late tide swim": one
    // day's page changes and the rest stay as they were.
    text.replace(text.find("Early tide swim"), 15, "Late tide swim");
    // Two records dated after the sample's last day, so the new run has pages that the old site
    // never had.
    return text + "5/2/2024,10:00,11:00,Season review\n5/3/2024,10:00,11:00,Boat lift\n";
}();
// Two days only, so a run with it over a fuller site must prune every other page.
const std::string kShort = "4/2/2024,09:00,10:30,Harbour office opens\n4/6/2024,10:00,12:00,Rigging\n";

using Folder = std::map<std::string, std::string>;  // published file name -> bytes

/// The folder's files as visitors get them: no manifest, no temporary file.
Folder Published(const std::string& folder) {
    // Only the folder's top level is read; a name is dropped when it begins with ".tidemark"
    // (rfind at 0 is a prefix test), which leaves out the manifest and such temporary files.
    Folder files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        if (name.rfind(".tidemark", 0) != 0) files[name] = ReadFile(entry.path());
    }
    return files;
}

// Names alone, for checks where the bytes may differ but the set of pages must not.
std::set<std::string> Names(const Folder& folder) {
    std::set<std::string> names;
    for (const auto& [name, bytes] : folder) names.insert(name);
    return names;
}

/// The local files the folder's pages link to that are not there.
std::set<std::string> DeadLinks(const Folder& folder) {
    const std::string start = "href=\"";
    std::set<std::string> dead;
    for (const auto& [name, bytes] : folder)
        for (size_t at = bytes.find(start); at != std::string::npos; at = bytes.find(start, at)) {
            at += start.size();
            const std::string target = bytes.substr(at, bytes.find('"', at) - at);
            // Only bare file names count: any ':', '#', '?' or '/' marks an outside address, a
            // fragment, a query or a subfolder, and an empty target is skipped. For example,
            // index.html holding href="20240402.htm" with no such file adds "index.html ->
            // 20240402.htm".
            const bool local = target.find_first_of(":#?/") == std::string::npos && !target.empty();
            if (local && !folder.count(target)) dead.insert(name + " -> " + target);
        }
    return dead;
}

/// The names whose bytes differ between two folders, or that one of them lacks.
std::string Differences(const Folder& found, const Folder& expected) {
    // Each name is followed by a space, and names that only expected has get "(missing) " before
    // them, so an empty result means both folders hold the same names with the same bytes, and a
    // failure lists what differs.
    std::string differences;
    for (const auto& [name, bytes] : found)
        if (!expected.count(name) || expected.at(name) != bytes) differences += name + " ";
    for (const auto& [name, bytes] : expected)
        if (!found.count(name)) differences += "(missing) " + name + " ";
    return differences;
}

// Every run in these rows uses the same options, so folders built by separate runs can be compared
// byte for byte.
std::vector<std::string> Html5Run(const std::string& schedule, const std::string& site) {
    return {"generate", schedule, "--output", site, "--format", "html5", "--ics", "--quiet"};
}

// A default TracedRun means the program ran to its end without a kill; {false, false} means it
// could not be traced at all.
struct TracedRun {
    bool killed = false;
    bool traceable = true;
};

// Only calls that add, rename or remove a directory entry are kill points. The three older calls
// are guarded together by SYS_rename because some architectures lack them.
bool ChangesAName(long call) {
    switch (call) {
#ifdef SYS_rename
        case SYS_rename:
        case SYS_unlink:
        case SYS_link:
#endif
        case SYS_renameat:
        case SYS_renameat2:
        case SYS_unlinkat:
        case SYS_linkat:
            return true;
        default:
            return false;
    }
}

/// Runs the program traced and kills it as it enters its step-th call that links, renames or
/// removes a name; not killed when the run ended before that step.
TracedRun RunKilledAtStep(const std::vector<std::string>& args, int step) {
    const pid_t child = ::fork();
    if (child == 0) {
        // If tracing cannot be set up, the child exits at once; the parent then sees an exit
        // instead of a stop and reports the run untraceable.
        if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) ::_exit(99);
        // The killed runs' output goes to /dev/null so it never mixes into the test's own output.
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        ::setenv("XDG_DATA_HOME", "/nonexistent/tidemark-test", 1);
        // execv takes char*, but it does not change the strings; args outlives the exec because
        // the child's copy of it lasts until execv replaces the process.
        std::vector<char*> argv{const_cast<char*>(TIDEMARK_EXE)};
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());  // stops with SIGTRAP once the program is loaded
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Under PTRACE_TRACEME the first wait catches the stop after execv; an exit here (99 or 127)
    // means nothing was traced.
    if (!WIFSTOPPED(status)) return {false, false};
    ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    int seen = 0, deliver = 0;
    for (;;) {
        ::ptrace(PTRACE_SYSCALL, child, nullptr, deliver);
        deliver = 0;
        ::waitpid(child, &status, 0);
        // The program finished before the step-th call; {} tells the caller the kill points are
        // used up.
        if (WIFEXITED(status) || WIFSIGNALED(status)) return {};
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            // Any other stop is a signal the program received; it is held and delivered at the
            // next resume rather than swallowed.
            deliver = WSTOPSIG(status);
            continue;
        }
        __ptrace_syscall_info info{};
        ::ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof info, &info);
        // Each call stops twice, and only entries are counted. Killing at the entry means the
        // step-th call never takes effect, so step 1 kills the run before it changes any name.
        if (info.op == PTRACE_SYSCALL_INFO_ENTRY && ChangesAName(static_cast<long>(info.entry.nr)) && ++seen == step) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return {true, true};
        }
    }
}

/// Killed at every step of the commit order (each link, rename and removal), the folder holds
/// every file whole, old or new; then a shorter schedule's complete run leaves exactly its own
/// pages, no stale page and no dead link.
void KilledAtEachStepThenAShorterSchedule(const ScratchDir& dir) {
    // Three complete runs give the reference folders: the old site, the new one that each killed
    // run is heading for, and the short one a later run must end with.
    WriteFile(dir / "old.csv", kSample);
    WriteFile(dir / "new.csv", kChanged);
    WriteFile(dir / "short.csv", kShort);
    ASSERT_EQ(RunTidemark(Html5Run(dir / "old.csv", dir / "old")).exitCode, 0);
    ASSERT_EQ(RunTidemark(Html5Run(dir / "new.csv", dir / "new")).exitCode, 0);
    ASSERT_EQ(RunTidemark(Html5Run(dir / "short.csv", dir / "short")).exitCode, 0);
    const Folder old = Published(dir / "old"), fresh = Published(dir / "new"), shorter = Published(dir / "short");
    // Ends as the number of name-changing calls in one complete run, the last step at which a kill
    // landed.
    int steps = 0;
    for (int step = 1;; ++step) {
        SCOPED_TRACE("killed at step " + std::to_string(step));
        const std::string site = dir / ("site" + std::to_string(step));
        // Each step starts from its own copy of the old site, so no kill affects the next step.
        std::filesystem::copy(dir / "old", site);
        const TracedRun run = RunKilledAtStep(Html5Run(dir / "new.csv", site), step);
        if (!run.traceable) {
            std::cout << "  not shown here: the program cannot be traced\n";
            return;
        }
        // The run ended before this step, so every name-changing call has served as a kill point.
        if (!run.killed) break;
        steps = step;
        for (const auto& [name, bytes] : Published(site)) {
            // A file may be missing or left old, but its bytes must equal one whole version; a
            // file that matches neither, or belongs to neither folder, fails.
            const bool whole = (old.count(name) && old.at(name) == bytes) || (fresh.count(name) && fresh.at(name) == bytes);
            EXPECT_TRUE(whole) << name << " is neither its old nor its new self";
        }
        // A complete run after the kill must clear whatever the killed run left, new pages
        // included, ending with exactly the short site and no temporary file.
        ASSERT_EQ(RunTidemark(Html5Run(dir / "short.csv", site)).exitCode, 0);
        const Folder after = Published(site);
        EXPECT_EQ(Names(after), Names(shorter));
        EXPECT_THAT(DeadLinks(after), testing::IsEmpty());
        EXPECT_FALSE(HoldsTempFile(site));
        std::filesystem::remove_all(site);
    }
    // More than ten kill points are required.
    EXPECT_GT(steps, 10) << "the run changes fewer names than its pages";
    std::cout << "  killed at each of " << steps << " steps\n";
}

/// A run that finds the disk full while writing leaves the folder exactly as it was (nothing is
/// linked in before every file is written whole), and a later run has nothing of it to prune.
void AFullDiskLeavesTheSiteAsItWas(const ScratchDir& dir) {
    WriteFile(dir / "old.csv", kSample);
    WriteFile(dir / "new.csv", kChanged);
    WriteFile(dir / "short.csv", kShort);
    ASSERT_EQ(RunTidemark(Html5Run(dir / "short.csv", dir / "short")).exitCode, 0);
    const Folder shorter = Published(dir / "short");
    // The site sits inside the small disk's folder so its files share that disk's space.
    std::filesystem::create_directory(dir / "disk");
    const std::string site = dir / "disk/site";
    const int outcome = WithSmallDisk(dir / "disk", [&] {
        std::filesystem::create_directory(site);
        // The old site is first published on the small disk; a failure here makes the row unsound
        // at once.
        if (RunTidemark(Html5Run(dir / "old.csv", site)).exitCode != 0) return false;
        const Folder before = Published(site);
        FillDisk(dir / "disk/filler");
        // After the disk is filled, 16 KiB of the filler is given back so the next run has some
        // room to start.
        std::filesystem::resize_file(dir / "disk/filler", std::filesystem::file_size(dir / "disk/filler") - 16 * 1024);
        const ProcessResult full = RunTidemark(Html5Run(dir / "new.csv", site));
        // Compares names and bytes: nothing may be added, removed or changed by the failed run.
        const bool unchanged = Published(site) == before;
        // Space is freed so the short run that follows can complete and prune.
        std::filesystem::remove(dir / "disk/filler");
        const ProcessResult after = RunTidemark(Html5Run(dir / "short.csv", site));
        const bool sound = full.exitCode != 0 && full.err.find("Disk full") != std::string::npos && unchanged &&
                           after.exitCode == 0 && Names(Published(site)) == Names(shorter);
        // The lambda returns only a bool, so the details of a failure are printed here.
        if (!sound) std::cerr << "full: " << full.exitCode << (unchanged ? "" : " changed ") << full.err << "after: " << after.err << "\n";
        return sound;
    });
    // kSkipped means no small disk could be mounted, so the row prints its note; otherwise
    // WithSmallDisk's result must be 0.
    if (outcome == kSkipped) std::cout << "  not shown here: mounting a small disk needs root\n";
    else EXPECT_EQ(outcome, 0);
}

/// A range of a site: three days, the middle one's record damaged in the second schedule.
void APartialLoadNeverPrunes(const ScratchDir& dir) {
    WriteFile(dir / "plan.csv", "1/1/2030,,,A\n1/2/2030,,,B\n1/3/2030,,,C\n");
    ASSERT_EQ(RunTidemark(Html5Run(dir / "plan.csv", dir / "site")).exitCode, 0);
    const Folder before = Published(dir / "site");
    // The middle record's start time "9:xx" is not a time, so that day fails to load.
    WriteFile(dir / "plan.csv", "1/1/2030,,,A\n1/2/2030,9:xx,,B\n1/3/2030,,,C\n");
    std::vector<std::string> args = Html5Run(dir / "plan.csv", dir / "site");
    args.push_back("--keep-going");
    const ProcessResult kept = RunTidemark(args);
    // The run goes on past the bad record but must keep every page it had, the broken day's page
    // included, and must say why.
    EXPECT_EQ(kept.exitCode, 3);
    EXPECT_THAT(kept.err, HasSubstr("stale files kept: the schedule had problems"));
    EXPECT_EQ(Names(Published(dir / "site")), Names(before));
}

void AHugeManifestIsNotedOnce(const ScratchDir& dir) {
    WriteFile(dir / "plan.csv", "1/1/2030,,,A\n");
    std::filesystem::create_directory(dir / "site");
    {
        std::ofstream manifest(dir / "site/.tidemark.manifest");
        // 300000 lines of text that is not a manifest, each of which could be noted on its own.
        for (int line = 0; line < 300000; ++line) manifest << "garbage line " << line << "\n";
    }
    // Extending the file to 1 << 31 bytes makes it 2 GiB while its tail stays a hole, so the test
    // uses little real disk.
    std::filesystem::resize_file(dir / "site/.tidemark.manifest", size_t{1} << 31);  // sparse 2 GiB
    const ProcessResult run = RunTidemark(Html5Run(dir / "plan.csv", dir / "site"));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.err, HasSubstr(".tidemark.manifest: larger than 4 MiB: not a manifest of this program; it was ignored"));
    // One note, not one per line, keeps stderr under 1000 bytes; the run then writes a small
    // manifest of its own over the large one.
    EXPECT_LT(run.err.size(), 1000u);
    EXPECT_LT(std::filesystem::file_size(dir / "site/.tidemark.manifest"), 1000u);
}

void ALineOfCommasIsOneProblem(const ScratchDir& dir) {
    // The second record is its date followed by 3,000,000 commas, i.e. 3,000,001 fields, far over
    // the 256 allowed.
    WriteFile(dir / "plan.csv", "1/1/2030,,,A\n1/2/2030" + std::string(3'000'000, ',') + "\n");
    const ProcessResult check = RunTidemark({"check", dir / "plan.csv"});
    EXPECT_EQ(check.exitCode, 3);
    EXPECT_THAT(check.out, HasSubstr(":2: the record has more than 256 fields"));
    // The long line is reported once and not echoed in full, so the output stays under 100,000
    // bytes.
    EXPECT_LT(check.out.size(), 100'000u);
}

/// A component client (as a Python one) is refused a script address for the feed's site.
void TheLibraryRefusesAScriptAddress(const ScratchDir&) {
    TempStore store;  // no registration: the module built beside the test program
    const auto calendar = ComponentBuilderServices().createCalendar();
    try {
        // CheckSetting must throw AutomationError; ADD_FAILURE is reached only if it accepts the
        // javascript: address.
        calendar->CheckSetting("SiteUrl", std::string("javascript:alert(document.domain)//"));
        ADD_FAILURE() << "the calendar took a javascript: address";
    } catch (const AutomationError& error) {
        EXPECT_EQ(error.Number(), 5);
        EXPECT_THAT(error.Description(), HasSubstr("not a web address"));
    }
}

void ControlCharactersReachNoTerminal(const ScratchDir& dir) {
    // The start time field holds ESC, a title sequence and BEL.
    WriteFile(dir / "plan.csv", "1/1/2030,9:00\x1b]0;pwned\x07,,A\n");
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"check", dir / "plan.csv"}, {"generate", dir / "plan.csv", "--output", dir / "site"}}) {
        const ProcessResult result = RunTidemark(args);
        EXPECT_THAT(result.out + result.err, HasSubstr("9:00\\x1b]0;pwned\\x07"));
        EXPECT_EQ((result.out + result.err).find_first_of("\x1b\x07"), std::string::npos) << args[0];
    }
}

void AnotherUsersLinkIsNotFollowed(const ScratchDir& dir) {
    // Handing a link to another user needs root; without it the row prints its note and returns,
    // and the rows after it still run.
    if (::geteuid() != 0) {
        std::cout << "  not shown here: giving a link to another user needs root\n";
        return;
    }
    WriteFile(dir / "secret", "root:secret-line:1\n");
    ::chmod((dir / "secret").c_str(), 0600);
    WriteFile(dir / "plan.csv", kShort);
    WatchProcess watch(dir, 100, {}, true, "plan.csv");
    // The first run, on kShort, has to finish before the schedule is swapped for a link.
    ASSERT_TRUE(watch.WaitForRuns(1));
    std::filesystem::create_symlink(dir / "secret", dir / "plan.csv.new");
    // The link itself is given uid and gid 65534, while the file it leads to stays with its owner.
    ASSERT_EQ(::lchown((dir / "plan.csv.new").c_str(), 65534, 65534), 0);  // nobody's
    // Renaming over plan.csv replaces the watched file in one step, so the watch sees a new
    // schedule that is a link.
    std::filesystem::rename(dir / "plan.csv.new", dir / "plan.csv");
    ASSERT_TRUE(watch.WaitForRuns(2));
    EXPECT_THAT(watch.Lines()[1], HasSubstr("owned by neither you nor the owner of the file it leads to"));
    EXPECT_EQ(watch.Interrupt(), 0);
    // Neither captured stream may hold any of the linked file's contents.
    EXPECT_THAT(ReadFile(dir / "watch.out") + ReadFile(dir / "watch.err"), Not(HasSubstr("secret-line")));
}

void WatchFollowsAReplacedFolder(const ScratchDir& dir) {
    std::filesystem::create_directory(dir / "plan");
    WriteFile(dir / "plan/schedule.csv", kShort);
    WatchProcess watch(dir, 100, {}, true, "plan/schedule.csv");
    ASSERT_TRUE(watch.WaitForRuns(1));
    // The watched folder is moved aside and a new one takes its path, so the second run can only
    // come from the new folder.
    std::filesystem::rename(dir / "plan", dir / "plan.old");
    std::filesystem::create_directory(dir / "plan");
    SaveByRename(dir / "plan/schedule.csv", kSample);
    EXPECT_TRUE(watch.WaitForRuns(2)) << ReadFile(dir / "watch.err");
    EXPECT_EQ(watch.Interrupt(), 0);
}

void FeedsOfPrefixesNeverCollide(const ScratchDir& dir) {
    WriteFile(dir / "plan.csv", kShort);
    std::vector<std::string> prefixed = Html5Run(dir / "plan.csv", dir / "site");
    // "calendar" is chosen so that the prefixed feed, prefix plus "calendar.ics", is named
    // "calendarcalendar.ics" and differs from the plain "calendar.ics".
    prefixed.insert(prefixed.end(), {"--prefix", "calendar"});
    ASSERT_EQ(RunTidemark(prefixed).exitCode, 0);
    ASSERT_EQ(RunTidemark(Html5Run(dir / "plan.csv", dir / "site")).exitCode, 0);
    const Folder site = Published(dir / "site");
    EXPECT_THAT(site.at("calendarindex.html"), HasSubstr("href=\"calendarcalendar.ics\""));
    EXPECT_THAT(site.at("index.html"), HasSubstr("href=\"calendar.ics\""));
    EXPECT_TRUE(site.count("calendarcalendar.ics") && site.count("calendar.ics"));
    // "." and ".." as prefixes must be refused with exit code 2.
    for (const std::string prefix : {".", ".."}) {
        std::vector<std::string> dots = Html5Run(dir / "plan.csv", dir / "site");
        dots.insert(dots.end(), {"--prefix", prefix});
        EXPECT_EQ(RunTidemark(dots).exitCode, 2) << prefix;
    }
}

void AnUnremovablePageStaysNamed(const ScratchDir& dir) {
    WriteFile(dir / "plan.csv", kSample);
    ASSERT_EQ(RunTidemark(Html5Run(dir / "plan.csv", dir / "site")).exitCode, 0);
    // 20240430.htm exists in the sample's site but not in kShort's, so the short run must try to
    // remove it.
    ImmutableFile locked(dir / "site/20240430.htm");
    if (!locked.Set()) {
        std::cout << "  not shown here: the file system or the user cannot make a file immutable\n";
        return;
    }
    WriteFile(dir / "plan.csv", kShort);
    const ProcessResult run = RunTidemark(Html5Run(dir / "plan.csv", dir / "site"));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.err, HasSubstr("20240430.htm: a stale file that could not be removed"));
    // The manifest still lists the page it could not remove, so a later run can prune it.
    EXPECT_THAT(ReadFile(dir / "site/.tidemark.manifest"), HasSubstr(" 20240430.htm\n"));
    locked.Clear();
    // Once the lock is cleared, the next run, with the same schedule, removes the page.
    EXPECT_EQ(RunTidemark(Html5Run(dir / "plan.csv", dir / "site")).exitCode, 0);
    EXPECT_FALSE(std::filesystem::exists(dir / "site/20240430.htm"));
}

void TheManifestsNameIsCheckedFirst(const ScratchDir& dir) {
    WriteFile(dir / "plan.csv", kShort);
    for (const std::string what : {"fifo", "folder"}) {
        const std::string site = dir / ("site-" + what);
        std::filesystem::create_directory(site);
        const std::string manifest = site + "/.tidemark.manifest";
        // A FIFO or a directory sits where the manifest goes, and the run has to notice it before
        // writing any page.
        if (what == "fifo") ASSERT_EQ(::mkfifo(manifest.c_str(), 0644), 0);
        else std::filesystem::create_directory(manifest);
        const ProcessResult run = RunTidemark(Html5Run(dir / "plan.csv", site));
        EXPECT_NE(run.exitCode, 0) << what;
        EXPECT_THAT(run.err, HasSubstr("error 75")) << what;
        // Published leaves out the .tidemark name itself, so an empty folder here means no page
        // was written.
        EXPECT_THAT(Published(site), testing::IsEmpty()) << what;
    }
}

// Numbers may repeat where two rows check one problem; holds runs a row's checks in a fresh
// folder.
struct Fault {
    int number;
    const char* once;  // what once went wrong
    std::function<void(const ScratchDir&)> holds;
};

TEST(SiteFaults, EachStaysMended) {
    const Fault faults[] = {
        {1, "--keep-going after one bad record pruned the rest of the site", APartialLoadNeverPrunes},
        {2, "a killed run left new pages no manifest named, never pruned", KilledAtEachStepThenAShorterSchedule},
        {2, "a full disk left a half-replaced site", AFullDiskLeavesTheSiteAsItWas},
        {3, "a 2 GB manifest was read whole, its lines each noted", AHugeManifestIsNotedOnce},
        {4, "a line of commas took a gigabyte", ALineOfCommasIsOneProblem},
        {5, "the library took SiteUrl javascript: from a component client", TheLibraryRefusesAScriptAddress},
        {6, "ESC and BEL of a record reached the terminal", ControlCharactersReachNoTerminal},
        {7, "watch printed the first lines of another user's file through a link", AnotherUsersLinkIsNotFollowed},
        {8, "watch went silent when the schedule's folder was replaced", WatchFollowsAReplacedFolder},
        {9, "prefix calendar's feed took the no-prefix feed's name", FeedsOfPrefixesNeverCollide},
        {10, "an immutable stale page was forgotten without a word", AnUnremovablePageStaysNamed},
        {11, "a FIFO at the manifest's name failed the run after publishing", TheManifestsNameIsCheckedFirst},
    };
    // An ASSERT in a row ends only that row's function, so the rows after it still run in this
    // same test.
    for (const Fault& fault : faults) {
        SCOPED_TRACE("fault " + std::to_string(fault.number) + ": " + fault.once);
        std::cout << "fault " << fault.number << ": " << fault.once << "\n";
        // A new ScratchDir for each row, so no row sees another's files.
        ScratchDir dir;
        fault.holds(dir);
    }
}


// The first --atomic run on a plain folder, killed at each step (the moves that make the folder
// the first copy behind the link included), loses nothing: the next run finds the site, the
// user's own file in it, and switches to a whole new copy.
TEST(SiteFaults, AFirstAtomicRunKilledAtEachStepLosesNothing) {
    ScratchDir dir;
    WriteFile(dir / "plan.csv", kSample);
    ASSERT_EQ(RunTidemark(Html5Run(dir / "plan.csv", dir / "plain")).exitCode, 0);
    // A file of the user's own in the plain folder; every run after a kill must still hold it.
    WriteFile(dir / "plain/mine.txt", "the user's own file");
    const Folder plain = Published(dir / "plain");
    std::vector<std::string> atomic = Html5Run(dir / "plan.csv", dir / "site");
    atomic.push_back("--atomic");
    int steps = 0;
    for (int step = 1;; ++step) {
        SCOPED_TRACE("killed at step " + std::to_string(step));
        // Each step starts from a new copy of the plain site at run/site.
        std::filesystem::remove_all(dir.Path() / "run");
        std::filesystem::create_directory(dir.Path() / "run");
        std::filesystem::copy(dir / "plain", dir / "run/site");
        std::vector<std::string> args = Html5Run(dir / "plan.csv", dir / "run/site");
        args.push_back("--atomic");
        const TracedRun run = RunKilledAtStep(args, step);
        // Unlike the rows above, this test is reported as skipped when tracing is not possible.
        if (!run.traceable) GTEST_SKIP() << "the program cannot be traced here";
        if (!run.killed) break;
        steps = step;
        // A complete --atomic run after each kill must give back exactly the plain folder, with
        // the same pages and bytes and mine.txt kept.
        ASSERT_EQ(RunTidemark(args).exitCode, 0);
        EXPECT_EQ(Differences(Published(dir / "run/site"), plain), "");
        EXPECT_THAT(DeadLinks(Published(dir / "run/site")), testing::IsEmpty());
    }
    // More than two kill points are required.
    EXPECT_GT(steps, 2);
}

}  // namespace
}  // namespace vell::test
