// The generation run against a fake calendar: ranges, files, progress and the order of settings.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "BuilderFakes.h"
#include "VellWebObjects/calendar/PageFileName.h"
#include "VellWebObjects/dates/DateOperations.h"
#include "errors/AutomationError.h"

namespace vell::test {
namespace {

using ::testing::ElementsAre;

// The fake's state is shared with the factory, so each test reads the calendar's calls, creations
// and releases after the run.
class GenerateHTMLTest : public ::testing::Test {
protected:
    GenerateHTMLTest() : state(std::make_shared<FakeCalendarState>()) {
        // Items on 3, 3, 7 and 20 March 1999.
        state->SetItemDays({Day(1999, 3, 3), Day(1999, 3, 3), Day(1999, 3, 7), Day(1999, 3, 20)});
    }

    HTMLBuilder MakeBuilder(int16_t option, bool allDays) {
        // The builder holds onto settings: tests that change settings after MakeBuilder, as at
        // 399, see the run use the changed values. The last argument counts each time the builder
        // lets events be processed.
        HTMLBuilder builder({FakeCalendarFactory(state), &messages, [this] { ++eventsProcessed; }}, settings);
        builder.mctlProgressBar = &bar;
        settings.msOutputDir = dir.Path().string();
        settings.mnGenerateOption = option;
        settings.mbGenerateAllDays = allDays;
        // 15 March is the preview day that single-day runs and fallbacks write.
        settings.mdtSelected = Day(1999, 3, 15);
        return builder;
    }

    std::string Page(const std::string& name) const { return ReadFile(dir / name); }

    std::shared_ptr<FakeCalendarState> state;
    RunSettings settings = BareRunSettings();
    RecordingMessages messages;
    RecordingProgressBar bar;
    ScratchDir dir;
    int eventsProcessed = 0;
};

// ValueSteps(1, 3) gives "Value 1", "Value 2", "Value 3", matching the progress bar's recorded
// history.
std::vector<std::string> ValueSteps(int from, int to) {
    std::vector<std::string> steps;
    for (int v = from; v <= to; ++v) steps.push_back("Value " + std::to_string(v));
    return steps;
}

std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(GenerateHTMLTest, EmptyOutputDirectoryShowsTheMessageAndTouchesNothing) {
    // Each of the three options shows the message once, giving three messages in total.
    for (int16_t option : {1, 2, 3}) {
        HTMLBuilder builder = MakeBuilder(option, true);
        settings.msOutputDir = "";
        EXPECT_FALSE(builder.RunGenerate().completed);
    }
    ASSERT_EQ(messages.shown.size(), 3u);
    EXPECT_EQ(messages.shown[0].text,
              "Please go to PROPERTIES menu and select an output directory prior to generating HTML.");
    EXPECT_EQ(messages.shown[0].caption, "Tidemark - HTML Calendar Builder");
    // The run stops before creating a calendar, touching the bar or writing any file.
    EXPECT_EQ(state->created, 0);
    EXPECT_TRUE(bar.history.empty());
    EXPECT_TRUE(dir.FileNames().empty());
}

// One value configures the calendar before anything is asked of it; dates reach it as whole days.
TEST_F(GenerateHTMLTest, TheRunsSettingsReachTheCalendarAsOneValueFirst) {
    HTMLBuilder builder = MakeBuilder(3, false);
    settings.msPrefix = "cal";
    settings.mdtStartDate = DATE(Day(1999, 3, 1).Serial() + 0.6);  // 2:24 PM
    settings.mdtEndDate = DATE(Day(1999, 3, 31).Serial() + 0.25);
    settings.msPreInclude = "<pre>";
    settings.msPostInclude = "<post>";
    settings.msSpreadsheetFile = "/data/s.csv";
    settings.scheduleFormat = {DateOrder::YearFirst, FieldSeparator::Tab, true, "Later"};
    const RunOutcome run = builder.RunGenerate();
    ASSERT_TRUE(run.completed);
    ASSERT_EQ(state->configured.size(), 1u);
    // Configure is the first call of the run, made with the schedule file's path.
    EXPECT_EQ(state->log.front(), "Configure(/data/s.csv)");
    const CalendarSettings& calendar = state->configured.front();
    EXPECT_EQ(calendar.htmlPrefix, "cal");
    // The time parts (.6 and .25 of a day) are dropped, so the calendar sees midnight of 1 and 31
    // March.
    EXPECT_EQ(calendar.generationStartDate, Day(1999, 3, 1));
    EXPECT_EQ(calendar.generationEndDate, Day(1999, 3, 31));
    EXPECT_FALSE(calendar.generateAllDays);
    EXPECT_TRUE(calendar.IsGenerationType(USER_RANGE));
    EXPECT_EQ(calendar.preCalHTML, "<pre>");
    EXPECT_EQ(calendar.postCalHTML, "<post>");
    EXPECT_TRUE(calendar.addBreaksAfter && calendar.addBreaksBefore);
    EXPECT_EQ(calendar.scheduleFormat, settings.scheduleFormat);
    EXPECT_EQ(calendar.spreadsheetFileName, "/data/s.csv");
    // The classic format leaves the html5 pages' settings at the calendar's defaults.
    EXPECT_EQ(calendar.locale, CalendarSettings{}.locale);
    EXPECT_EQ(state->created, 1);
    // Each run creates exactly one calendar and releases it.
    EXPECT_EQ(state->released, 1);
}

TEST_F(GenerateHTMLTest, SingleDayWritesThePageAndAnEqualDefaultPage) {
    HTMLBuilder builder = MakeBuilder(1, false);
    const RunOutcome run = builder.RunGenerate();
    ASSERT_TRUE(run.completed);
    // Option 1 writes only the selected day, plus default.htm with the same content.
    EXPECT_THAT(dir.FileNames(), ElementsAre("19990315.htm", "default.htm"));
    EXPECT_EQ(Page("19990315.htm"), PageFile(FakePage(Day(1999, 3, 15))));
    EXPECT_EQ(Page("default.htm"), PageFile(FakePage(Day(1999, 3, 15))));
    // The bar is first set to 100 and 0, then to a maximum of 1 for the single day.
    EXPECT_THAT(bar.history, ElementsAre("Max 100", "Value 0", "Max 1", "Value 1"));
    EXPECT_TRUE(state->Calls("IsThereRefPage").empty());
    // After the page text and after the progress step.
    EXPECT_EQ(eventsProcessed, 2);
    EXPECT_EQ(run.pagesWritten, 1);
    EXPECT_EQ(run.defaultPage, dir / "default.htm");
}

TEST_F(GenerateHTMLTest, SpreadsheetRangeWritesTheDaysWithItemsAndCapsTheBarAtMax) {
    HTMLBuilder builder = MakeBuilder(2, false);
    const RunOutcome run = builder.RunGenerate();
    ASSERT_TRUE(run.completed);
    // Option 2 walks from the first item day to the last, 3 to 20 March, and writes only the three
    // days that have items. The duplicate 3 March gives one page.
    EXPECT_THAT(dir.FileNames(), ElementsAre("19990303.htm", "19990307.htm", "19990320.htm", "default.htm"));
    EXPECT_EQ(Page("default.htm"), PageFile(FakePage(Day(1999, 3, 3))));
    EXPECT_EQ(Page("19990320.htm"), PageFile(FakePage(Day(1999, 3, 20))));
    // 18 days visited, Max 17 (20 - 3): Value reaches 17 on 19 March and stays there on the 20th.
    EXPECT_EQ(bar.history, Concat({"Max 100", "Value 0", "Max 17"}, ValueSteps(1, 17)));
    // Every day from 3 to 20 inclusive is asked about, 18 in all, but only the three days with
    // items get their HTML.
    EXPECT_EQ(state->Calls("IsThereRefPage").size(), 18u);
    EXPECT_EQ(state->Calls("GetHTML").size(), 3u);
    // One event per written page and one per progress step the bar records: 3 + 17.
    EXPECT_EQ(eventsProcessed, 3 + 17);
    EXPECT_EQ(run.pagesWritten, 3);
}

TEST_F(GenerateHTMLTest, SpreadsheetRangeWithAllDaysWritesEveryDay) {
    HTMLBuilder builder = MakeBuilder(2, true);
    const RunOutcome run = builder.RunGenerate();
    ASSERT_TRUE(run.completed);
    std::vector<std::string> expected;
    // With all days, every day from 3 to 20 March gets a page, 18 names, and no day is asked
    // whether it has one.
    for (unsigned d = 3; d <= 20; ++d) expected.push_back(FormatDate(Day(1999, 3, d), "yyyymmdd") + ".htm");
    expected.push_back("default.htm");
    EXPECT_EQ(dir.FileNames(), expected);
    EXPECT_TRUE(state->Calls("IsThereRefPage").empty());
    EXPECT_EQ(bar.Value(), 17);
    EXPECT_EQ(run.pagesWritten, 18);
}

TEST_F(GenerateHTMLTest, UserRangeWithoutPagesFallsBackToThePreviewDay) {
    // No item falls in March, so the 1–31 March range yields no page and the run writes the
    // preview day instead.
    state->SetItemDays({Day(1999, 2, 28), Day(1999, 4, 2), Day(1999, 4, 10)});
    HTMLBuilder builder = MakeBuilder(3, false);
    settings.mdtStartDate = Day(1999, 3, 1);
    settings.mdtEndDate = Day(1999, 3, 31);
    const RunOutcome run = builder.RunGenerate();
    ASSERT_TRUE(run.completed);
    EXPECT_THAT(dir.FileNames(), ElementsAre("19990315.htm", "default.htm"));
    EXPECT_EQ(state->Calls("IsThereRefPage").front(), "IsThereRefPage(19990301)");
    EXPECT_EQ(state->Calls("IsThereRefPage").back(), "IsThereRefPage(19990331)");
    // Max goes from 30 to 1 while Value has already reached 30.
    EXPECT_EQ(bar.history, Concat(Concat({"Max 100", "Value 0", "Max 30"}, ValueSteps(1, 30)), {"Max 1"}));
}

TEST_F(GenerateHTMLTest, UserRangeOutsideTheScheduleFallsBackToThePreviewDay) {
    HTMLBuilder builder = MakeBuilder(3, false);
    settings.mdtStartDate = Day(1999, 5, 1);
    settings.mdtEndDate = Day(1999, 5, 31);
    const RunOutcome run = builder.RunGenerate();
    ASSERT_TRUE(run.completed);
    // A range lying wholly after the last item day is not walked at all: only the preview day is
    // asked about.
    EXPECT_THAT(state->Calls("IsThereRefPage"), ElementsAre("IsThereRefPage(19990315)"));
    EXPECT_THAT(dir.FileNames(), ElementsAre("19990315.htm", "default.htm"));
}

TEST_F(GenerateHTMLTest, UserRangeStartingWithATimeOnTheLastScheduleDayWritesThatDay) {
    // The main window keeps its load time in the start date until the user picks a day.
    HTMLBuilder builder = MakeBuilder(3, false);
    // A start at 2:24 PM on 20 March, the last item day, still counts that day, because the start
    // is taken as a whole day.
    settings.mdtStartDate = DATE(Day(1999, 3, 20).Serial() + 0.6);
    settings.mdtEndDate = DATE(Day(1999, 4, 30).Serial() + 0.6);
    const RunOutcome run = builder.RunGenerate();
    ASSERT_TRUE(run.completed);
    EXPECT_THAT(dir.FileNames(), ElementsAre("19990320.htm", "default.htm"));
    EXPECT_EQ(Page("default.htm"), PageFile(FakePage(Day(1999, 3, 20))));
}

TEST_F(GenerateHTMLTest, UserRangeWithAllDaysAndStartAfterEndWritesTheStartDay) {
    HTMLBuilder builder = MakeBuilder(3, true);
    settings.mdtStartDate = Day(1999, 6, 10);
    settings.mdtEndDate = Day(1999, 6, 1);
    // With all days, a start after the end writes just the start day, and the bar gets a maximum
    // of 1.
    const RunOutcome run = builder.RunGenerate();
    ASSERT_TRUE(run.completed);
    EXPECT_THAT(dir.FileNames(), ElementsAre("19990610.htm", "default.htm"));
    EXPECT_THAT(bar.history, ElementsAre("Max 100", "Value 0", "Max 1", "Value 1"));
}

TEST_F(GenerateHTMLTest, AnUnknownOptionWritesThePreviewDayAsARange) {
    // Option 0 is none of 1, 2 or 3; it is treated as a range from the preview day to itself, so
    // only 15 March is asked about.
    HTMLBuilder builder = MakeBuilder(0, false);
    state->SetItemDays({Day(1999, 3, 15)});
    const RunOutcome run = builder.RunGenerate();
    ASSERT_TRUE(run.completed);
    EXPECT_THAT(state->Calls("IsThereRefPage"), ElementsAre("IsThereRefPage(19990315)"));
    EXPECT_THAT(dir.FileNames(), ElementsAre("19990315.htm", "default.htm"));
}

TEST_F(GenerateHTMLTest, ARangeOf6000DaysStopsAfter5000Pages) {
    HTMLBuilder builder = MakeBuilder(3, true);
    settings.mdtStartDate = Day(2000, 1, 1);
    // The range holds 6000 days: day 0 to day 5999 after 1 January 2000.
    settings.mdtEndDate = AddDays(Day(2000, 1, 1), 5999);
    const RunOutcome run = builder.RunGenerate();
    ASSERT_TRUE(run.completed);
    // The cap is 5000 day pages; default.htm makes 5001 files.
    EXPECT_EQ(dir.FileNames().size(), 5001u);
    EXPECT_EQ(run.pagesWritten, 5000);
    EXPECT_TRUE(run.stoppedAtCap);
    // Days 0 to 4999 were visited, so the first unvisited day is day 5000.
    EXPECT_EQ(run.firstDayNotVisited, AddDays(Day(2000, 1, 1), 5000));
    // The maximum is last day minus first day, 5999, even though the bar stops at 5000.
    EXPECT_EQ(bar.history[2], "Max 5999");
    EXPECT_EQ(bar.Value(), 5000);
}

TEST_F(GenerateHTMLTest, ARangeTooLongForA16BitCountStillRuns) {
    HTMLBuilder builder = MakeBuilder(3, true);
    settings.mdtStartDate = Day(1900, 1, 1);
    // 199 years is over 72,000 days, more than an int16_t holds, so the bar's maximum is clamped
    // to 32767 while the page cap still stops the run at 5000.
    settings.mdtEndDate = Day(2099, 1, 1);
    settings.msPrefix = "x";
    const RunOutcome run = builder.RunGenerate();
    ASSERT_TRUE(run.completed);
    EXPECT_EQ(bar.history[2], "Max 32767");
    EXPECT_EQ(run.pagesWritten, 5000);
}

TEST_F(GenerateHTMLTest, OutputDirectoryWithOrWithoutTrailingSlashGivesTheSamePaths) {
    for (const std::string suffix : {"", "/"}) {
        ScratchDir out;
        HTMLBuilder builder = MakeBuilder(1, false);
        settings.msOutputDir = out.Path().string() + suffix;
        const RunOutcome run = builder.RunGenerate();
        ASSERT_TRUE(run.completed);
        EXPECT_THAT(out.FileNames(), ElementsAre("19990315.htm", "default.htm")) << suffix;
        // The trailing slash is not doubled in the default page's path.
        EXPECT_EQ(run.defaultPage, out / "default.htm");
    }
}

TEST_F(GenerateHTMLTest, ATrailingBackslashIsPartOfTheDirectoryName) {
    std::filesystem::create_directory(dir / "out\\");
    HTMLBuilder builder = MakeBuilder(1, false);
    // On POSIX a backslash is an ordinary name character, so the output folder is literally named
    // "out\".
    settings.msOutputDir = dir / "out\\";
    const RunOutcome run = builder.RunGenerate();
    ASSERT_TRUE(run.completed);
    EXPECT_EQ(ReadFile(dir / "out\\/default.htm"), PageFile(FakePage(Day(1999, 3, 15))));
}

TEST_F(GenerateHTMLTest, PageNamesArePrefixDateAndHtm) {
    struct Case {
        std::string prefix;
        std::string name;
    };
    // The prefix is put in front unchanged, spaces and hyphens included. The selected day's 6 PM
    // time part at 595 does not reach the name.
    for (const Case& c : {Case{"", "19990305.htm"}, Case{"cal", "cal19990305.htm"}, Case{"a b-", "a b-19990305.htm"}}) {
        ScratchDir out;
        HTMLBuilder builder = MakeBuilder(1, false);
        settings.msOutputDir = out.Path().string();
        settings.msPrefix = c.prefix;
        settings.mdtSelected = DATE(Day(1999, 3, 5).Serial() + 0.75);
        const RunOutcome run = builder.RunGenerate();
        ASSERT_TRUE(run.completed);
        EXPECT_THAT(out.FileNames(), ElementsAre(c.name, "default.htm"));
        EXPECT_EQ(ReadFile(out / c.name), PageFile(FakePage(Day(1999, 3, 5), c.prefix)));
    }
}

TEST_F(GenerateHTMLTest, AnExistingPageAndDefaultPageAreReplaced) {
    // The old content is longer than the new page, so the equality check also shows that no old
    // bytes remain past the new end.
    const std::string old(5000, 'x');
    WriteFile(dir / "19990307.htm", old);
    WriteFile(dir / "default.htm", old);
    HTMLBuilder builder = MakeBuilder(2, false);
    const RunOutcome run = builder.RunGenerate();
    ASSERT_TRUE(run.completed);
    EXPECT_EQ(Page("19990307.htm"), PageFile(FakePage(Day(1999, 3, 7))));
    EXPECT_EQ(Page("default.htm"), PageFile(FakePage(Day(1999, 3, 3))));
}

TEST_F(GenerateHTMLTest, AReadOnlyPageStopsTheRunWithPermissionDenied) {
    // Held by the file's mode, so it holds for root as well.
    WriteFile(dir / "19990307.htm", "kept");
    ASSERT_EQ(::chmod((dir / "19990307.htm").c_str(), 0444), 0);
    HTMLBuilder builder = MakeBuilder(2, false);
    try {
        // RunGenerate is expected to throw here, so the outcome is never used.
        builder.RunGenerate().completed;
        FAIL() << "no error";
    } catch (const AutomationError& error) {
        EXPECT_EQ(error.Number(), 70);
        EXPECT_EQ(error.Description(), "Permission denied: " + (dir / "19990307.htm"));
    }
    EXPECT_EQ(Page("19990307.htm"), "kept");
    EXPECT_THAT(dir.FileNames(), ElementsAre("19990307.htm"));  // the pages before it were never linked in
    // The calendar is released even though the run ends with an exception.
    EXPECT_EQ(state->released, 1);
}

TEST_F(GenerateHTMLTest, AMissingOutputDirectoryRaisesPathNotFound) {
    HTMLBuilder builder = MakeBuilder(1, false);
    settings.msOutputDir = dir / "missing/deeper";
    try {
        builder.RunGenerate().completed;
        FAIL() << "no error";
    } catch (const AutomationError& error) {
        EXPECT_EQ(error.Number(), 76);
        // The description names the output folder with a slash added at its end.
        EXPECT_EQ(error.Description(), "Path not found: " + (dir / "missing/deeper/"));
    }
}

// A page that fails ends the run where it is, before anything is published: the pages before it
// are dropped unpublished, the failing day's published page stays as it was (the other pages and
// the manifest name it), nothing is removed.
TEST_F(GenerateHTMLTest, ACalendarFailureStopsTheRunAndKeepsTheDaysPublishedPage) {
    HTMLBuilder builder = MakeBuilder(2, false);
    // A first, successful run publishes 3, 7 and 20 March and the manifest. The page for 20 March
    // is then overwritten by hand to show later that the failed run left it alone.
    ASSERT_TRUE(builder.RunGenerate().completed);
    const std::string manifest = ReadFile(dir / ".tidemark.manifest");
    WriteFile(dir / "19990320.htm", "published");
    state->failingDays.insert(Day(1999, 3, 7).DayNumber());
    // The second run would visit 2, 7 and 20 March, and it fails on 7 March.
    state->SetItemDays({Day(1999, 3, 2), Day(1999, 3, 7), Day(1999, 3, 20)});
    try {
        builder.RunGenerate().completed;
        FAIL() << "no error";
    } catch (const AutomationError& error) {
        // The calendar's failure surfaces as error number 6.
        EXPECT_EQ(error.Number(), 6);
    }
    // Exactly the first run's files remain: the new 2 March page, made before the failure, was
    // never published.
    EXPECT_THAT(dir.FileNames(), ElementsAre("19990303.htm", "19990307.htm", "19990320.htm", "default.htm"));
    EXPECT_EQ(Page("19990307.htm"), PageFile(FakePage(Day(1999, 3, 7))));
    EXPECT_EQ(Page("19990320.htm"), "published");
    EXPECT_EQ(ReadFile(dir / ".tidemark.manifest"), manifest);
}

TEST_F(GenerateHTMLTest, ARunRemovesTheTemporaryPagesAKilledRunLeftAndNothingElse) {
    // The run's page writer removes only the page pattern's leftover. The preview's leftover and
    // an unrelated file stay.
    for (const char* name : {".tidemark-Ab12Cd.tmp", ".tidemark-preview-Ab12Cd.tmp", "notes.txt"})
        WriteFile(dir / name, "x");
    HTMLBuilder builder = MakeBuilder(1, false);
    const RunOutcome run = builder.RunGenerate();
    ASSERT_TRUE(run.completed);
    EXPECT_THAT(dir.FileNames(),
                ElementsAre(".tidemark-preview-Ab12Cd.tmp", "19990315.htm", "default.htm", "notes.txt"));
}

TEST_F(GenerateHTMLTest, RunsWithoutAProgressBar) {
    HTMLBuilder builder = MakeBuilder(2, false);
    // A null progress bar is allowed; the run still writes three pages and the default page.
    builder.mctlProgressBar = nullptr;
    const RunOutcome run = builder.RunGenerate();
    ASSERT_TRUE(run.completed);
    EXPECT_EQ(dir.FileNames().size(), 4u);
}

TEST_F(GenerateHTMLTest, EachRunWritesDefaultFromItsOwnFirstPage) {
    HTMLBuilder builder = MakeBuilder(1, false);
    ASSERT_TRUE(builder.RunGenerate().completed);
    settings.mdtSelected = Day(1999, 3, 16);
    ASSERT_TRUE(builder.RunGenerate().completed);
    EXPECT_EQ(Page("default.htm"), PageFile(FakePage(Day(1999, 3, 16))));
    // The second run uses a new calendar, and default.htm follows that run's first page, 16 March.
    EXPECT_EQ(state->created, 2);
}

// The feed is made from the items the calendar read for the pages, never from a read of its own:
// the fake's schedule file does not even exist.
TEST_F(GenerateHTMLTest, TheFeedAndTheOutcomeFollowTheCalendarsItems) {
    // The fake calendar hands the builder these two items with hours set: 9 to 10 on 3 March and
    // 14 to 15 on 7 March.
    state->items = {{Day(1999, 3, 3, 9), Day(1999, 3, 3, 10), "Harbour tour"},
                    {Day(1999, 3, 7, 14), Day(1999, 3, 7, 15), "Regatta"}};
    // An empty callback is passed for event processing; the settings are filled in after
    // construction and the run still sees them.
    HTMLBuilder builder({FakeCalendarFactory(state), &messages, {}}, settings);
    settings.msOutputDir = dir.Path().string();
    settings.msSpreadsheetFile = dir / "no-such-schedule.csv";
    settings.mnGenerateOption = 2;
    settings.mbWriteFeed = true;
    const RunOutcome run = builder.RunGenerate();
    ASSERT_TRUE(run.completed);
    EXPECT_EQ(run.itemsLoaded, 2);
    EXPECT_EQ(run.problems, 0);
    // With no prefix, the feed's name is calendar.ics.
    EXPECT_EQ(run.feedFile, dir / "calendar.ics");
    const std::string feed = ReadFile(dir / "calendar.ics");
    EXPECT_THAT(feed, ::testing::HasSubstr("SUMMARY:Harbour tour"));
    // The start time is written as local time with no "Z", in the iCalendar basic form.
    EXPECT_THAT(feed, ::testing::HasSubstr("DTSTART:19990307T140000"));
    EXPECT_EQ(feed.rfind("BEGIN:VCALENDAR\r\n", 0), 0u);  // no byte-order mark in front of a feed
    // The builder asks the calendar for its items exactly once.
    EXPECT_EQ(state->Calls("ScheduleItems").size(), 1u);
}

}  // namespace
}  // namespace vell::test
