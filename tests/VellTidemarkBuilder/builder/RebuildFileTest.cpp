// The preview file: the page of the preview day followed by the notes for the situation.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <optional>

#include "BuilderFakes.h"
#include "VellTidemarkBuilder/builder/ConfigureCalendar.h"
#include "errors/AutomationError.h"

namespace vell::test {
namespace {

using ::testing::ElementsAre;

// Returns the fixture's contents, not its path, from the builder folder under TIDEMARK_FIXTURES.
std::string Fixture(const std::string& name) { return ReadFile(std::string(TIDEMARK_FIXTURES) + "/builder/" + name); }

class RebuildFileTest : public ::testing::Test {
protected:
    // The state is shared with every calendar the fake factory makes, so tests inspect its log,
    // configured settings and counters after a rebuild. Its only item day, 3 March 1999, differs
    // from the preview day set below.
    RebuildFileTest() : state(std::make_shared<FakeCalendarState>()) { state->SetItemDays({Day(1999, 3, 3)}); }

    HTMLBuilder MakeBuilder() {
        // The tests change settings after MakeBuilder returns and expect RebuildFile to see those
        // changes.
        HTMLBuilder builder({FakeCalendarFactory(state), &messages, {}}, settings);
        builder.msFileName = dir / "Vellpreview.htm";
        // The preview day is 15 March 1999; each expected page in this file is FakePage of that
        // day.
        settings.mdtSelected = Day(1999, 3, 15);
        return builder;
    }

    std::string Preview() const { return ReadFile(dir / "Vellpreview.htm"); }

    std::shared_ptr<FakeCalendarState> state;
    RunSettings settings = BareRunSettings();
    RecordingMessages messages;
    ScratchDir dir;
};

TEST_F(RebuildFileTest, AnEmptyFileNameRaises2000BeforeAnythingElse) {
    HTMLBuilder builder = MakeBuilder();
    builder.msFileName = "";
    try {
        builder.RebuildFile();
        FAIL() << "no error";
    } catch (const AutomationError& error) {
        EXPECT_EQ(error.Number(), 2000);
        EXPECT_EQ(error.Description(), "Temp file not specified!");
    }
    // A count of zero shows the empty-name check runs before any calendar is created.
    EXPECT_EQ(state->created, 0);
}

// The same set-up as a run's, but without the user's HTML: breaks off, no pre- or post-calendar HTML.
// The preview's calendar is a run's, without the user's HTML: breaks off, no pre- or post-calendar
// HTML; it reads the schedule the way a run does, and is released after the one page.
TEST_F(RebuildFileTest, TheCalendarIsARunsWithTheUsersHtmlLeftOut) {
    HTMLBuilder builder = MakeBuilder();
    settings.msSpreadsheetFile = "/data/s.csv";
    settings.msPrefix = "cal";
    settings.msPreInclude = "<pre>";
    settings.msPostInclude = "<post>";
    // Noon on 1 March; the expected settings below come from CalendarSettingsOf on these same
    // settings, so any time of day it keeps must also reach the calendar.
    settings.mdtStartDate = DATE(Day(1999, 3, 1).Serial() + 0.5);
    settings.mdtEndDate = Day(1999, 3, 9);
    settings.mbGenerateAllDays = true;
    settings.mnGenerateOption = 3;
    settings.scheduleFormat = {DateOrder::DayFirst, FieldSeparator::Semicolon, true};
    builder.RebuildFile();
    // One configure with the schedule path, then one page for the preview day only, not for the
    // 1–9 March range.
    EXPECT_THAT(state->log, ElementsAre("Configure(/data/s.csv)", "GetHTML(19990315)"));
    ASSERT_EQ(state->configured.size(), 1u);
    CalendarSettings run = CalendarSettingsOf(settings, CalendarPurpose::Generation);
    // The expected settings are the run's own with both includes emptied and both break flags
    // cleared; every other field must match.
    run.preCalHTML = run.postCalHTML = "";
    run.addBreaksAfter = run.addBreaksBefore = false;
    EXPECT_EQ(state->configured.front(), run);
    // The calendar is released once, after its single page.
    EXPECT_EQ(state->released, 1);
}

TEST_F(RebuildFileTest, NotesFollowThePageForEachSituation) {
    struct Case {
        std::string spreadsheet, outputDir, pre, post, notes;
    };
    const std::string started = Fixture("getting-started-notes.txt");
    const std::string preview = Fixture("preview-notes.txt");
    const std::string includes = Fixture("includes-note.txt");
    // With neither a spreadsheet nor an output folder the getting-started notes follow, whatever
    // the includes. With either one the preview notes follow, and a pre or post include adds the
    // includes note after them.
    const Case cases[] = {
        {"", "", "", "", started},
        {"", "", "<pre>", "<post>", started},
        {"/data/s.csv", "", "", "", preview},
        {"", "/web", "", "", preview},
        {"/data/s.csv", "/web", "<pre>", "", preview + includes},
        {"", "/web", "", "<post>", preview + includes},
    };
    for (const Case& c : cases) {
        // A fresh builder for each case. All four fields are reassigned every round, so no case
        // inherits an earlier one's values.
        HTMLBuilder builder = MakeBuilder();
        settings.msSpreadsheetFile = c.spreadsheet;
        settings.msOutputDir = c.outputDir;
        settings.msPreInclude = c.pre;
        settings.msPostInclude = c.post;
        builder.RebuildFile();
        EXPECT_EQ(Preview(), PageFile(FakePage(Day(1999, 3, 15)) + c.notes))
            << c.spreadsheet << "|" << c.outputDir << "|" << c.pre;
    }
}

// An html5 page ends with </html>: nothing may follow it, in every situation above.
TEST_F(RebuildFileTest, AnHtml5PreviewIsThePageAlone) {
    // An html5 preview has only the page, both with and without a schedule, even with a
    // pre-include set.
    for (const std::string spreadsheet : {"", "/data/s.csv"}) {
        HTMLBuilder builder = MakeBuilder();
        settings.pageFormat.format = PageFormat::Html5;
        settings.msSpreadsheetFile = spreadsheet;
        settings.msPreInclude = "<pre>";
        builder.RebuildFile();
        EXPECT_EQ(Preview(), PageFile(FakePage(Day(1999, 3, 15)))) << spreadsheet;
    }
}

TEST_F(RebuildFileTest, AnExistingPreviewIsReplacedWithTheSameTextEachTime) {
    // A 4000-byte file of 'x' stands at the preview path; none of it may survive in the new
    // preview.
    WriteFile(dir / "Vellpreview.htm", std::string(4000, 'x'));
    HTMLBuilder builder = MakeBuilder();
    settings.msOutputDir = "/web";
    builder.RebuildFile();
    const std::string first = Preview();
    EXPECT_EQ(first, PageFile(FakePage(Day(1999, 3, 15)) + Fixture("preview-notes.txt")));
    // A second rebuild must give byte-identical text and leave no other file beside the preview.
    builder.RebuildFile();
    EXPECT_EQ(Preview(), first);
    EXPECT_THAT(dir.FileNames(), ElementsAre("Vellpreview.htm"));
}

TEST_F(RebuildFileTest, RemovesOnlyTheTemporaryPreviewsAKilledRunLeft) {
    // Only the preview's own temp name is removed; the general ".tidemark-*.tmp" file is left
    // alone.
    for (const char* name : {".tidemark-Ab12Cd.tmp", ".tidemark-preview-Ab12Cd.tmp"}) WriteFile(dir / name, "x");
    MakeBuilder().RebuildFile();
    EXPECT_THAT(dir.FileNames(), ElementsAre(".tidemark-Ab12Cd.tmp", "Vellpreview.htm"));
}

// Both texts are made before either file is written: a page or a style sheet that fails leaves
// the preview shown before, and its style sheet, as they were.
TEST_F(RebuildFileTest, AFailingPreviewLeavesTheOldPreviewAndStyleSheet) {
    // Two ways to fail: the preview day's page throws, or the style sheet raises error 5 for a
    // refused colour.
    const struct {
        const char* what;
        bool failingDay;
        std::optional<AutomationError> styleSheetError;
    } cases[] = {
        {"failing page", true, std::nullopt},
        {"refused colour", false, AutomationError(5, "CalColor \"light blue\" is not a CSS colour")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(dir / "Vellpreview.htm", "old");
        WriteFile(dir / "tidemark.css", "old sheet");
        // failingDays holds day numbers, not DATE values.
        if (c.failingDay) state->failingDays.insert(Day(1999, 3, 15).DayNumber());
        state->styleSheetError = c.styleSheetError;
        HTMLBuilder builder = MakeBuilder();
        settings.pageFormat.format = PageFormat::Html5;
        EXPECT_THROW(builder.RebuildFile(), AutomationError);
        // Only the two old files remain: no new file and no temporary left behind.
        EXPECT_THAT(dir.AllFileNames(), ElementsAre("Vellpreview.htm", "tidemark.css"));
        EXPECT_EQ(Preview(), "old");
        EXPECT_EQ(ReadFile(dir / "tidemark.css"), "old sheet");
        // Reset for the next case; styleSheetError is reassigned at the top of each round.
        state->failingDays.clear();
    }
}

TEST_F(RebuildFileTest, ALinkAtThePreviewIsReplacedNeverFollowed) {
    WriteFile(dir / "target.htm", "target");
    // The preview path is a symbolic link to another file in the folder.
    ASSERT_EQ(::symlink((dir / "target.htm").c_str(), (dir / "Vellpreview.htm").c_str()), 0);
    MakeBuilder().RebuildFile();
    // After the rebuild the path is a regular file, and the link's target keeps its text.
    EXPECT_EQ(TypeOf(dir / "Vellpreview.htm"), S_IFREG);
    EXPECT_EQ(Preview(), PageFile(FakePage(Day(1999, 3, 15)) + Fixture("getting-started-notes.txt")));
    EXPECT_EQ(ReadFile(dir / "target.htm"), "target");
}

}  // namespace
}  // namespace vell::test
