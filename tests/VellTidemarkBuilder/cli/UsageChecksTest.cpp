// tidemark refuses, as usage errors, a page prefix that would leave the output directory or break
// the links, and a user range that runs backwards.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <fstream>

#include "../builder/BuilderFakes.h"
#include "TidemarkProcess.h"

namespace vell::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Same path builder as the command tests: TIDEMARK_FIXTURES, then "/builder/" and the name.
std::string Fixture(const std::string& name) { return std::string(TIDEMARK_FIXTURES) + "/builder/" + name; }

// Pages go to parent/out, but Written lists everything under parent, so a file written outside
// out, for example through a prefix of "../x", is caught as well.
class UsageChecksTest : public ::testing::Test {
protected:
    // The out folder is made before each test; Generate always adds --quiet so that standard error
    // holds only the usage message.
    UsageChecksTest() { std::filesystem::create_directory(parent / "out"); }

    ProcessResult Generate(const std::vector<std::string>& extra) {
        std::vector<std::string> args{"generate", Fixture("march-1999.csv"), "--output", parent / "out", "--quiet"};
        args.insert(args.end(), extra.begin(), extra.end());
        return RunTidemark(args);
    }
    /// The files written below the parent, the publishing manifests left out.
    std::vector<std::string> Written() const {
        std::vector<std::string> names;
        // The walk is recursive; folders and .manifest files are skipped, paths are made relative
        // to parent, and the list is sorted so comparisons do not depend on the order of the walk.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(parent.Path()))
            if (!entry.is_directory() && entry.path().extension() != ".manifest")
                names.push_back(entry.path().lexically_relative(parent.Path()).string());
        std::sort(names.begin(), names.end());
        return names;
    }

    ScratchDir parent;
};

// Each prefix must exit 2 with the exact message that names what is wrong and print nothing on
// standard output; control characters are shown by their hex code, and "." and ".." are refused
// only as the whole prefix.
TEST_F(UsageChecksTest, APrefixWithACharacterThatLeavesTheFolderOrBreaksLinksIsAUsageError) {
    const struct {
        std::string prefix;
        std::string problem;
    } cases[] = {
        {"../x", "contain \"/\""},
        {"..\\x", "contain \"\\\""},
        {"a\"b", "contain '\"'"},
        {"it's", "contain \"'\""},
        {"#", "contain \"#\""},
        {"a?b", "contain \"?\""},
        {"50%", "contain \"%\""},
        {"<x", "contain \"<\""},
        {"x>", "contain \">\""},
        {"a\tb", "contain a control character (0x09)"},
        {"a\x1B", "contain a control character (0x1B)"},
        {".", "be \".\""},
        {"..", "be \"..\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix);
        const ProcessResult result = Generate({"--prefix", c.prefix});
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_EQ(result.err, "--prefix: The file name prefix may not " + c.problem +
                                  ".\nRun with --help for more information.\n");
        EXPECT_EQ(result.out, "");
    }
    // preview checks --prefix too, even without a schedule.
    const ProcessResult preview = RunTidemark({"preview", "--file", parent / "out/p.htm", "--prefix", "../x"});
    EXPECT_EQ(preview.exitCode, 2);
    EXPECT_THAT(Written(), IsEmpty());
}

TEST_F(UsageChecksTest, AUserRangeThatStartsAfterItsEndIsAUsageError) {
    // The message names both dates and points to --to, followed by the --help hint.
    const ProcessResult reversed = Generate({"--range", "user", "--from", "3/20/1999", "--to", "3/10/1999"});
    EXPECT_EQ(reversed.exitCode, 2);
    EXPECT_EQ(reversed.err,
              "--from: the user range starts on 3/20/1999, after its end on 3/10/1999 (--to)\n"
              "Run with --help for more information.\n");
    EXPECT_THAT(Written(), IsEmpty());
}

// Both runs write into the same out folder, so the list holds the pages of the spreadsheet range,
// which cover both runs' days.
TEST_F(UsageChecksTest, RangesThatAreNotBackwardsRun) {
    // Days are compared, not times; and --from and --to mean nothing outside a user range.
    const ProcessResult sameDay = Generate({"--range", "user", "--from", "3/7/1999 18:00", "--to", "3/7/1999 09:00"});
    EXPECT_EQ(sameDay.exitCode, 0) << sameDay.err;
    const ProcessResult unused = Generate({"--range", "spreadsheet", "--from", "3/20/1999", "--to", "3/10/1999"});
    EXPECT_EQ(unused.exitCode, 0) << unused.err;
    EXPECT_THAT(Written(), ElementsAre("out/19990303.htm", "out/19990307.htm", "out/19990320.htm", "out/default.htm"));
}

// Every file the command reads is a regular file within its kind's limit: a FIFO would block, a
// device never ends, and a folder or a /proc file reads as anything at all.
TEST_F(UsageChecksTest, FilesThatAreNotRegularOrTooLargeAreUsageErrors) {
    // The FIFO is made with no writer, so a program that opened it to read would block.
    const std::string fifo = parent / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string large = parent / "large.css";
    // (1u << 20) + 1 is 1048577 bytes, one byte over a limit of 1 MB counted as 1048576 bytes.
    std::ofstream(large) << std::string((1u << 20) + 1, 'x');
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"--pre", "/dev/zero"}, "tidemark: --pre: cannot read /dev/zero\n"},
        {{"--post", fifo}, "tidemark: --post: cannot read " + fifo + "\n"},
        {{"--pre", "/proc/self/status"}, "tidemark: --pre: cannot read /proc/self/status\n"},
        {{"--pre", large},
         "tidemark: --pre: Path/File access error: the HTML fragment " + large + " is larger than the 1 MB allowed\n"},
        {{"--format", "html5", "--stylesheet", "/dev/zero"}, "--stylesheet: the style sheet /dev/zero is not a regular file"},
        {{"--format", "html5", "--stylesheet", large},
         "--stylesheet: Path/File access error: the style sheet " + large + " is larger than the 1 MB allowed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[c.args.size() - 1]);
        const ProcessResult result = Generate(c.args);
        EXPECT_EQ(result.exitCode, 2);
        // Only the start of standard error is compared, so the cases fix the wording and leave the
        // end of each message open.
        EXPECT_EQ(result.err.substr(0, c.err.size()), c.err);
    }
    // The check subcommand refuses a FIFO as its schedule in the same way.
    const ProcessResult check = RunTidemark({"check", fifo});
    EXPECT_EQ(check.exitCode, 2);
    EXPECT_EQ(check.err.rfind("SCHEDULE.csv: the schedule " + fifo + " is not a regular file", 0), 0u) << check.err;
    // Only the two files this test made may remain: no page is written by any refused run.
    EXPECT_THAT(Written(), ElementsAre("fifo", "large.css"));
}

// A link another user made to a file that user may not read is refused wherever the command
// reads a file (watch takes its schedule as generate does), and nothing of the file is printed.
// Giving a link to another user takes root.
TEST_F(UsageChecksTest, AnotherUsersLinkToAFileOfSomeoneElseIsAUsageError) {
    // Without root, lchown cannot hand the link to another user.
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a link to another user";
    const std::string secret = parent / "secret";
    WriteFile(secret, "root:secret-line:1\n");
    ASSERT_EQ(::chmod(secret.c_str(), 0600), 0);
    const std::string link = parent / "plan.csv";
    std::filesystem::create_symlink(secret, link);
    // lchown changes the link's own owner, not that of the file it points to.
    ASSERT_EQ(::lchown(link.c_str(), 65534, 65534), 0);  // nobody's
    const std::string refused = link + " is a symbolic link owned by neither you nor the owner of the file it leads to";
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"check", link}, "SCHEDULE.csv: the schedule " + refused},
        {{"generate", link, "--output", parent / "out"}, "SCHEDULE.csv: the schedule " + refused},
        {{"preview", link, "--file", parent / "out/p.htm"}, "SCHEDULE.csv: the schedule " + refused},
        {{"generate", Fixture("march-1999.csv"), "--output", parent / "out", "--pre", link},
         "tidemark: --pre: Permission denied: " + refused},
        {{"generate", Fixture("march-1999.csv"), "--output", parent / "out", "--format", "html5", "--stylesheet", link},
         "--stylesheet: the style sheet " + refused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args.back());
        const ProcessResult result = RunTidemark(c.args);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_EQ(result.err.substr(0, c.err.size()), c.err);
        // Neither output stream may contain the secret file's text, whatever the error.
        EXPECT_EQ((result.out + result.err).find("secret-line"), std::string::npos);
    }
    // The refused runs write nothing; only the secret file and its link are left.
    EXPECT_THAT(Written(), ElementsAre("plan.csv", "secret"));
}

}  // namespace
}  // namespace vell::test
