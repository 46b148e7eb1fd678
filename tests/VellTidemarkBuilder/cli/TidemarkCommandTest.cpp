// The tidemark program run as a real process: options, exit statuses, messages and files.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "../builder/BuilderFakes.h"
#include "TidemarkProcess.h"
#include "VellWebObjects/dates/DateOperations.h"

namespace vell::test {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// Joins the TIDEMARK_FIXTURES root with "/builder/" and the name; for example, "pre.html" becomes
// TIDEMARK_FIXTURES + "/builder/pre.html".
std::string Fixture(const std::string& name) { return std::string(TIDEMARK_FIXTURES) + "/builder/" + name; }

// gtest builds a new fixture for each test, so each test has its own out folder, and listings of
// it show only that test's files.
class TidemarkCommandTest : public ::testing::Test {
protected:
    // Runs "generate SCHEDULE --output <out>" with the extra options after it; the schedule
    // defaults to the March 1999 fixture, so most tests pass only the options they vary.
    ProcessResult Generate(std::vector<std::string> extra, const std::string& schedule = Fixture("march-1999.csv")) {
        std::vector<std::string> args{"generate", schedule, "--output", out.Path().string()};
        args.insert(args.end(), extra.begin(), extra.end());
        return RunTidemark(args);
    }
    std::string Page(const std::string& name) const { return ReadFile(out / name); }

    ScratchDir out;
};

// Each subcommand's --help must exit 0 and name its options; preview's help must not offer
// --quiet.
TEST_F(TidemarkCommandTest, HelpNamesEveryOption) {
    const ProcessResult generate = RunTidemark({"generate", "--help"});
    EXPECT_EQ(generate.exitCode, 0);
    // The positional SCHEDULE.csv and the list of range values are matched as literal text, so
    // rewording them in the help fails this loop.
    for (const char* option : {"SCHEDULE.csv", "--output", "--prefix", "--range", "single|spreadsheet|user", "--date",
                               "--from", "--to", "--all-days", "--pre", "--post", "--quiet", "--ics", "--timezone",
                               "--site-url"})
        EXPECT_THAT(generate.out, HasSubstr(option));
    const ProcessResult watch = RunTidemark({"watch", "--help"});
    EXPECT_EQ(watch.exitCode, 0);
    EXPECT_THAT(watch.out, AllOf(HasSubstr("--output"), HasSubstr("--settle"), HasSubstr("--ics")));
    const ProcessResult preview = RunTidemark({"preview", "--help"});
    EXPECT_EQ(preview.exitCode, 0);
    EXPECT_THAT(preview.out, AllOf(HasSubstr("--file"), HasSubstr("--output"), Not(HasSubstr("--quiet"))));
}

// Each case, from no arguments at all to a bad --settle value, must exit 2 with a message on
// standard error; they all share the one out folder, so the emptiness check after the loop catches
// any case that wrote a file.
TEST_F(TidemarkCommandTest, UsageErrorsExitWith2AndWriteNothing) {
    const std::string csv = Fixture("march-1999.csv");
    const std::string dir = out.Path().string();
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"publish", csv},
        {"generate", "--output", dir},
        {"generate", csv},
        {"generate", csv, "--output", dir, "--range", "weekly"},
        {"generate", csv, "--output", dir, "--date", "someday"},
        {"generate", csv, "--output", dir, "--from", "13/45/1999"},
        {"generate", csv, "--output", dir, "--colour", "red"},
        {"generate", csv, "--output", dir, "--pre", Fixture("no-such.html")},
        {"preview", csv},
        {"generate", csv, "--output", dir, "--ics", "--timezone", "Atlantis/Capital"},
        {"generate", csv, "--output", dir, "--timezone", "Europe/Berlin"},  // a zone needs --ics
        {"generate", csv, "--output", dir, "--format", "html5", "--site-url", "javascript:alert(1)"},
        {"watch", csv},
        {"watch", csv, "--output", dir, "--settle", "soon"},
    };
    for (const auto& args : cases) {
        const ProcessResult result = RunTidemark(args);
        // Printing the arguments names the failing case, and the error text shows the program's
        // own reason.
        EXPECT_EQ(result.exitCode, 2) << ::testing::PrintToString(args) << result.err;
        EXPECT_FALSE(result.err.empty());
    }
    EXPECT_TRUE(out.FileNames().empty());
}

// The fixture has items on 3, 7 and 20 March only, so three day pages are written plus
// default.htm, a copy of the first one; the summary counts 3 pages, not 4, so default.htm is not
// among them.
TEST_F(TidemarkCommandTest, GeneratesTheDaysWithItemsAndReportsThePages) {
    const ProcessResult result = Generate({});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_THAT(out.FileNames(), ElementsAre("19990303.htm", "19990307.htm", "19990320.htm", "default.htm"));
    EXPECT_EQ(Page("default.htm"), Page("19990303.htm"));
    EXPECT_EQ(result.out, "3 pages written, 0 unchanged\nstart page: " + (out / "default.htm") + "\n");
    // Not a terminal: no progress bar, and nothing else on standard error.
    EXPECT_EQ(result.err, "");
    // The default HTML of the main window makes each page a whole document.
    EXPECT_THAT(Page("19990307.htm"), AllOf(StartsWith(PageFile("<P><!DOCTYPE HTML PUBLIC")),
                                            EndsWith("</BODY>\r\n</HTML>"), HasSubstr("Night shift handover")));
}

// Each case gets its own ScratchDir, so the file lists do not mix, and --output is given with a
// trailing slash; range names match in any case ("SINGLE"), --date takes "3/15/99 14:30" as well
// as "1999-03-16", and --prefix is put before the date in the day pages but not in default.htm.
TEST_F(TidemarkCommandTest, RangeDateAndPrefixOptionsChooseThePages) {
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> files;
        int exitCode = 0;
    };
    const Case cases[] = {
        {{"--range", "single", "--date", "3/15/99 14:30"}, {"19990315.htm", "default.htm"}},
        {{"--range", "SINGLE", "--date", "1999-03-16", "--prefix", "cal"}, {"cal19990316.htm", "default.htm"}},
        {{"--range", "user", "--from", "3/5/1999", "--to", "3/21/1999"},
         {"19990307.htm", "19990320.htm", "default.htm"}},
        {{"--range", "user", "--from", "3/19/1999", "--to", "3/21/1999", "--all-days"},
         {"19990319.htm", "19990320.htm", "19990321.htm", "default.htm"}},
        // A range without items still leaves the page of the day, and says so.
        {{"--range", "user", "--from", "5/1/1999", "--to", "5/9/1999", "--date", "4/1/1999"},
         {"19990401.htm", "default.htm"},
         3},
    };
    // A user range of 5 to 21 March with no --all-days keeps only the days with items, 7 and 20;
    // with --all-days, 19 to 21 March gives all three days; the item-less May range writes the
    // --date day and exits 3.
    for (const Case& c : cases) {
        ScratchDir dir;
        std::vector<std::string> args{"generate", Fixture("march-1999.csv"), "--output", dir.Path().string() + "/"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ProcessResult result = RunTidemark(args);
        EXPECT_EQ(result.exitCode, c.exitCode) << ::testing::PrintToString(c.args) << result.err;
        EXPECT_EQ(dir.FileNames(), c.files) << ::testing::PrintToString(c.args);
    }
}

// The page must begin with "<P>", the pre file's exact bytes and "<BR CLEAR=LEFT>", and end with
// "<BR CLEAR=LEFT>" and the post file's exact bytes.
TEST_F(TidemarkCommandTest, PreAndPostFilesAreUsedByteForByte) {
    const ProcessResult result = Generate({"--pre", Fixture("pre.html"), "--post", Fixture("post.html"), "--quiet"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_THAT(Page("19990303.htm"),
                AllOf(StartsWith(PageFile("<P>" + ReadFile(Fixture("pre.html")) + "<BR CLEAR=LEFT>")),
                      EndsWith("<BR CLEAR=LEFT>" + ReadFile(Fixture("post.html")))));
}

// The expected problem is the file and line, the message, the offending record echoed with four
// spaces of indent, and a hint line.
TEST_F(TidemarkCommandTest, ScheduleProblemsArePrintedAndPublishNothingUnlessKeptGoing) {
    // The check's form, not the library's message box text.
    const std::string problem = Fixture("unsorted.csv") +
                                ":2: not sorted: this record starts before the one on line 1\n"
                                "    3/3/1999,09:00,10:00,Earlier item second\n"
                                "    hint: sort the records by date and start time, blank times first; a run stops here\n";
    // Without --keep-going, an unsorted schedule exits 3, prints no summary and writes no file at
    // all.
    const ProcessResult unsorted = Generate({}, Fixture("unsorted.csv"));
    EXPECT_EQ(unsorted.exitCode, 3);
    EXPECT_THAT(unsorted.err, StartsWith(problem));
    EXPECT_THAT(unsorted.err, Not(HasSubstr("VellWebObjects")));
    EXPECT_EQ(unsorted.out, "");
    EXPECT_TRUE(out.FileNames().empty());

    // With --keep-going, the exit is still 3 and standard error holds exactly the problem, but the
    // pages are published and the summary is printed.
    const ProcessResult keptGoing = Generate({"--keep-going"}, Fixture("unsorted.csv"));
    EXPECT_EQ(keptGoing.exitCode, 3);
    EXPECT_EQ(keptGoing.err, problem);
    EXPECT_THAT(keptGoing.out, HasSubstr("start page: "));
    EXPECT_FALSE(out.FileNames().empty());

    // A schedule that cannot be read exits 1 and says nothing was published, a harder failure than
    // the problem exit of 3 above.
    ScratchDir other;
    const std::string missing = Fixture("no-such-schedule.csv");
    const std::vector<std::string> run{"generate", missing, "--output", other.Path().string(), "--date", "3/15/1999"};
    const ProcessResult unreadable = RunTidemark(run);
    EXPECT_EQ(unreadable.exitCode, 1);
    EXPECT_EQ(unreadable.err, "tidemark: " + missing + ": cannot be read: error 53: File not found\n"
                              "tidemark: nothing was published\n");
    EXPECT_TRUE(other.FileNames().empty());
    std::vector<std::string> keepGoing = run;
    keepGoing.push_back("--keep-going");
    // With --keep-going, the same unreadable schedule publishes the fallback page and exits 3, not
    // 0.
    const ProcessResult result = RunTidemark(keepGoing);
    EXPECT_EQ(result.exitCode, 3);
    // Nothing loaded: the range is the day the object was created, and the fallback writes the --date page.
    EXPECT_THAT(other.FileNames(), ElementsAre("19990315.htm", "default.htm"));
}

// As a user who may not write there: root may write anywhere, so the run drops to nobody.
TEST_F(TidemarkCommandTest, AnOutputFolderThatCannotBeMadeIsNamed) {
    // The test runs as root, so this folder is root's; giving others read and execute on out lets
    // the unprivileged run reach it but not write in it.
    std::filesystem::create_directory(out / "locked");  // root's own: others may enter, not write
    std::filesystem::permissions(out.Path(), std::filesystem::perms::others_read | std::filesystem::perms::others_exec,
                                 std::filesystem::perm_options::add);
    // The setup comes first so a skip leaves the same folders as a run; without setpriv the test
    // cannot drop to another user.
    if (!std::filesystem::exists("/usr/bin/setpriv")) GTEST_SKIP() << "no setpriv";
    const std::string reason = " cannot be created (Permission denied)\n";
    const struct {
        std::string output;
        std::string err;
    } cases[] = {
        {out / "locked/a/b", "error 76: Path not found: the output directory " + (out / "locked/a/b") +
                                 " cannot be created: the folder " + (out / "locked/a") + reason},
        {out / "locked/a/", "error 76: Path not found: the output directory " + (out / "locked/a/") + reason},
    };
    // A deep path names the output directory and the first folder below locked that could not be
    // made; a path with a trailing slash names only the output directory.
    for (const auto& c : cases) {
        const ProcessResult refused =
            RunProgram("/usr/bin/setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups", TIDEMARK_EXE,
                                            "generate", Fixture("march-1999.csv"), "--output", c.output});
        // An error that names setpriv, with any exit other than 1, means setpriv itself could not
        // run, which skips the test rather than failing it.
        if (refused.exitCode != 1 && refused.err.find("setpriv") != std::string::npos) GTEST_SKIP() << refused.err;
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_EQ(refused.err, c.err);
    }
    // A refused run must leave no partial folders behind.
    EXPECT_FALSE(std::filesystem::exists(out / "locked/a"));
}

TEST_F(TidemarkCommandTest, FailedRunsExitWith1AndTheError) {
    // A read-only existing page makes the write fail: the run exits 1, names that file, leaves its
    // "kept" text alone and prints no summary.
    WriteFile(out / "19990307.htm", "kept");
    ASSERT_EQ(::chmod((out / "19990307.htm").c_str(), 0444), 0);
    const ProcessResult readOnly = Generate({});
    EXPECT_EQ(readOnly.exitCode, 1);
    EXPECT_EQ(readOnly.err, "error 70: Permission denied: " + (out / "19990307.htm") + "\n");
    EXPECT_EQ(Page("19990307.htm"), "kept");
    EXPECT_EQ(readOnly.out, "");

    // An empty --output is a run failure (exit 1) with the builder's own message, not a usage
    // error (exit 2).
    const ProcessResult noDir = RunTidemark({"generate", Fixture("march-1999.csv"), "--output", ""});
    EXPECT_EQ(noDir.exitCode, 1);
    EXPECT_EQ(noDir.err,
              "Tidemark - HTML Calendar Builder: Please go to PROPERTIES menu and select an output directory prior "
              "to generating HTML.\n");
}

TEST_F(TidemarkCommandTest, OnATerminalABarIsDrawnUnlessQuietAndMessagesStartTheirOwnLine) {
    // A finished bar is "\r", 40 '#' between brackets, " 100%" and a newline; each redraw starts
    // with "\r".
    const std::string full = "\r[" + std::string(40, '#') + "] 100%\n";
    const ProcessResult shown = RunTidemarkOnTerminal({"generate", Fixture("march-1999.csv"), "--output", out.Path()});
    EXPECT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_THAT(shown.err, AllOf(StartsWith("\r["), EndsWith(full)));

    ScratchDir other;
    // With --keep-going, the schedule's problems are printed only after the finished bar's
    // newline, so they start on a line of their own.
    const ProcessResult problems =
        RunTidemarkOnTerminal({"generate", Fixture("unsorted.csv"), "--output", other.Path().string(), "--keep-going"});
    EXPECT_EQ(problems.exitCode, 3);
    // The schedule's problems follow the finished bar, on their own line.
    EXPECT_THAT(problems.err, AllOf(StartsWith("\r["), HasSubstr(full + Fixture("unsorted.csv") + ":2: ")));

    // --quiet leaves standard error empty even on a terminal.
    const ProcessResult quiet =
        RunTidemarkOnTerminal({"generate", Fixture("march-1999.csv"), "--output", out.Path(), "--quiet"});
    EXPECT_EQ(quiet.exitCode, 0);
    EXPECT_EQ(quiet.err, "");
}

TEST_F(TidemarkCommandTest, ARunStoppedAtTheCapSaysWhichDaysGotNoPage) {
    // 1/1/2000 to 6/1/2016 with --all-days is over 5000 days, so the run stops at 5000 pages,
    // still exits 0, and names the first day with no page: 1/1/2000 plus 5000 days.
    const ProcessResult result = Generate({"--range", "user", "--from", "1/1/2000", "--to", "6/1/2016", "--all-days"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    const std::string firstMissing = FormatDate(AddDays(Day(2000, 1, 1), 5000), "m/d/yyyy");
    EXPECT_THAT(result.err, HasSubstr("5000 days; days from " + firstMissing + " on got no page"));
    EXPECT_THAT(result.out, StartsWith("5000 pages written, 0 unchanged\n"));
    // 5000 day pages plus default.htm make 5001 files.
    EXPECT_EQ(out.FileNames().size(), 5001u);
}

// preview writes only the file given by --file: the 7 March page, followed by the notes fixtures,
// with no other pages and no default.htm.
TEST_F(TidemarkCommandTest, PreviewWritesThePageAndTheNotes) {
    const std::string file = out / "preview.htm";
    const ProcessResult result = RunTidemark(
        {"preview", Fixture("march-1999.csv"), "--file", file, "--date", "3/7/1999", "--pre", Fixture("pre.html")});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "preview: " + file + "\n");
    const std::string text = ReadFile(file);
    EXPECT_THAT(text, AllOf(HasSubstr("Night shift handover"), Not(HasSubstr("Caf\xc3\xa9 schedule")),
                            EndsWith(ReadFile(Fixture("preview-notes.txt")) + ReadFile(Fixture("includes-note.txt")))));
    EXPECT_THAT(out.FileNames(), ElementsAre("preview.htm"));

    // With no schedule at all, preview still exits 0, and the page ends with the getting-started
    // notes.
    const ProcessResult fresh = RunTidemark({"preview", "--file", file});
    EXPECT_EQ(fresh.exitCode, 0) << fresh.err;
    EXPECT_THAT(ReadFile(file), EndsWith(ReadFile(Fixture("getting-started-notes.txt"))));
}

}  // namespace
}  // namespace vell::test
