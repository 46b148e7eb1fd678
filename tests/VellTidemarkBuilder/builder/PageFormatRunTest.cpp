// The page format of a run against a fake calendar: what reaches the calendar, and the style sheet
// written beside the pages (or the preview) once per run.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "BuilderFakes.h"
#include "VellTidemarkBuilder/builder/DefaultIncludes.h"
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

/// The bytes of every file in the folder, manifests included.
std::map<std::string, std::string> FolderBytes(const ScratchDir& folder) {
    std::map<std::string, std::string> files;
    for (const std::string& name : folder.AllFileNames()) files[name] = ReadFile(folder / name);
    return files;
}

/// The items of the day added to those the fake holds, to count of them on the day.
void FillDay(FakeCalendarState& state, DATE day, int count) {
    const auto already = std::count_if(state.items.begin(), state.items.end(),
                                       [day](const ScheduleItem& item) { return DateOnly(item.start) == day; });
    for (auto n = already; n < count; ++n) state.items.push_back({day, day, "one of many"});
}

// Each row of the format table drives the run and the preview: the files a run writes, its pruning,
// the sample HTML, the preview with or without notes and its style sheet, and the items a day holds.
TEST_F(PageFormatRunTest, EveryRowOfTheFormatTableDrivesTheRunAndThePreview) {
    for (const PageFormatTraits& row : kPageFormatTraits) {
        SCOPED_TRACE(std::string(WordOf(row.format)));
        state = std::make_shared<FakeCalendarState>();
        state->SetItemDays({Day(1999, 3, 3), Day(1999, 3, 7)});
        ScratchDir out, previewDir;
        PageFormatSettings pages;
        pages.format = row.format;
        HTMLBuilder builder = MakeBuilder(pages, "cal");
        settings.msOutputDir = out.Path().string();
        ASSERT_TRUE(builder.RunGenerate().completed);
        std::vector<std::string> files{"cal19990303.htm", "cal19990307.htm", "default.htm"};
        if (row.writesStartPage) files.push_back("calindex.html");
        if (row.writesStyleSheet) files.push_back("caltidemark.css");
        std::sort(files.begin(), files.end());
        EXPECT_EQ(out.FileNames(), files);

        state->SetItemDays({Day(1999, 3, 3)});  // the 7th is stale now
        ASSERT_TRUE(builder.RunGenerate().completed);
        EXPECT_EQ(std::filesystem::exists(out / "cal19990307.htm"), !row.prunesByDefault);

        EXPECT_EQ(pages.IncludeFor(kDefaultPreInclude, kDefaultPreInclude).empty(), row.sampleHtmlGivesWay);
        EXPECT_EQ(pages.IncludeFor("<b>mine</b>", kDefaultPreInclude), "<b>mine</b>");

        builder.msFileName = previewDir / "Vellpreview.htm";
        builder.RebuildFile();
        const std::string page = PageFile(FakePage(Day(1999, 3, 15), "cal"));
        EXPECT_EQ(ReadFile(previewDir / "Vellpreview.htm") == page, row.previewIsPageAlone);
        EXPECT_TRUE(ReadFile(previewDir / "Vellpreview.htm").starts_with(page));
        std::vector<std::string> previewFiles{"Vellpreview.htm"};
        if (row.writesStyleSheet) previewFiles.push_back("caltidemark.css");
        EXPECT_EQ(previewDir.FileNames(), previewFiles);
        if (row.writesStyleSheet) {
            EXPECT_EQ(ReadFile(previewDir / "caltidemark.css"), FakeStyleSheet("cal"));
        }

        FillDay(*state, Day(1999, 3, 3), kMostItemsOnADay + 1);
        const bool overflows = row.mostItemsOnADay != 0 && kMostItemsOnADay + 1 > row.mostItemsOnADay;
        if (overflows) {
            EXPECT_THROW(builder.RunGenerate(), AutomationError);
        } else {
            EXPECT_TRUE(builder.RunGenerate().completed);
        }
    }
}

// A day with more items than the format's page holds is found from the run's load before anything
// is published, wherever the run would write that day's page; the folder stays byte for byte,
// manifest included, and the calendar is never asked for a page.
TEST_F(PageFormatRunTest, ADayPastThePagesItemLimitStopsTheRunBeforeAnythingIsPublished) {
    const struct {
        const char* what;
        int16_t option;
        DATE selected, from, to;
        bool overflows;
    } cases[] = {
        {"the schedule's range", SPREADSHEET_RANGE, Day(1999, 3, 15), {}, {}, true},
        {"that single day", SINGLE_DAY, Day(1999, 3, 7), {}, {}, true},
        {"another single day", SINGLE_DAY, Day(1999, 3, 15), {}, {}, false},
        {"a user range with it", USER_RANGE, Day(1999, 3, 15), Day(1999, 3, 1), Day(1999, 3, 10), true},
        {"a user range without it", USER_RANGE, Day(1999, 3, 7), Day(1999, 3, 10), Day(1999, 3, 31), false},
        {"a user range without items, falling back on it", USER_RANGE, Day(1999, 3, 7), Day(1999, 4, 1),
         Day(1999, 4, 30), true},
        {"a user range without items, falling back beside it", USER_RANGE, Day(1999, 3, 15), Day(1999, 4, 1),
         Day(1999, 4, 30), false},
    };
    const int most = TraitsOf(PageFormat::Classic).mostItemsOnADay;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir out;
        state = std::make_shared<FakeCalendarState>();
        state->SetItemDays({Day(1999, 3, 3), Day(1999, 3, 7), Day(1999, 3, 20)});
        HTMLBuilder builder = MakeBuilder(PageFormatSettings{});
        settings.msOutputDir = out.Path().string();
        ASSERT_TRUE(builder.RunGenerate().completed);  // the published site
        const std::map<std::string, std::string> published = FolderBytes(out);

        FillDay(*state, Day(1999, 3, 7), most + 1);
        settings.mnGenerateOption = c.option;
        settings.mdtSelected = c.selected;
        settings.mdtStartDate = c.from;
        settings.mdtEndDate = c.to;
        state->log.clear();
        if (!c.overflows) {
            EXPECT_TRUE(builder.RunGenerate().completed);
            continue;
        }
        try {
            builder.RunGenerate();
            ADD_FAILURE() << "no error";
        } catch (const AutomationError& error) {
            EXPECT_EQ(error.Number(), 6);
            EXPECT_EQ(error.Description(), "Overflow");
        }
        EXPECT_EQ(FolderBytes(out), published);
        EXPECT_THAT(state->Calls("GetHTML"), IsEmpty());
    }
    // One item fewer fits the page.
    ScratchDir out;
    state = std::make_shared<FakeCalendarState>();
    state->SetItemDays({Day(1999, 3, 7)});
    FillDay(*state, Day(1999, 3, 7), most);
    HTMLBuilder builder = MakeBuilder(PageFormatSettings{});
    settings.msOutputDir = out.Path().string();
    EXPECT_TRUE(builder.RunGenerate().completed);
}

}  // namespace
}  // namespace vell::test
