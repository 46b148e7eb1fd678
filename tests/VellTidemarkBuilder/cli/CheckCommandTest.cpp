// tidemark check and --version as a user runs them: what is printed and the exit status.
#include <gtest/gtest.h>

#include <string>

#include "tests/VellTidemarkBuilder/cli/TidemarkProcess.h"

namespace vell::test {
namespace {

// Returns a path, not contents, under the root of TIDEMARK_FIXTURES.
std::string Fixture(const std::string& name) { return std::string(TIDEMARK_FIXTURES) + "/" + name; }

TEST(CheckCommandTest, ExitStatuses) {
    struct Case {
        std::vector<std::string> args;
        int exitCode;
    };
    // Expected statuses: 0 for a clean file or one with only a note, 3 for schedule problems, 1
    // for a missing file, and 2 for bad command lines (no file, an unknown separator, or clashing
    // date-order options).
    const Case cases[] = {
        {{"check", Fixture("calendar/march_1999.csv")}, 0},
        {{"check", Fixture("schedule/format/utf16be.csv")}, 0},  // a note only
        {{"check", Fixture("schedule/unclosed_quote.csv")}, 3},
        {{"check", Fixture("schedule/format/day_first.csv")}, 3},
        {{"check", Fixture("schedule/format/day_first.csv"), "--day-first"}, 0},
        {{"check", Fixture("schedule/format/semicolon.csv"), "--separator", "auto"}, 0},
        {{"check", Fixture("schedule/no_such_file.csv")}, 1},
        {{"check"}, 2},
        {{"check", Fixture("calendar/march_1999.csv"), "--separator", "pipe"}, 2},
        {{"check", Fixture("calendar/march_1999.csv"), "--day-first", "--date-order", "year"}, 2},
    };
    // The last argument labels a failing case.
    for (const Case& c : cases) EXPECT_EQ(RunTidemark(c.args).exitCode, c.exitCode) << c.args.back();
}

TEST(CheckCommandTest, ProblemsNameFileAndLineWithTextAndHint) {
    const std::string file = Fixture("schedule/format/header.csv");
    const ProcessResult result = RunTidemark({"check", file});
    EXPECT_EQ(result.exitCode, 3);
    // rfind with position 0 can match only at the start, so this checks that the output begins
    // with the header problem, its quoted line and its hint.
    EXPECT_EQ(result.out.rfind(file + ":1: this looks like a header line (column names), not a record\n"
                                      "    Date,Start,End,Description\n"
                                      "    hint: use --header to skip the first line, or delete it\n",
                               0),
              0u)
        << result.out;
    // The summary gives both page counts: one page while the problems stand, two once they are
    // fixed.
    EXPECT_NE(result.out.find(file + ": 2 items, 3/15/1999 to 3/16/1999, 2 days with items, 1 page now; 2 once the "
                                     "problems above are fixed"),
              std::string::npos)
        << result.out;
}

TEST(CheckCommandTest, SummaryCountsOneInTheSingular) {
    const std::string file = Fixture("schedule/one_record.csv");
    const ProcessResult result = RunTidemark({"check", file});
    EXPECT_EQ(result.exitCode, 0);
    // One item and one day are counted in the singular form.
    EXPECT_NE(result.out.find(file + ": 1 item, "), std::string::npos) << result.out;
    EXPECT_NE(result.out.find(", 1 day with items, 1 page now\n"), std::string::npos) << result.out;
}

TEST(CheckCommandTest, JsonEscapesTheRecordText) {
    const ProcessResult result = RunTidemark({"check", Fixture("schedule/format/day_first.csv"), "--json"});
    EXPECT_EQ(result.exitCode, 3);
    // The quotes around the record's date appear escaped as \" inside the JSON string.
    EXPECT_NE(result.out.find("\"problem\": \"the date field \\\"15/03/1999\\\" has a first number above 12"),
              std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("\"hint\": \"use --day-first (--date-order day)\""), std::string::npos) << result.out;
    // Read day first, the file has its two items; read as asked, a run publishes only its fallback page.
    EXPECT_NE(result.out.find("\"summary\": {\"items\": 2, \"firstDate\": \"1999-03-15\""), std::string::npos);
    // The default run's page count (2) differs from the current one (1), and loadStops is true
    // because the month-first reading stops the load.
    EXPECT_NE(result.out.find("\"pagesOfDefaultRun\": 2, \"pagesNow\": 1, \"loadStops\": true}"), std::string::npos);
}

TEST(CheckCommandTest, VersionIsPrinted) {
    const ProcessResult result = RunTidemark({"--version"});
    EXPECT_EQ(result.exitCode, 0);
    // Only the version and a newline, with status 0.
    EXPECT_EQ(result.out, std::string(TIDEMARK_VERSION) + "\n");
}

}  // namespace
}  // namespace vell::test
