// The page format of a run against a fake calendar: what reaches the calendar, and the style sheet
// written beside the pages (or the preview) once per run.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "BuilderFakes.h"
#include "VellWebObjects/dates/DateOperations.h"
#include "errors/AutomationError.h"

namespace vell::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

PageFormatSettings Html5(std::string styleSheetFile = "") {
    PageFormatSettings pages;
    pages.format = PageFormat::Html5;
    pages.locale = "de-DE";
    pages.firstDayOfWeek = 2;
    pages.siteTitle = "Vereinskalender";
    pages.styleSheetFile = std::move(styleSheetFile);
    return pages;
}

class PageFormatRunTest : public ::testing::Test {
protected:
    PageFormatRunTest() : state(std::make_shared<FakeCalendarState>()) {
        state->SetItemDays({Day(1999, 3, 3), Day(1999, 3, 7)});
    }

    HTMLBuilder MakeBuilder(const PageFormatSettings& pages, const std::string& prefix = "") {
        HTMLBuilder builder({FakeCalendarFactory(state), &messages, {}}, settings);
        settings.msOutputDir = dir.Path().string();
        settings.msPrefix = prefix;
        settings.mnGenerateOption = 2;
        settings.mdtSelected = Day(1999, 3, 15);
        settings.msSpreadsheetFile = "/data/s.csv";
        settings.pageFormat = pages;
        return builder;
    }

    std::shared_ptr<FakeCalendarState> state;
    RunSettings settings = BareRunSettings();
    RecordingMessages messages;
    ScratchDir dir;
};

TEST_F(PageFormatRunTest, Html5SettingsReachTheCalendar) {
    HTMLBuilder builder = MakeBuilder(Html5());
    settings.msTimeZone = "Europe/Berlin";
    const RunOutcome run = builder.RunGenerate();
    ASSERT_TRUE(run.completed);
    ASSERT_EQ(state->configured.size(), 1u);
    const CalendarSettings& calendar = state->configured.front();
    EXPECT_EQ(calendar.pageFormat, PageFormat::Html5);
    EXPECT_EQ(calendar.locale, "de-DE");
    EXPECT_EQ(calendar.firstDayOfWeek, 2);
    EXPECT_EQ(calendar.siteTitle, "Vereinskalender");
    EXPECT_EQ(calendar.upcomingDays, 30);
    EXPECT_EQ(calendar.upcomingFrom, DateOnly(CurrentDateTime()));  // the run's day
    EXPECT_EQ(calendar.feedFileName, "");
    EXPECT_EQ(calendar.timeZone, "Europe/Berlin");  // the "Add to calendar" events' zone, feed or not
    EXPECT_EQ(calendar.spreadsheetFileName, "/data/s.csv");
}

TEST_F(PageFormatRunTest, Html5RunWritesItsStyleSheetOncePerPrefixBesideThePages) {
    for (const std::string prefix : {"club", "team"}) {
        HTMLBuilder builder = MakeBuilder(Html5(), prefix);
        const RunOutcome run = builder.RunGenerate();
        ASSERT_TRUE(run.completed);
        EXPECT_EQ(run.styleSheetFile, dir / (prefix + "tidemark.css"));
    }
    EXPECT_EQ(state->Calls("StyleSheetText").size(), 2u);  // one per run, not one per page
    EXPECT_THAT(dir.FileNames(),
                ElementsAre("club19990303.htm", "club19990307.htm", "clubindex.html", "clubtidemark.css", "default.htm",
                            "team19990303.htm", "team19990307.htm", "teamindex.html", "teamtidemark.css"));
    // Two calendars in one folder keep their own sheets; no byte-order mark in front of CSS.
    EXPECT_EQ(ReadFile(dir / "clubtidemark.css"), FakeStyleSheet("club"));
    EXPECT_EQ(ReadFile(dir / "teamtidemark.css"), FakeStyleSheet("team"));
}

// The start page is one of the run's files: named in the manifest, left alone when unchanged, and
// removed by a later run that no longer writes it. The pages learn of the feed and the site.
TEST_F(PageFormatRunTest, Html5RunPublishesItsStartPageLikeItsOtherFiles) {
    HTMLBuilder builder = MakeBuilder(Html5(), "cal");
    settings.mbWriteFeed = true;
    settings.siteUrl = "https://example.org/club/";
    RunOutcome run = builder.RunGenerate();
    ASSERT_TRUE(run.completed);
    EXPECT_EQ(run.startPage, dir / "calindex.html");
    EXPECT_EQ(ReadFile(dir / "calindex.html"), "\xEF\xBB\xBF<!DOCTYPE html><title>start</title>");
    EXPECT_EQ(state->configured.back().feedFileName, "cal.ics");
    EXPECT_EQ(state->configured.back().siteUrl, "https://example.org/club/");
    EXPECT_NE(ReadFile(dir / ".tidemark-cal.manifest").find("\nstart calindex.html\n"), std::string::npos);

    const auto written = std::filesystem::last_write_time(dir / "calindex.html");
    run = builder.RunGenerate();
    EXPECT_EQ(std::filesystem::last_write_time(dir / "calindex.html"), written) << "an unchanged start page was rewritten";

    settings.pageFormat.format = PageFormat::Classic;
    settings.publishing.prune = true;
    run = builder.RunGenerate();
    EXPECT_EQ(run.startPage, "");
    EXPECT_FALSE(std::filesystem::exists(dir / "calindex.html"));
}

TEST_F(PageFormatRunTest, TheUsersStyleSheetIsCopiedByteForByte) {
    const std::string own = "/* \xC3\xA9t\xC3\xA9 */\r\nbody { color: rebeccapurple; }";
    WriteFile(dir / "own.css", own);
    HTMLBuilder builder = MakeBuilder(Html5(dir / "own.css"), "cal");
    const RunOutcome run = builder.RunGenerate();
    ASSERT_TRUE(run.completed);
    EXPECT_EQ(ReadFile(dir / "caltidemark.css"), own);
    EXPECT_THAT(state->Calls("StyleSheetText"), IsEmpty());
}

TEST_F(PageFormatRunTest, FailuresBeforeAnyPageCarryTheirNumberAndDescription) {
    struct Case {
        const char* what;
        std::string styleSheetFile;
        std::optional<AutomationError> libraryError;
        int32_t number;
        std::string description;
    };
    const std::string colour = "CalColor \"light blue\" is not a CSS colour";
    const Case cases[] = {
        {"missing own sheet", dir / "gone.css", std::nullopt, 53, "File not found: " + dir / "gone.css"},
        {"refused colour", "", AutomationError(5, colour), 5, colour},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        state->styleSheetError = c.libraryError;
        HTMLBuilder builder = MakeBuilder(Html5(c.styleSheetFile));
        try {
            builder.RunGenerate().completed;
            ADD_FAILURE() << "no error";
        } catch (const AutomationError& error) {
            EXPECT_EQ(error.Number(), c.number);
            EXPECT_EQ(error.Description(), c.description);
        }
        EXPECT_THAT(dir.FileNames(), IsEmpty());
    }
}

TEST_F(PageFormatRunTest, ClassicRunSetsNoFormatAndWritesNoStyleSheet) {
    PageFormatSettings classic = Html5(dir / "own.css");  // the html5 choices are kept, but not used
    classic.format = PageFormat::Classic;
    HTMLBuilder builder = MakeBuilder(classic);
    const RunOutcome run = builder.RunGenerate();
    ASSERT_TRUE(run.completed);
    for (const char* member : {"SetPageFormat", "SetLocale", "SetFirstDayOfWeek", "SetSiteTitle", "StyleSheetText",
                               "SetUpcomingDays", "SetFeedFileName", "GetStartPage"})
        EXPECT_THAT(state->Calls(member), IsEmpty()) << member;
    EXPECT_EQ(run.styleSheetFile, "");
    EXPECT_THAT(dir.FileNames(), ElementsAre("19990303.htm", "19990307.htm", "default.htm"));
}

TEST_F(PageFormatRunTest, PreviewWritesTheStyleSheetBesideThePreviewFile) {
    for (const PageFormat format : {PageFormat::Classic, PageFormat::Html5}) {
        ScratchDir previewDir;
        PageFormatSettings pages = Html5();
        pages.format = format;
        HTMLBuilder builder = MakeBuilder(pages, "cal");
        builder.msFileName = previewDir / "Vellpreview.htm";
        builder.RebuildFile();
        if (format == PageFormat::Html5) {
            EXPECT_THAT(previewDir.FileNames(), ElementsAre("Vellpreview.htm", "caltidemark.css"));
            EXPECT_EQ(ReadFile(previewDir / "caltidemark.css"), FakeStyleSheet("cal"));
        } else {
            EXPECT_THAT(previewDir.FileNames(), ElementsAre("Vellpreview.htm"));
        }
    }
}

}  // namespace
}  // namespace vell::test
