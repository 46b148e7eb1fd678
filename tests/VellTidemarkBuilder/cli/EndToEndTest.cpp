// One run through the component module, registered as an installation leaves it: the pages
// tidemark writes are the pages the core calendar object composes with the same settings.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../builder/BuilderFakes.h"
#include "TidemarkProcess.h"
#include "VellWebObjects/calendar/VellDaywheel.h"
#include "VellWebObjects/dates/DateOperations.h"

namespace vell::test {
namespace {

using ::testing::ElementsAre;

// Returns a fixture path in the builder folder.
std::string Fixture(const std::string& name) { return std::string(TIDEMARK_FIXTURES) + "/builder/" + name; }

/// The page of the day as a generation run configures the calendar object.
std::string CorePage(DATE day, const std::string& pre, const std::string& post) {
    // The wheel is configured by hand with the same settings the generate command below is given:
    // prefix cal, 1–31 March 1999, both includes, and breaks on both sides.
    RecordingMessages messages;
    VellDaywheel wheel(messages);
    wheel.Set("HTMLPrefix", "cal");
    wheel.Set("GenerationStartDate", Day(1999, 3, 1));
    wheel.Set("GenerationEndDate", Day(1999, 3, 31));
    wheel.Set("GenerateAllDays", false);
    wheel.Set("GenerationType", DATE(3));
    wheel.Set("PreCalHTML", pre);
    wheel.Set("PostCalHTML", post);
    wheel.Set("AddBreaksAfter", true);
    wheel.Set("AddBreaksBefore", true);
    wheel.Set("SpreadsheetFileName", Fixture("march-1999.csv"));
    return wheel.GetHTML(day);
}

TEST(EndToEndTest, GeneratesThroughTheRegisteredModule) {
    ScratchDir data;
    // XDG_DATA_HOME points at the scratch folder, so registration writes there and the run below
    // finds it through the same environment.
    const Environment environment{{"XDG_DATA_HOME", data.Path().string()}};
    const ProcessResult registered = RunProgram(TIDEMARK_REGSVR, {TIDEMARK_MODULE}, environment);
    // Registration must succeed and leave at least one file in the data folder.
    ASSERT_EQ(registered.exitCode, 0) << registered.err;
    ASSERT_FALSE(data.FileNames().empty());

    ScratchDir out;
    // The start has a time of day, 10:15, yet the pages must equal those of a wheel started at 1
    // March.
    const ProcessResult run = RunTidemark(
        {"generate", Fixture("march-1999.csv"), "--output", out.Path().string(), "--prefix", "cal", "--range", "user",
         "--from", "3/1/1999 10:15", "--to", "3/31/1999", "--pre", Fixture("pre.html"), "--post", Fixture("post.html")},
        environment);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Pages are written only for days with items (3, 7 and 20 March), plus default.htm.
    EXPECT_THAT(out.FileNames(), ElementsAre("cal19990303.htm", "cal19990307.htm", "cal19990320.htm", "default.htm"));
    const std::string pre = ReadFile(Fixture("pre.html"));
    const std::string post = ReadFile(Fixture("post.html"));
    // Days below 10 are zero-padded, so 3 gives "cal19990303.htm".
    for (unsigned day : {3u, 7u, 20u})
        EXPECT_EQ(ReadFile(out / ("cal199903" + std::string(day < 10 ? "0" : "") + std::to_string(day) + ".htm")),
                  PageFile(CorePage(Day(1999, 3, day), pre, post)))
            << day;
    // default.htm is the page of 3 March, the first day with items.
    EXPECT_EQ(ReadFile(out / "default.htm"), PageFile(CorePage(Day(1999, 3, 3), pre, post)));
}

}  // namespace
}  // namespace vell::test
