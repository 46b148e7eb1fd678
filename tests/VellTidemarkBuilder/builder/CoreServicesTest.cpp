// The driver over the core calendar object: real pages, and messages through the host services.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BuilderFakes.h"
#include "VellTidemarkBuilder/builder/RunSettings.h"
#include "platform/HostServices.h"

namespace vell::test {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;

// Resolves a file under the builder fixtures folder.
std::string Fixture(const std::string& name) { return std::string(TIDEMARK_FIXTURES) + "/builder/" + name; }

class CoreServicesTest : public ::testing::Test {
protected:
    // Host hooks record each message as "caption: text" and count every event-pump call, so tests
    // can check both.
    CoreServicesTest() {
        platform::InstallMessageBox(
            [this](const std::string& text, const std::string& caption) { shown.push_back(caption + ": " + text); });
        platform::InstallEventPump([this] { ++pumped; });
    }
    // Uninstalls the hooks so that later tests do not call into a destroyed fixture.
    ~CoreServicesTest() override {
        platform::InstallMessageBox({});
        platform::InstallEventPump({});
    }

    // Each test constructs the HTMLBuilder first and only then fills in settings. The expectations
    // depend on the run seeing those later assignments.
    RunSettings settings = BareRunSettings();
    std::vector<std::string> shown;
    int pumped = 0;
    ScratchDir dir;
};

TEST_F(CoreServicesTest, PreviewLeavesOutTheUsersHtml) {
    HTMLBuilder builder(CoreBuilderServices(), settings);
    builder.msFileName = dir / "Vellpreview.htm";
    settings.msSpreadsheetFile = Fixture("march-1999.csv");
    settings.msPreInclude = "<h1>PRE-MARK</h1>";
    settings.msPostInclude = "<p>POST-MARK</p>";
    settings.mnGenerateOption = 1;
    settings.mdtSelected = Day(1999, 3, 7);
    // Rebuilds only the preview file named above, from the day in mdtSelected.
    builder.RebuildFile();
    const std::string preview = ReadFile(builder.msFileName);
    // The preview must show the day's item but none of the user's includes and no links. It must
    // end with the two fixture notes, in that order.
    EXPECT_THAT(preview,
                AllOf(HasSubstr("Night shift handover"), Not(HasSubstr("PRE-MARK")), Not(HasSubstr("POST-MARK")),
                      Not(HasSubstr("<a href")),
                      EndsWith(ReadFile(Fixture("preview-notes.txt")) + ReadFile(Fixture("includes-note.txt")))));
    // A successful preview shows no message.
    EXPECT_TRUE(shown.empty());
}

TEST_F(CoreServicesTest, GeneratesRealPagesAndPumpsEvents) {
    HTMLBuilder builder(CoreBuilderServices(), settings);
    settings.msOutputDir = dir.Path().string();
    settings.msSpreadsheetFile = Fixture("march-1999.csv");
    settings.mnGenerateOption = 2;
    const RunOutcome run = builder.RunGenerate();
    ASSERT_TRUE(run.completed);
    // FileNames is sorted, so this expects exactly the three item days plus default.htm, with no
    // extra files.
    EXPECT_THAT(dir.FileNames(), ElementsAre("19990303.htm", "19990307.htm", "19990320.htm", "default.htm"));
    // The quoted description keeps its comma.
    EXPECT_THAT(ReadFile(dir / "19990303.htm"), HasSubstr("Review, second round"));
    // A count above zero shows the run handed control to the host's event pump at least once.
    EXPECT_GT(pumped, 0);
}

TEST_F(CoreServicesTest, Html5PagesLinkTheStyleSheetWrittenBesideThem) {
    // Both runs write into one directory. Each prefix must get its own style sheet, and its pages
    // must link that one rather than the other run's.
    for (const std::string prefix : {"a", "b"}) {
        HTMLBuilder builder(CoreBuilderServices(), settings);
        settings.msOutputDir = dir.Path().string();
        settings.msPrefix = prefix;
        settings.msSpreadsheetFile = Fixture("march-1999.csv");
        settings.mnGenerateOption = 2;
        settings.pageFormat = {PageFormat::Html5, "de-DE", 2, "Vereinskalender", ""};
        const RunOutcome run = builder.RunGenerate();
        ASSERT_TRUE(run.completed);
        EXPECT_THAT(ReadFile(dir / (prefix + "19990307.htm")),
                    AllOf(HasSubstr("<html lang=\"de-DE\">"), HasSubstr("Vereinskalender"),
                          HasSubstr("href=\"" + prefix + "tidemark.css\"")));
        // The generated style sheet includes print rules.
        EXPECT_THAT(ReadFile(dir / (prefix + "tidemark.css")), HasSubstr("@media print"));
    }
    EXPECT_THAT(dir.FileNames(), ::testing::Contains("atidemark.css"));
    EXPECT_THAT(dir.FileNames(), ::testing::Contains("btidemark.css"));
}

TEST_F(CoreServicesTest, Html5PagesReplaceTheSampleIncludesButKeepTheUsers) {
    struct Case {
        // An empty value keeps the include that RunSettings::Defaults supplies.
        std::string pre, post;  // empty: the sample HTML a run starts with
        std::vector<std::string> expected, absent;
    };
    const Case cases[] = {
        {"", "", {"<header class=\"site-header\">\n<p class=\"site-title\">"}, {"<!DOCTYPE HTML PUBLIC", "<HTML>"}},
        {"<p>Club news</p>", "<p>Contact us</p>", {"<p>Club news</p>", "<p>Contact us</p>"}, {"<!DOCTYPE HTML PUBLIC"}},
    };
    // The first case checks that the Html5 header replaces the classic sample doctype. The second
    // checks that the user's own HTML survives.
    for (const Case& c : cases) {
        ScratchDir out;
        // Uses Defaults rather than BareRunSettings so that the sample includes are present. Each
        // case gets fresh settings and a fresh output directory.
        RunSettings settings = RunSettings::Defaults();
        HTMLBuilder builder(CoreBuilderServices(), settings);
        settings.msSpreadsheetFile = Fixture("march-1999.csv");
        settings.msOutputDir = out.Path().string();
        settings.mnGenerateOption = 2;
        settings.pageFormat.format = PageFormat::Html5;
        if (!c.pre.empty()) settings.msPreInclude = c.pre;
        if (!c.post.empty()) settings.msPostInclude = c.post;
        const RunOutcome run = builder.RunGenerate();
        ASSERT_TRUE(run.completed);
        const std::string page = ReadFile(out / "19990307.htm");
        for (const std::string& text : c.expected) EXPECT_THAT(page, HasSubstr(text)) << c.pre;
        for (const std::string& text : c.absent) EXPECT_THAT(page, Not(HasSubstr(text))) << c.pre;
    }
}

// The feed reads the schedule as the pages do: a day-first file gives its items on the same days.
TEST_F(CoreServicesTest, FeedReadsTheScheduleInTheRunsFormat) {
    HTMLBuilder builder(CoreBuilderServices(), settings);
    settings.msOutputDir = dir.Path().string();
    settings.msSpreadsheetFile = std::string(TIDEMARK_FIXTURES) + "/schedule/format/day_first.csv";
    settings.mnGenerateOption = 2;
    // With day-first reading, the fixture's item falls on 15 March 1999, and the page and the feed
    // must agree on that day.
    settings.scheduleFormat.dateOrder = DateOrder::DayFirst;
    settings.mbWriteFeed = true;
    const RunOutcome run = builder.RunGenerate();
    ASSERT_TRUE(run.completed);
    EXPECT_THAT(dir.FileNames(), ::testing::Contains("19990315.htm"));
    // No time zone is set in this run, so DTSTART is expected as a plain local time.
    EXPECT_THAT(ReadFile(dir / "calendar.ics"),
                AllOf(HasSubstr("DTSTART:19990315T090000"), HasSubstr("SUMMARY:Holiday")));
}

// A run with a problem keeps what loaded before it, in the pages and the feed alike.
TEST_F(CoreServicesTest, BrokenScheduleGivesTheFeedTheItemsLoadedBeforeTheProblem) {
    // The first row loads. The second row's start "nine" is not a time, which stops the load at
    // that row.
    WriteFile(dir / "broken.csv", "3/1/2024,09:00,10:00,Loaded\n3/1/2024,nine,10:00,Not a time\n");
    HTMLBuilder builder(CoreBuilderServices(), settings);
    settings.msOutputDir = dir.Path().string();
    settings.msSpreadsheetFile = dir / "broken.csv";
    settings.mbWriteFeed = true;
    const RunOutcome run = builder.RunGenerate();
    // The run keeps the one item loaded before the problem, the feed carries only that item, and
    // exactly one message reports the problem.
    EXPECT_EQ(run.itemsLoaded, 1);
    const std::string feed = ReadFile(dir / "calendar.ics");
    EXPECT_THAT(feed, HasSubstr("SUMMARY:Loaded"));
    EXPECT_THAT(feed, Not(HasSubstr("Not a time")));
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(CoreServicesTest, ClassicPagesIgnoreTheHtml5Choices) {
    ScratchDir plain;
    // The same settings are reused: the first run is plain, and the second adds only the
    // Classic-format choices.
    for (const bool withChoices : {false, true}) {
        HTMLBuilder builder(CoreBuilderServices(), settings);
        settings.msOutputDir = (withChoices ? dir : plain).Path().string();
        settings.msSpreadsheetFile = Fixture("march-1999.csv");
        settings.mnGenerateOption = 2;
        if (withChoices) settings.pageFormat = {PageFormat::Classic, "de-DE", 2, "Vereinskalender", ""};
        const RunOutcome run = builder.RunGenerate();
        ASSERT_TRUE(run.completed);
    }
    // Identical file lists show that the Classic run wrote no style sheet despite the choices.
    ASSERT_EQ(dir.FileNames(), plain.FileNames());  // no style sheet
    // Every file must also match byte for byte, so the choices change nothing.
    for (const std::string& name : plain.FileNames()) EXPECT_EQ(ReadFile(dir / name), ReadFile(plain / name)) << name;
}

TEST_F(CoreServicesTest, MessagesGoThroughTheHostMessageBox) {
    HTMLBuilder builder(CoreBuilderServices(), settings);
    // No output directory is set yet, so the run stops and shows the first message.
    EXPECT_FALSE(builder.RunGenerate().completed);
    settings.msOutputDir = dir.Path().string();
    settings.msSpreadsheetFile = Fixture("unsorted.csv");
    settings.mnGenerateOption = 1;
    const RunOutcome run = builder.RunGenerate();
    ASSERT_TRUE(run.completed);
    // The second run completes but shows one message of its own, coming from VellWebObjects.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0],
              "Tidemark - HTML Calendar Builder: Please go to PROPERTIES menu and select an output "
              "directory prior to generating HTML.");
    EXPECT_THAT(shown[1], ::testing::StartsWith("VellWebObjects: "));
}

}  // namespace
}  // namespace vell::test
