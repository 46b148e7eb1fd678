// The page format options of generate, watch and preview: what they set, the usage errors for
// values they refuse, and html5 sites written by the real program.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../builder/BuilderFakes.h"
#include "TidemarkProcess.h"
#include "VellTidemarkBuilder/cli/RunRequest.h"
#include "VellWebObjects/calendar/SettingsTable.h"

namespace vell::test {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// Joins by plain string concatenation, so name must be relative: Fixture("march-1999.csv") gives
// "<TIDEMARK_FIXTURES>/builder/march-1999.csv".
std::string Fixture(const std::string& name) { return std::string(TIDEMARK_FIXTURES) + "/builder/" + name; }

// Parses in-process, without starting the program: "tidemark" is put first as argv[0] so the
// parser sees the arguments the way a real main would, and exitCode is handed on for the parser to
// fill.
std::optional<cli::RunRequest> Parse(std::vector<std::string> args, int& exitCode) {
    args.insert(args.begin(), "tidemark");
    std::vector<char*> argv;
    // The pointers point into the strings of args, which is taken by value and not resized after
    // this loop, so they stay valid for the whole ParseCommandLine call.
    for (std::string& arg : args) argv.push_back(arg.data());
    return cli::ParseCommandLine(static_cast<int>(argv.size()), argv.data(), exitCode,
                                 CoreBuilderServices().createCalendar);
}

// Every case is tried on each of the three page-writing commands, so one option table must give
// the same PageFormatSettings whatever command comes first.
TEST(PageFormatOptionsTest, OptionsFillThePageFormatOfEveryCommandThatWritesPages) {
    const std::vector<std::vector<std::string>> commands = {{"generate", "s.csv", "--output", "out"},
                                                            {"watch", "s.csv", "--output", "out"},
                                                            {"preview", "--file", "p.htm"}};
    // --stylesheet refuses a path that does not exist (see the usage-error test below), so the
    // case needs a real file; its content does not matter here.
    const std::string css = Fixture("march-1999.csv");  // any file that exists
    // The expected settings are positional: format, locale, week start, title, stylesheet, then
    // upcoming. The cases show that "HTML5" is accepted in capitals, "monday" is stored as 2, a
    // number such as "7" is stored as given, and "locale" is stored as 0.
    const struct {
        std::vector<std::string> options;
        PageFormatSettings expected;
    } cases[] = {
        {{}, PageFormatSettings{}},  // the defaults: classic pages, as before
        {{"--format", "HTML5", "--locale", "de-DE", "--week-start", "monday", "--title", "T"},
         {PageFormat::Html5, "de-DE", 2, "T", ""}},
        {{"--format", "classic", "--week-start", "7", "--stylesheet", css}, {PageFormat::Classic, "", 7, "", css}},
        {{"--format", "html5", "--week-start", "locale"}, {PageFormat::Html5, "", 0, "", ""}},
        {{"--format", "html5", "--upcoming", "366"}, {PageFormat::Html5, "", 0, "", "", 366}},
    };
    for (const auto& command : commands) {
        for (const auto& c : cases) {
            // A fresh copy of the bare command for each case, so options never build up from one
            // case to the next.
            std::vector<std::string> args = command;
            args.insert(args.end(), c.options.begin(), c.options.end());
            SCOPED_TRACE(::testing::PrintToString(args));
            int exitCode = -1;
            const std::optional<cli::RunRequest> request = Parse(args, exitCode);
            // ASSERT ends the whole test, so request is never dereferenced when parsing failed.
            ASSERT_TRUE(request);
            EXPECT_EQ(request->settings.pageFormat, c.expected);
        }
    }
}

// Runs the real program, so the exit code, stderr and stdout that a user sees are what gets
// checked.
TEST(PageFormatOptionsTest, RefusedValuesAreUsageErrorsThatWriteNothing) {
    // out is the output folder, the preview target's folder and the place of the missing
    // stylesheet alike. The final empty check therefore shows that no refused run wrote anything
    // at all.
    ScratchDir out;
    // Some messages are only prefixes, such as "Check 8 value in {", so the test does not depend
    // on how the list of allowed values is printed.
    const struct {
        std::vector<std::string> options;
        std::string message;
    } cases[] = {
        {{"--format", "xhtml"}, "--format: Check xhtml value in {classic->0,html5->1}"},
        {{"--week-start", "someday"}, "--week-start: Check someday value in {"},
        {{"--week-start", "8"}, "--week-start: Check 8 value in {"},
        {{"--locale", "!!"}, "--locale: not a language tag: !!"},
        {{"--upcoming", "0"}, "--upcoming: Value 0 not in range 1 to 366"},
        {{"--upcoming", "367"}, "--upcoming: Value 367 not in range 1 to 366"},
        {{"--locale", ""}, "--locale: not a language tag: "},
        {{"--locale", "english"}, "--locale: unknown language: english"},
        {{"--locale", "qq-QQ"}, "--locale: unknown language: qq-QQ"},
        {{"--locale", "de-QQ"}, "--locale: unknown region: de-QQ"},
        {{"--stylesheet", out / "missing.css"}, "--stylesheet: File does not exist: " + out / "missing.css"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Each refused value is tried both after generate, with a real schedule, and after
        // preview.
        for (const bool preview : {false, true}) {
            std::vector<std::string> args = preview ? std::vector<std::string>{"preview", "--file", out / "p.htm"}
                                                    : std::vector<std::string>{"generate", Fixture("march-1999.csv"),
                                                                               "--output", out.Path().string()};
            args.insert(args.end(), c.options.begin(), c.options.end());
            const ProcessResult result = RunTidemark(args);
            // 2 is the usage-error code, unlike the 3 for schedule problems and the 1 for failed
            // runs in the publish tests.
            EXPECT_EQ(result.exitCode, 2);
            EXPECT_THAT(result.err, AllOf(HasSubstr(c.message), HasSubstr("Run with --help for more information.")));
            EXPECT_EQ(result.out, "");
        }
    }
    EXPECT_THAT(out.FileNames(), IsEmpty());
}

TEST(PageFormatOptionsTest, HelpAndSynopsisNameTheOptions) {
    for (const char* command : {"generate", "watch", "preview"}) {
        const ProcessResult help = RunTidemark({command, "--help"});
        EXPECT_EQ(help.exitCode, 0);
        for (const char* option : {"--format", "classic|html5", "--locale", "--week-start", "--title", "--upcoming",
                                   "--stylesheet"})
            EXPECT_THAT(help.out, HasSubstr(option)) << command;
    }
    // The calendar's settings offered by their table rows, with the rows' help.
    for (const SettingRow& row : kCalendarSettings) {
        // Rows with an empty option have no command-line option, so there is nothing to look for
        // in the help.
        if (row.option.empty()) continue;
        for (const char* command : {"generate", "watch", "preview"}) {
            EXPECT_THAT(RunTidemark({command, "--help"}).out,
                        AllOf(HasSubstr("--" + std::string(row.option)), HasSubstr(std::string(row.help))))
                << command;
        }
    }
    // check writes no pages, so its help must not offer the page format options.
    EXPECT_THAT(RunTidemark({"check", "--help"}).out, Not(HasSubstr("--format")));
    EXPECT_THAT(RunTidemark({"--help"}).out,
                HasSubstr("Page format (generate, watch, preview): [--format classic|html5]"));
}

TEST(PageFormatOptionsTest, Html5SiteInTheChosenLanguageWithItsStyleSheet) {
    ScratchDir out;
    // "--prefix club" is put in front of the generated file names. "--quiet" still lets the style
    // sheet and start page lines reach stdout, as the next two checks require.
    const ProcessResult result =
        RunTidemark({"generate", Fixture("march-1999.csv"), "--output", out.Path().string(), "--prefix", "club",
                     "--format", "html5", "--locale", "de-DE", "--week-start", "monday", "--title", "T", "--quiet"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_THAT(result.out, HasSubstr("style sheet: " + out / "clubtidemark.css" + "\n"));
    EXPECT_THAT(result.out, HasSubstr("start page: " + out / "clubindex.html" + "\n"));
    // default.htm is the only listed file without the prefix. The three dated pages come from the
    // fixture's items.
    EXPECT_THAT(out.FileNames(), ElementsAre("club19990303.htm", "club19990307.htm", "club19990320.htm",
                                             "clubindex.html", "clubtidemark.css", "default.htm"));
    // "März" shows that the month names follow --locale, not only the lang attribute.
    EXPECT_THAT(ReadFile(out / "club19990307.htm"),
                AllOf(HasSubstr("<html lang=\"de-DE\">"), HasSubstr("März"), HasSubstr("href=\"clubtidemark.css\"")));
    EXPECT_THAT(ReadFile(out / "clubtidemark.css"), HasSubstr("@media print"));
}

// The feed's own name reaches the feed the real program writes, over the site title.
TEST(PageFormatOptionsTest, TheFeedNameNamesTheFeed) {
    ScratchDir out;
    const ProcessResult result = RunTidemark({"generate", Fixture("march-1999.csv"), "--output", out.Path().string(),
                                              "--ics", "--title", "Harbour Club", "--feed-name", "Harbour, Club Events",
                                              "--quiet"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // The feed text escapes the comma as "\," and ends lines with CRLF. The second matcher proves
    // that --title does not take the name's place when --feed-name is given.
    EXPECT_THAT(ReadFile(out / "calendar.ics"), AllOf(HasSubstr("\r\nX-WR-CALNAME:Harbour\\, Club Events\r\n"),
                                                     Not(HasSubstr("X-WR-CALNAME:Harbour Club\r\n"))));
}

// A language ICU knows without the format's words: the pages are written in it with English words,
// and the run says so once; a language with its words gets no such line.
TEST(PageFormatOptionsTest, ALanguageWithoutTheFormatsWordsIsNamedOnce) {
    // Both languages are written right to left. Only fa-IR lacks the format's words, so only it
    // gets the stderr note.
    for (const auto& [locale, note] :
         {std::pair<std::string, std::string>{"fa-IR", "tidemark: the html5 format has no words in Persian (fa-IR): "
                                                        "its pages use English words\n"},
          std::pair<std::string, std::string>{"he-IL", ""}}) {
        ScratchDir out;
        const ProcessResult result = RunTidemark({"generate", Fixture("march-1999.csv"), "--output", out.Path().string(),
                                                  "--format", "html5", "--locale", locale, "--quiet"});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        // An exact match, so the note appears once and nothing else reaches stderr; for he-IL,
        // stderr must be empty.
        EXPECT_EQ(result.err, note);
        EXPECT_THAT(ReadFile(out / "19990307.htm"), HasSubstr("<html lang=\"" + locale + "\" dir=\"rtl\">"));
    }
}

TEST(PageFormatOptionsTest, TheUsersStyleSheetIsCopiedForTheSiteAndThePreview) {
    ScratchDir out;
    // The CRLF ending lets the byte comparison show that the sheet is copied as-is, not rewritten.
    const std::string own = "body { color: rebeccapurple; }\r\n";
    WriteFile(out / "own.css", own);
    const ProcessResult site = RunTidemark({"generate", Fixture("march-1999.csv"), "--output", out / "site", "--format",
                                            "html5", "--stylesheet", out / "own.css", "--quiet"});
    ASSERT_EQ(site.exitCode, 0) << site.err;
    EXPECT_EQ(ReadFile(out / "site/tidemark.css"), own);
    // The preview puts its sheet next to the --file path, so the folder p is made beforehand.
    std::filesystem::create_directory(out / "p");
    const ProcessResult preview =
        RunTidemark({"preview", Fixture("march-1999.csv"), "--file", out / "p/preview.htm", "--date", "3/7/1999",
                     "--format", "html5", "--stylesheet", out / "own.css"});
    ASSERT_EQ(preview.exitCode, 0) << preview.err;
    EXPECT_EQ(ReadFile(out / "p/tidemark.css"), own);
    // The page links the sheet by its bare name, which resolves because the copy sits beside the
    // page.
    EXPECT_THAT(ReadFile(out / "p/preview.htm"), HasSubstr("href=\"tidemark.css\""));
}

}  // namespace
}  // namespace vell::test
