// ScheduleCheck: small schedules in, every finding out with its line, in line order.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "VellWebObjects/schedule/ScheduleCheck.h"
#include "tests/support/Day.h"

namespace vell::test {
namespace {

// line is the 1-based line where the record begins, and problemPart must appear somewhere in the
// finding's problem text. note marks a finding that informs without counting toward HasProblems.
struct Expected {
    size_t line;
    std::string problemPart;  // a piece of the problem's text that names it
    bool note = false;
};

// A format of {} keeps ScheduleFormat's own defaults; findings must come in exactly this order.
struct CheckCase {
    const char* name;
    std::string text;
    ScheduleFormat format;
    std::vector<Expected> findings;
};

// The fields are, in order, the date order, the separator and whether the first line is a header.
ScheduleFormat DayFirst() { return {DateOrder::DayFirst, FieldSeparator::Comma, false}; }
ScheduleFormat Header() { return {DateOrder::MonthFirst, FieldSeparator::Comma, true}; }

const std::string kUtf16NoMark(
    "3\0/\0"
    "1\0"
    "5\0/\0"
    "9\0"
    "9\0,\0,\0,\0x\0\n\0",
    24);

// With the default choices, the check names the likely separator, header line, day-first order or
// year-first form. Two-digit years pivot: 29 reads as 2029 and 30 as 1930. DayLimit's cut is
// 1/1/2000 plus 5000 days: 4749 days reach 1/1/2013 and 251 more reach 9/9/2013. A record holding
// a quoted line break counts from its first line, and a blank start time sorts as 00:00. Rows of
// four empty fields are skipped, but ",," is not. FieldsAtTheRecordLimit has 4 + 252 = 256 fields.
const CheckCase kCases[] = {
    {"Clean", "3/15/1999,9:00,10:00,A\n3/16/1999,,,B\n", {}, {}},
    {"EmptyRowsAreSkipped", ",,,\n3/15/1999,,,A\n,,,\n , ,,\n3/16/1999,,,B\n", {}, {}},
    {"EmptyRowAfterTheHeader", "Date,Start,End,What\n,,,\n3/15/1999,,,A\n", Header(), {}},
    {"ThreeEmptyFieldsAreNoRow", "3/15/1999,,,A\n,,\n", {}, {{2, "has 3 fields"}, {2, "the date field \"\" is not a date"}}},
    {"HeaderLine", "Date,Start,End,What\n3/15/1999,,,A\n", {}, {{1, "header line"}}},
    {"HeaderSkipped", "Date,Start,End,What\n3/15/1999,,,A\n", Header(), {}},
    {"OtherSeparator", "3/15/1999;9:00;;A\n3/16/1999;;;B\n", {}, {{1, "separated by semicolon, not comma"}}},
    {"Utf16WithoutMark", kUtf16NoMark, {}, {{1, "UTF-16 text without its byte-order mark"}, {2, "has 1 fields"}}},
    {"Utf16WithMark",
     std::string("\xFF\xFE"
                 "3\0/\0"
                 "1\0"
                 "5\0/\0"
                 "9\0"
                 "9\0,\0,\0,\0x\0",
                 24),
     {},
     {{1, "UTF-16 text (little endian)", true}}},
    {"DayAboveTwelve",
     "05/03/2024,,,a\n15/04/2024,,,b\n16/04/2024,,,c\n",
     {},
     {{2, "\"15/04/2024\" has a first number above 12"}}},
    {"DayFirstOnlyInOrderDayFirst",
     "05/03/2024,,,a\n06/03/2024,,,b\n01/04/2024,,,c\n",
     {},
     {{1, "probably written day first"}}},  // read day first, they are in order: no "not sorted"
    {"DayFirstChosen", "05/03/2024,,,a\n06/03/2024,,,b\n01/04/2024,,,c\n", DayFirst(), {}},
    {"CenturyJump",
     "12/31/2029,,,a\n1/1/30,,,b\n",
     {},
     {{2, "\"1/1/30\" reads as 1930, but the record before is in 2029"}, {2, "not sorted"}}},
    {"BlankTimeSortedLast",
     "3/15/1999,9:00,,a\n3/15/1999,,,b\n",
     {},
     {{2, "before the one on line 1; a blank start time counts as 00:00"}}},
    {"BadDate", "3/15/1999,,,a\n3/32/1999,,,b\n", {}, {{2, "the date field \"3/32/1999\" is not a date"}}},
    {"BadStartTime", "3/15/1999,25:00,,a\n", {}, {{1, "the start time field \"25:00\" is not a time"}}},
    {"BadEndTime", "3/15/1999,9:00,noon,a\n", {}, {{1, "the end time field \"noon\" is not a time"}}},
    {"UnterminatedQuote",
     "3/15/1999,,,a\n3/16/1999,,,\"b\nc\n",
     {},
     {{2, "quoted field begins here and is never closed"}}},
    {"LineBreakInQuotesCounts", "3/15/1999,,,\"a\nb\"\n3/14/1999,,,c\n", {}, {{3, "before the one on line 1"}}},
    {"DayLimit", "1/1/2000,,,a\n6/1/2013,,,b\n1/1/2020,,,c\n", {}, {{3, "stops after 5000 days, before 9/9/2013"}}},
    {"DottedDayFirstFile",
     "02.04.2024,9:00,,a\n",
     {},
     {{1, "\"02.04.2024\" is a dotted date, which reads only day first"}}},
    {"DayFirstSlips",
     "3/1/1999,,,a\n15/03/1999,,,b\n3/16/1999,,,c\n20/03/1999,,,d\n3/21/1999,,,e\n",
     {},
     {{2, "\"15/03/1999\" has a first number above 12, so it is not month first"},
      {4, "\"20/03/1999\" has a first number above 12"}}},
    {"DottedSlip", "9/1/2023,,,a\n05.09.23,,,b\n9/6/2023,,,c\n", {}, {{2, "\"05.09.23\" is a dotted date"}}},
    {"GermanExport",
     "Datum;Beginn;Ende;Beschreibung\n15/03/1999;9:00;;a\n16/03/1999;;;b\n",
     {},
     {{1, "separated by semicolon, not comma"}}},
    {"GermanExportWithABadTime",
     "Datum;Beginn;Ende;Beschreibung\n15/03/1999;25:00;;a\n16/03/1999;;;b\n",
     {},
     {{1, "separated by semicolon, not comma"}, {2, "the start time field \"25:00\" is not a time"}}},
    {"YearFirstFile", "1999/03/15,,,a\n1999/3/16,,,b\n", {}, {{1, "\"1999/03/15\" is not a date"}}},
    {"EndBeforeStart", "3/15/1999,22:00,1:00,a\n", {}, {{1, "runs past midnight", true}}},
    {"EmptyDescription", "3/15/1999,,,\n", {}, {{1, "description field is empty"}}},
    {"FieldTooMany", "3/15/1999,,,a,b\n", {}, {{1, "has 5 fields"}}},
    {"FieldsAtTheRecordLimit", "3/15/1999,,,a" + std::string(252, ',') + "\n", {}, {{1, "has 256 fields"}}},
    // Reading stops at the record, as a run's load does; the record after it is not read.
    {"FieldsPastTheRecordLimit",
     "3/15/1999,,,a\n3/16/1999,,,\"b\nc\"" + std::string(1000, ',') + "\n3/14/1999,,,late\n",
     {},
     {{2, "the record has more than 256 fields"}}},
};

class ScheduleCheckTest : public ::testing::TestWithParam<CheckCase> {};

// The count must match before anything else is compared, and a mismatch prints the first problem
// found, to show what came instead. Each finding is then matched by position for its line, a piece
// of its text and its note flag, and every finding must carry a hint. HasProblems must be true
// exactly when some expected finding is not a note.
TEST_P(ScheduleCheckTest, FindsEveryProblemWithItsLine) {
    const CheckCase& c = GetParam();
    const CheckReport report = CheckScheduleBytes(c.text, c.format);
    ASSERT_EQ(report.findings.size(), c.findings.size()) << (report.findings.empty() ? "" : report.findings[0].problem);
    bool problems = false;
    for (size_t i = 0; i < c.findings.size(); ++i) {
        const Finding& found = report.findings[i];
        EXPECT_EQ(found.line, c.findings[i].line) << found.problem;
        EXPECT_NE(found.problem.find(c.findings[i].problemPart), std::string::npos) << found.problem;
        EXPECT_EQ(found.note, c.findings[i].note) << found.problem;
        EXPECT_FALSE(found.hint.empty());
        problems = problems || !c.findings[i].note;
    }
    EXPECT_EQ(report.HasProblems(), problems);
}

// Each case's name becomes its test name, so names must be unique and made only of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Schedules, ScheduleCheckTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Two items share 1/1/2000, so four items give three days with items. The one finding's text is
// the record's raw line.
TEST(ScheduleCheckSummaryTest, CountsItemsDaysAndPagesOfADefaultRun) {
    const CheckReport report =
        CheckScheduleBytes("1/1/2000,9:00,,a\n1/1/2000,10:00,,b\n6/1/2013,,,c\n1/1/2020,,,d\n", {});
    EXPECT_EQ(report.summary.items, 4);
    EXPECT_EQ(report.summary.firstDate, Day(2000, 1, 1));
    EXPECT_EQ(report.summary.lastDate, Day(2020, 1, 1));
    EXPECT_EQ(report.summary.daysWithItems, 3);
    EXPECT_EQ(report.summary.pagesOfDefaultRun, 2);  // 1/1/2020 lies past the 5000 days
    ASSERT_EQ(report.findings.size(), 1u);
    // The range starts on the first item's day past the limit, so that its run writes that page.
    EXPECT_EQ(report.findings[0].hint, "run again with --range user --from 1/1/2020 --to 1/1/2020");
    EXPECT_EQ(report.summary.pagesNow, 2);
    EXPECT_FALSE(report.summary.loadStops);
    EXPECT_EQ(report.findings[0].text, "1/1/2020,,,d");
}

// Each placeholder is replaced at every occurrence, so "S {name} {name}" gives "S semicolon
// semicolon". A date hint ends with dayFirstAfterDateHint after "; ". When several options are
// needed, their texts are joined with optionJoiner inside combination. The option names and
// captions come from the program, not from ChoiceWords.
TEST(ScheduleCheckWordsTest, HintsNameTheChoicesInTheProgramsOwnWords) {
    ChoiceWords words;
    words.dayFirst = "D";
    words.dayFirstAfterDateHint = "A";
    words.headerLine = "H";
    words.separator = "S {name} {name}";
    words.userRange = "R {from} {to}";
    words.combination = "C {options}";
    words.separatorOption = "<S {name}>";
    words.dateOrderOption = "<O {name} {caption}>";
    words.dayFirstOption = "<D {name} {caption}>";
    words.optionJoiner = "+";
    const std::pair<std::string, std::string> cases[] = {
        {"3/15/1999;9:00;;A\n", "S semicolon semicolon"},
        {"3/15/1999\t9:00\t\tA\n", "S tab tab"},
        {"Date,Start,End,What\n3/15/1999,,,A\n", "H"},
        {"05/03/2024,,,a\n15/04/2024,,,b\n", "D"},
        {"05/03/2024,,,a\n06/03/2024,,,b\n01/04/2024,,,c\n", "D"},
        {"3/32/1999,,,b\n", "write the date as 3/15/1999 (month first) or 1999-03-15; A"},
        {"1/1/2000,,,a\n1/1/2020,,,c\n", "R 1/1/2020 1/1/2020"},
        {"05/03/2024;;;a\n15/04/2024;;;b\n", "C <S semicolon>+<D day Day first (15/03/1999 or 15.03.1999)>"},
        {"1999/03/15,,,a\n", "C <O year Year first (1999/03/15)>"},
    };
    for (const auto& [text, hint] : cases) {
        const CheckReport report = CheckScheduleBytes(text, {}, words);
        ASSERT_FALSE(report.findings.empty()) << text;
        EXPECT_EQ(report.findings.front().hint, hint) << text;
    }
}

// A run of an empty schedule writes only a fallback page and ends with problems; so does the check.
TEST(ScheduleCheckSummaryTest, AnEmptyScheduleStillGetsTheFallbackPage) {
    // firstDate is empty rather than a day, and the check still counts the one fallback page.
    const CheckReport report = CheckScheduleBytes("", {});
    ASSERT_EQ(report.findings.size(), 1u);
    EXPECT_NE(report.findings[0].problem.find("the schedule has no items"), std::string::npos);
    EXPECT_TRUE(report.HasProblems());
    EXPECT_EQ(report.summary.items, 0);
    EXPECT_FALSE(report.summary.firstDate);
    EXPECT_EQ(report.summary.pagesOfDefaultRun, 1);
    EXPECT_EQ(report.summary.pagesNow, 1);
}

// What a run publishes now is what its load gives: it stops at the first problem. The summary's
// dates follow the file's date order.
TEST(ScheduleCheckSummaryTest, PagesNowAreThoseOfTheLoadAsItStops) {
    const CheckReport report = CheckScheduleBytes("3/15/1999,,,a\n3/16/1999,25:00,,b\n3/17/1999,,,c\n", {});
    EXPECT_EQ(report.summary.pagesNow, 1);
    EXPECT_TRUE(report.summary.loadStops);
    EXPECT_EQ(report.summary.pagesOfDefaultRun, 2);
    EXPECT_EQ(SummaryText(report.summary),
              "2 items, 3/15/1999 to 3/17/1999, 2 days with items, 1 page now; 2 once the problems above are fixed");

    const CheckReport dayFirst = CheckScheduleBytes("15/03/1999,,,a\n16/03/1999,,,b\n", DayFirst());
    EXPECT_EQ(SummaryText(dayFirst.summary), "2 items, 15/3/1999 to 16/3/1999, 2 days with items, 2 pages now");
}

// A file that reads only with other choices: what a run publishes now is its fallback page; once
// the options are given, the pages of the file.
TEST(ScheduleCheckSummaryTest, AFileReadWithTheWrongChoicesPublishesOnlyTheFallbackPageNow) {
    // The single finding combines the separator, day-first and header options, and the summary
    // reports the date order the check settled on.
    const CheckReport report = CheckScheduleBytes("Datum;Beginn;Ende;Text\n15/03/1999;;;a\n16/03/1999;;;b\n", {});
    ASSERT_EQ(report.findings.size(), 1u);
    EXPECT_EQ(report.findings[0].hint, "use --separator semicolon --day-first --header");
    EXPECT_EQ(report.summary.pagesNow, 1);
    EXPECT_EQ(report.summary.pagesOfDefaultRun, 2);
    EXPECT_EQ(report.summary.dateOrder, DateOrder::DayFirst);
}

// 40,000 records, the first 32,767 on one day and a bad one past the limit, checked from a file:
// the limit is reported once, the items are those a run reads, the records after it are counted and
// not checked, and the day's 32,767th item is where a classic page overflows.
TEST(ScheduleCheckFileTest, RecordsPastTheLimitAreCountedNotKept) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("tidemark_check_" + std::to_string(::getpid()) + ".csv");
    {
        std::ofstream out(path);
        for (int n = 1; n <= 40000; ++n) out << (n == 35000 ? "not a date" : "3/15/1999") << ",9:00,10:00,item\n";
    }
    const CheckReport report = CheckScheduleFile(path.string(), {});
    std::filesystem::remove(path);
    EXPECT_EQ(report.summary.items, 32767);
    ASSERT_EQ(report.findings.size(), 2u);
    EXPECT_EQ(report.findings[0].line, 32767u);
    EXPECT_NE(report.findings[0].problem.find("error 6: Overflow"), std::string::npos) << report.findings[0].problem;
    EXPECT_EQ(report.findings[1].line, 32768u);
    EXPECT_NE(report.findings[1].problem.find("at most 32,767 records"), std::string::npos);
}

// This is one item fewer on the day than in the overflow case above, and it gives no problems.
TEST(ScheduleCheckFileTest, ADayBelowTheClassicLimitIsClean) {
    std::string text;
    for (int n = 1; n <= 32766; ++n) text += "3/15/1999,9:00,10:00,item\n";
    EXPECT_FALSE(CheckScheduleBytes(text, {}).HasProblems());
}

}  // namespace
}  // namespace vell::test
