// What a generate run reports: a run never ends quietly with less than the user asked for.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "../builder/BuilderFakes.h"
#include "TidemarkProcess.h"
#include "VellTidemarkBuilder/builder/HTMLBuilder.h"
#include "VellTidemarkBuilder/cli/Commands.h"
#include "VellTidemarkBuilder/cli/RunRequest.h"

namespace vell::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

std::string Fixture(const std::string& name) { return std::string(TIDEMARK_FIXTURES) + "/" + name; }

TEST(GenerateReportTest, TheOutputDirectoryIsCreatedButNotItsParents) {
    ScratchDir scratch;
    const ProcessResult made =
        RunTidemark({"generate", Fixture("calendar/march_1999.csv"), "--output", scratch / "site", "--quiet"});
    EXPECT_EQ(made.exitCode, 0) << made.err;
    EXPECT_TRUE(std::filesystem::exists(scratch / "site/default.htm"));
}

TEST(GenerateReportTest, AScheduleWithNoItemSaysSoAndExits3) {
    ScratchDir out;
    const std::vector<std::string> run{"generate", Fixture("schedule/empty.csv"), "--output", out.Path().string(),
                                       "--date", "3/15/1999"};
    const ProcessResult held = RunTidemark(run);
    EXPECT_EQ(held.exitCode, 3);
    EXPECT_THAT(held.err, HasSubstr("tidemark: the schedule " + Fixture("schedule/empty.csv") + " gave no item\n"));
    EXPECT_THAT(out.FileNames(), ElementsAre());

    std::vector<std::string> keepGoing = run;
    keepGoing.push_back("--keep-going");
    const ProcessResult result = RunTidemark(keepGoing);
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_THAT(result.err, HasSubstr("tidemark: the schedule " + Fixture("schedule/empty.csv") +
                                      " gave no item; the one page written is the empty page of 3/15/1999\n"));
    EXPECT_THAT(out.FileNames(), ElementsAre("19990315.htm", "default.htm"));
}

TEST(GenerateReportTest, ItemsPastTheDayLimitNameTheRunThatReachesThem) {
    ScratchDir out;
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
    WriteFile(out / "century.csv", "1/1/28,,,a\n1/2/28,,,b\n1/1/30,,,c\n");  // 2028, 2028, 1930
    const ProcessResult result =
        RunTidemark({"generate", out / "century.csv", "--output", out / "site", "--keep-going"});
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_THAT(result.err, HasSubstr("tidemark: schedule items from 1/1/2028 on have no page; run again with "
                                      "--range user --from 1/1/2028 --to 1/2/2028 to write them\n"));
}

TEST(GenerateReportTest, AUserRangeWithoutItemsSaysSoAndExits3) {
    ScratchDir out;
    const ProcessResult result =
        RunTidemark({"generate", Fixture("schedule/format/day_first.csv"), "--day-first", "--output", out / "site",
                     "--range", "user", "--from", "1/1/2001", "--to", "1/31/2001"});
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_THAT(result.err, HasSubstr("tidemark: no item of the schedule lies between 1/1/2001 and 31/1/2001\n"));
}

// The schedule format reaches the core calendar object directly and the component one (the default
// services of the program) through _VellDaywheel2; both write the same pages.
TEST(GenerateReportTest, FormatOptionsReachTheCoreAndTheComponentCalendar) {
    ScratchDir out;
    const std::string schedule = Fixture("schedule/format/dotted.csv");
    std::vector<std::string> args{"tidemark",          "generate",    schedule, "--output",
                                  out.Path().string(), "--day-first", "--quiet"};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    int exitCode = -1;
    const auto request =
        cli::ParseCommandLine(static_cast<int>(argv.size()), argv.data(), exitCode, CoreBuilderServices().createCalendar);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->settings.scheduleFormat.dateOrder, DateOrder::DayFirst);
    EXPECT_EQ(cli::RunCommand(*request, CoreBuilderServices()), 0);
    EXPECT_THAT(out.FileNames(), ElementsAre("19990315.htm", "19990316.htm", "default.htm"));

    ScratchDir viaComponent;
    const ProcessResult component =
        RunTidemark({"generate", schedule, "--output", viaComponent.Path().string(), "--day-first"});
    EXPECT_EQ(component.exitCode, 0) << component.err;
    EXPECT_THAT(viaComponent.FileNames(), ElementsAre("19990315.htm", "19990316.htm", "default.htm"));
    for (const char* page : {"19990315.htm", "19990316.htm"})
        EXPECT_EQ(ReadFile(viaComponent / page), ReadFile(out / page)) << page;
}

}  // namespace
}  // namespace vell::test
