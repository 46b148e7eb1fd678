// What a generate run reports: a run never ends quietly with less than the user asked for.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <sstream>
#include <map>

#include "../builder/BuilderFakes.h"
#include "TidemarkProcess.h"
#include "VellTidemarkBuilder/builder/HTMLBuilder.h"
#include "VellTidemarkBuilder/cli/Commands.h"
#include "VellTidemarkBuilder/cli/RunRequest.h"
#include "VellTidemarkBuilder/cli/ScheduleProblems.h"
#include "VellWebObjects/dates/DateOperations.h"
#include "tests/support/Day.h"

namespace vell::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

std::string Fixture(const std::string& name) { return std::string(TIDEMARK_FIXTURES) + "/" + name; }

std::vector<std::string> FolderNames(const std::string& folder) {
    std::vector<std::string> names;
    // directory_iterator lists every entry except "." and "..", hidden files included; the names
    // are sorted so listings can be compared.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(GenerateReportTest, TheOutputDirectoryIsCreatedWithTheFoldersAboveIt) {
    ScratchDir scratch;
    // Both a single folder and a nested path with a trailing slash are created.
    for (const char* output : {"site", "a/b/site/"}) {
        const ProcessResult made =
            RunTidemark({"generate", Fixture("calendar/march_1999.csv"), "--output", scratch / output, "--quiet"});
        EXPECT_EQ(made.exitCode, 0) << made.err;
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(scratch / output) / "default.htm")) << output;
    }
}

TEST(GenerateReportTest, AScheduleWithNoItemSaysSoAndExits3) {
    ScratchDir out;
    const std::vector<std::string> run{"generate", Fixture("schedule/empty.csv"), "--output", out.Path().string(),
                                       "--date", "3/15/1999"};
    // Without --keep-going an empty schedule exits 3 and writes nothing.
    const ProcessResult held = RunTidemark(run);
    EXPECT_EQ(held.exitCode, 3);
    EXPECT_THAT(held.err, HasSubstr("tidemark: the schedule " + Fixture("schedule/empty.csv") + " gave no item\n"));
    EXPECT_THAT(out.FileNames(), ElementsAre());

    std::vector<std::string> keepGoing = run;
    keepGoing.push_back("--keep-going");
    // With --keep-going the status is still 3, but the empty page of the --date day and
    // default.htm are written.
    const ProcessResult result = RunTidemark(keepGoing);
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_THAT(result.err, HasSubstr("tidemark: the schedule " + Fixture("schedule/empty.csv") +
                                      " gave no item; the one page written is the empty page of 3/15/1999\n"));
    EXPECT_THAT(out.FileNames(), ElementsAre("19990315.htm", "default.htm"));
}

// A partial load never prunes: after one bad record the earlier site stays whole, feed and all.
TEST(GenerateReportTest, APartialLoadKeepsTheSitesStalePagesAndSaysSo) {
    ScratchDir out;
    WriteFile(out / "full.csv", "3/1/1999,09:00,10:00,one\n3/2/1999,09:00,10:00,two\n3/3/1999,09:00,10:00,three\n");
    // The second record has only two fields, so this load is partial.
    WriteFile(out / "bad.csv", "3/1/1999,09:00,10:00,one\n3/2/1999,09:00\n3/3/1999,09:00,10:00,three\n");
    const std::vector<std::string> options{"--output", out / "site", "--format", "html5", "--ics", "--quiet"};
    std::vector<std::string> run{"generate", out / "full.csv"};
    run.insert(run.end(), options.begin(), options.end());
    // A complete first run establishes the site that the later runs must not change.
    ASSERT_EQ(RunTidemark(run).exitCode, 0);
    const std::vector<std::string> published = FolderNames(out / "site");

    run[1] = out / "bad.csv";
    run.push_back("--keep-going");
    // The partial run exits 3 and prunes nothing: the folder listing matches the first run's.
    const ProcessResult partial = RunTidemark(run);
    EXPECT_EQ(partial.exitCode, 3);
    EXPECT_THAT(partial.err, HasSubstr("tidemark: 2 stale files kept: the schedule had problems\n"));
    EXPECT_EQ(FolderNames(out / "site"), published);

    run[1] = out / "full.csv";
    // The full schedule run again gives the same listing.
    EXPECT_EQ(RunTidemark(run).exitCode, 0);
    EXPECT_EQ(FolderNames(out / "site"), published);
}

TEST(GenerateReportTest, ItemsPastTheDayLimitNameTheRunThatReachesThem) {
    ScratchDir out;
    // The two items are twenty years apart, so the run reaches its day limit before the later one.
    WriteFile(out / "long.csv", "1/1/2000,,,first\n1/1/2020,,,later\n");
    const ProcessResult result = RunTidemark({"generate", out / "long.csv", "--output", out / "site"});
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_THAT(result.err, HasSubstr("tidemark: schedule items from 1/1/2020 on have no page; run again with "
                                      "--range user --from 1/1/2020 --to 1/1/2020 to write them\n"));
}

// A load that stops at an unsorted record has moved the schedule's first day back to that record's:
// the advice names the days of the items the run loaded.
TEST(GenerateReportTest, TheDayLimitAdviceNamesARangeThatHoldsLoadedItems) {
    ScratchDir out;
    // With two-digit years, 28 reads as 2028 and 30 as 1930. The third record is earlier than the
    // others, so the advice spans 1/1/2028 to 1/2/2028, the two items that were loaded.
    WriteFile(out / "century.csv", "1/1/28,,,a\n1/2/28,,,b\n1/1/30,,,c\n");  // 2028, 2028, 1930
    const ProcessResult result =
        RunTidemark({"generate", out / "century.csv", "--output", out / "site", "--keep-going"});
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_THAT(result.err, HasSubstr("tidemark: schedule items from 1/1/2028 on have no page; run again with "
                                      "--range user --from 1/1/2028 --to 1/2/2028 to write them\n"));
}

// A run stopped at its day limit says whether the pages may still link the days it did not write,
// as the format's row tells.
TEST(GenerateReportTest, TheDayLimitReportFollowsTheFormatsRow) {
    for (const PageFormatTraits& row : kPageFormatTraits) {
        SCOPED_TRACE(std::string(WordOf(row.format)));
        // The outcome is built by hand: completed, one item loaded, stopped at the cap, with 9
        // September 2013 the first day not visited.
        cli::GenerationRun run;
        run.outcome.completed = true;
        run.outcome.itemsLoaded = 1;
        run.outcome.stoppedAtCap = true;
        run.outcome.firstDayNotVisited = Day(2013, 9, 9);
        RunSettings settings;
        settings.pageFormat.format = row.format;
        std::ostringstream said;
        // stderr is redirected into a string stream and restored before the checks, so failure
        // messages print normally.
        std::streambuf* const err = std::cerr.rdbuf(said.rdbuf());
        const int status = cli::ReportRunProblems(run, settings);
        std::cerr.rdbuf(err);
        // Stopping at the limit is still reported as a completed run.
        EXPECT_EQ(status, cli::kCompleted);
        // The clause about month lists is added only for formats whose row does not limit links to
        // written pages.
        EXPECT_EQ(said.str(), "tidemark: the run stopped at its limit of 5000 days; days from 9/9/2013 on got no page" +
                                  std::string(row.linksOnlyWrittenPages ? "" : ", although the month lists may link to them") +
                                  "\n");
    }
}

TEST(GenerateReportTest, AUserRangeWithoutItemsSaysSoAndExits3) {
    ScratchDir out;
    const ProcessResult result =
        RunTidemark({"generate", Fixture("schedule/format/day_first.csv"), "--day-first", "--output", out / "site",
                     "--range", "user", "--from", "1/1/2001", "--to", "1/31/2001"});
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_THAT(result.err, HasSubstr("tidemark: no item of the schedule lies between 1/1/2001 and 31/1/2001\n"));
}

// A run's schedule problems are said as the check says them: where (a line, or a workbook's cell),
// what, and the hint; never "could not be opened" for a file that was opened.
TEST(GenerateReportTest, ScheduleProblemsAreSaidInTheChecksForm) {
    ScratchDir out;
    std::string manyRecords;
    // Ten records per day from 1 January 2000. Record 32,768 has n = 32767, so n / 10 = 3276 days
    // later: 2922 days reach 1 January 2008, and 354 more give 12/20/2008, the line quoted below.
    for (int n = 0; n < 32768; ++n) manyRecords += FormatDate(AddDays(Day(2000, 1, 1), n / 10), "m/d/yyyy") + ",,,item\n";
    WriteFile(out / "many.csv", manyRecords);
    std::string badDates;
    // Seven valid and seven bad records alternate, so the report is cut short and ends by naming
    // the check command.
    for (int n = 1; n <= 7; ++n) badDates += "1/" + std::to_string(n) + "/2000;;;a\n13/45/2000;;;b\n";
    WriteFile(out / "bad dates.csv", badDates);
    // The second line is 100,000 commas, far more than 256 fields.
    WriteFile(out / "commas.csv", "1/1/2000,,,a\n" + std::string(100000, ',') + "\n");
    const std::string truncated = Fixture("schedule/ends_inside_record.csv");
    const std::string sheet = Fixture("schedule/sheets/long_times.xlsx");
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{truncated},
         truncated + ":2: the record has 2 fields; a record has 4 (date, start time, end time, description)\n"
                     "    3/16/99,09:00\n    hint: give every record four fields; the times may be empty\n"},
        {{out / "many.csv"},
         out / "many.csv" + ":32768: a run reads at most 32,767 records and stops here\n    12/20/2008,,,item\n"
                            "    hint: split the schedule into files of at most 32,767 records\n"},
        {{sheet, "--keep-going"},
         sheet + ":Plan!A2: the start time field \"25:00:00\" is not a time\n"
                 "    2024-01-15,25:00:00,26:00:00,Starts at 25:00\n"
                 "    hint: write the time as 9:30, 09:30:00 or 9:30 PM, or leave it empty\n" +
             sheet + ":Plan!A2: the end time field \"26:00:00\" is not a time\n"
                     "    2024-01-15,25:00:00,26:00:00,Starts at 25:00\n"
                     "    hint: write the time as 9:30, 09:30:00 or 9:30 PM, or leave it empty\n" +
             sheet + ":Plan!A3: the end time field \"25:30:00\" is not a time\n"},
        {{out / "commas.csv"},
         out / "commas.csv" + ":2: the record has more than 256 fields; a record has 4 (date, start time, end time, "
                              "description), and reading stops here\n"
                              "    hint: put a description that contains the comma in double quotes\n"},
        {{out / "bad dates.csv", "--separator", "semicolon"},
         "\ntidemark: run `tidemark check '" + out / "bad dates.csv" + "' --separator semicolon` for the full list\n"},
    };
    for (const auto& c : cases) {
        // Each case's first argument is the schedule; the rest are extra options appended after
        // the output folder.
        std::vector<std::string> args{"generate", c.args.front(), "--output", out / "site"};
        args.insert(args.end(), c.args.begin() + 1, c.args.end());
        const ProcessResult run = RunTidemark(args);
        EXPECT_EQ(run.exitCode, 3) << c.args.front();
        EXPECT_THAT(run.err, HasSubstr(c.err));
        EXPECT_THAT(run.err, Not(HasSubstr("could not be opened")));
        EXPECT_THAT(run.err, Not(HasSubstr("VellWebObjects")));
        size_t hints = 0;
        // Counts every hint line; ++at steps past each match so the search moves on.
        for (size_t at = 0; (at = run.err.find("    hint: ", at)) != std::string::npos; ++at) ++hints;
        // A run never prints more hints than kProblemsShown.
        EXPECT_LE(hints, cli::kProblemsShown);
    }
}

/// Every file of the folder and its bytes, the manifest included.
std::map<std::string, std::string> FolderBytes(const std::string& folder) {
    std::map<std::string, std::string> files;
    // Maps each name to the file's full bytes, hidden files included, so the site is compared byte
    // for byte.
    for (const std::string& name : FolderNames(folder)) files[name] = ReadFile(folder + "/" + name);
    return files;
}

// A day with more items than a classic page counts stops the run with error 6 before anything is
// published: the site stays as it was, byte for byte, the day's page and the manifest included;
// the check's finding says which record.
TEST(GenerateReportTest, AnOverflowingDayIsNamedAndTheSiteStaysAsItWas) {
    ScratchDir out;
    WriteFile(out / "site.csv", "12/31/1999,,,eve\n1/1/2000,,,day\n1/2/2000,,,after\n");
    // A first run publishes the site, including the 1 January 2000 page and the manifest checked
    // below.
    ASSERT_EQ(RunTidemark({"generate", out / "site.csv", "--output", out / "site", "--quiet"}).exitCode, 0);
    const std::map<std::string, std::string> published = FolderBytes(out / "site");
    ASSERT_EQ(published.count("20000101.htm"), 1u);
    ASSERT_EQ(published.count(".tidemark.manifest"), 1u);

    std::string oneDay;
    // 32,767 items on one day; the message says a classic page lists at most 32,766, so the last
    // record overflows.
    for (int n = 0; n < 32767; ++n) oneDay += "1/1/2000,,,item\n";
    WriteFile(out / "day.csv", oneDay);
    const ProcessResult run = RunTidemark({"generate", out / "day.csv", "--output", out / "site"});
    // This is error status 1, not the schedule-problem status 3.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, ::testing::StartsWith("error 6: Overflow\n" + out / "day.csv" +
                                               ":32767: this is item 32,767 of 1/1/2000: a classic day page lists "
                                               "at most 32,766 items"));
    EXPECT_EQ(FolderBytes(out / "site"), published);
}

// The schedule format reaches the core calendar object directly and the component one (the default
// services of the program) through _VellDaywheel2; both write the same pages.
TEST(GenerateReportTest, FormatOptionsReachTheCoreAndTheComponentCalendar) {
    ScratchDir out;
    const std::string schedule = Fixture("schedule/format/dotted.csv");
    // args[0] is the program name. The strings stay unchanged after argv takes their data()
    // pointers, so those pointers remain valid.
    std::vector<std::string> args{"tidemark",          "generate",    schedule, "--output",
                                  out.Path().string(), "--day-first", "--quiet"};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    int exitCode = -1;
    // Parsed and run in this process with the core calendar services; ParseCommandLine sets
    // exitCode through its reference argument.
    const auto request =
        cli::ParseCommandLine(static_cast<int>(argv.size()), argv.data(), exitCode, CoreBuilderServices().createCalendar);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->settings.scheduleFormat.dateOrder, DateOrder::DayFirst);
    EXPECT_EQ(cli::RunCommand(*request, CoreBuilderServices()), 0);
    EXPECT_THAT(out.FileNames(), ElementsAre("19990315.htm", "19990316.htm", "default.htm"));

    ScratchDir viaComponent;
    // The same arguments go through the program itself, which reaches the component calendar.
    const ProcessResult component =
        RunTidemark({"generate", schedule, "--output", viaComponent.Path().string(), "--day-first"});
    EXPECT_EQ(component.exitCode, 0) << component.err;
    EXPECT_THAT(viaComponent.FileNames(), ElementsAre("19990315.htm", "19990316.htm", "default.htm"));
    for (const char* page : {"19990315.htm", "19990316.htm"})
        EXPECT_EQ(ReadFile(viaComponent / page), ReadFile(out / page)) << page;
}

}  // namespace
}  // namespace vell::test
