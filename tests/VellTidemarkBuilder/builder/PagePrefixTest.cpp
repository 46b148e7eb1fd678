// Page file name prefixes that would put pages in another folder or break the links between them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BuilderFakes.h"
#include "VellWebObjects/calendar/PageFileName.h"
#include "VellTidemarkBuilder/builder/PagePrefix.h"
#include "errors/AutomationError.h"

namespace vell::test {
namespace {

// Dots, spaces, UTF-8 and the characters & ; = + are all accepted when they appear inside a longer
// prefix.
TEST(PagePrefixTest, PrefixesThatMakePlainNamesAreFit) {
    for (const std::string prefix : {"", "cal", "My Calendar-", "...", ".hidden_", "caf\xC3\xA9", "a&b;c=d+e"}) {
        SCOPED_TRACE(prefix);
        EXPECT_EQ(PagePrefixProblem(prefix), std::nullopt);
    }
}

TEST(PagePrefixTest, TheFirstOffendingCharacterIsNamed) {
    // Each prefix is paired with its exact message; "x?/y" names "?", the first offending
    // character, not "/". A prefix of only "." or ".." is refused as a whole, while "..." is
    // accepted.
    const struct {
        std::string prefix;
        std::string problem;
    } cases[] = {
        {"../x", "The file name prefix may not contain \"/\"."},
        {"a\\b", "The file name prefix may not contain \"\\\"."},
        {"say\"", "The file name prefix may not contain '\"'."},
        {"it's", "The file name prefix may not contain \"'\"."},
        {"#top", "The file name prefix may not contain \"#\"."},
        {"q?", "The file name prefix may not contain \"?\"."},
        {"100%", "The file name prefix may not contain \"%\"."},
        {"<b>", "The file name prefix may not contain \"<\"."},
        {"a>b", "The file name prefix may not contain \">\"."},
        {std::string("a\0b", 3), "The file name prefix may not contain a NUL character."},
        {"tab\there", "The file name prefix may not contain a control character (0x09)."},
        {"line\n", "The file name prefix may not contain a control character (0x0A)."},
        {"del\x7F", "The file name prefix may not contain a control character (0x7F)."},
        {"x?/y", "The file name prefix may not contain \"?\"."},
        {".", "The file name prefix may not be \".\"."},
        {"..", "The file name prefix may not be \"..\"."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix);
        EXPECT_EQ(PagePrefixProblem(c.prefix), c.problem);
    }
}

TEST(PagePrefixTest, ARunWithAnUnfitPrefixWritesNothingAnywhere) {
    ScratchDir parent;
    std::filesystem::create_directory(parent / "out");
    auto state = std::make_shared<FakeCalendarState>();
    state->SetItemDays({Day(1999, 3, 3)});
    RecordingMessages messages;
    RecordingProgressBar bar;
    RunSettings settings = BareRunSettings();
    // The progress bar and the message recorder show whether the run reached any visible step
    // before it failed.
    HTMLBuilder builder({FakeCalendarFactory(state), &messages, {}}, settings);
    builder.mctlProgressBar = &bar;
    settings.msOutputDir = parent / "out";
    // "../x" would place the pages in the parent folder.
    settings.msPrefix = "../x";
    try {
        // Reading completed does not matter here; the call itself must throw.
        builder.RunGenerate().completed;
        FAIL() << "no error";
    } catch (const AutomationError& error) {
        EXPECT_EQ(error.Number(), 52);
        // The description puts the message for this error number in front of the problem text from
        // PagePrefixProblem.
        EXPECT_EQ(error.Description(), "Bad file name or number: The file name prefix may not contain \"/\".");
    }
    // Nothing may appear beside "out", and "out" itself must stay empty.
    EXPECT_THAT(parent.FileNames(), ::testing::ElementsAre("out"));
    EXPECT_TRUE(std::filesystem::is_empty(parent.Path() / "out"));
    // The prefix is checked before any calendar is created, the bar moves or a message is shown.
    EXPECT_EQ(state->created, 0);
    EXPECT_TRUE(bar.history.empty());
    EXPECT_TRUE(messages.shown.empty());
}

TEST(PagePrefixTest, ThePreviewIsWrittenWhateverThePrefix) {
    // The preview's links are not followed, and its file is named by msFileName alone.
    ScratchDir dir;
    auto state = std::make_shared<FakeCalendarState>();
    RunSettings settings = BareRunSettings();
    // The null message sink is enough here, because the preview shows no messages.
    HTMLBuilder builder({FakeCalendarFactory(state), nullptr, {}}, settings);
    builder.msFileName = dir / "preview.htm";
    settings.msPrefix = "../x";
    builder.RebuildFile();
    EXPECT_THAT(dir.FileNames(), ::testing::ElementsAre("preview.htm"));
}

TEST(FeedFileNameTest, FollowsThePrefix) {
    EXPECT_EQ(FeedFileName("harbour"), "harbour.ics");
    // An empty prefix falls back to "calendar.ics".
    EXPECT_EQ(FeedFileName(""), "calendar.ics");
}

}  // namespace
}  // namespace vell::test
