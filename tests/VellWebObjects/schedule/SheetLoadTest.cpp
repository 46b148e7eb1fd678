// Workbooks load as their text twins do: the same items, the same schedule dates, no message;
// and workbooks that cannot be read are refused with the reader's messages.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "VellWebObjects/schedule/ScheduleCheck.h"
#include "VellWebObjects/schedule/ScheduleReader.h"
#include "tests/support/RecordingMessages.h"

namespace vell::test {
namespace {

// Builds a fixture path by appending the name to the sheets folder under the directory that
// TIDEMARK_FIXTURES names, so "numbers.xlsx" becomes <fixtures>/schedule/sheets/numbers.xlsx.
std::string Sheets(const std::string& name) { return std::string(TIDEMARK_FIXTURES) + "/schedule/sheets/" + name; }

// Loads one file through LoadSpreadsheet when it is constructed and keeps what the loader
// produced, so a test can compare two loads field by field without repeating the out-parameter
// setup.
struct Loaded {
    // The format defaults to a value-initialized ScheduleFormat; tests pass one only to change the
    // separator, header line, date order or worksheet.
    explicit Loaded(const std::string& path, const ScheduleFormat& format = {}) {
        LoadSpreadsheet(path, items, first, last, messages, format);
    }

    // Flattens each item to its start serial, end serial and description, because tuples of plain
    // values compare with EXPECT_EQ and print when they differ.
    std::vector<std::tuple<double, double, std::string>> Items() const {
        std::vector<std::tuple<double, double, std::string>> out;
        for (const auto& item : items)
            out.emplace_back(item->DateStart().Serial(), item->DateEnd().Serial(), item->Description());
        return out;
    }

    SchedObjectColl items;
    // Both dates start from the same serial in every load, so two loads that leave them untouched
    // still compare equal.
    DATE first{45000.0};
    DATE last{45000.0};
    // Gathers every message the loader reports; Texts() gives them back as strings in order.
    RecordingMessages messages;
};

// Pairs a workbook fixture with the text file whose load it must equal.
struct Twin {
    const char* workbook;
    const char* text;
};

class SheetMatchesTextTest : public ::testing::TestWithParam<Twin> {};

TEST_P(SheetMatchesTextTest, SameItemsAndDates) {
    const Loaded sheet(Sheets(GetParam().workbook));
    const Loaded text(Sheets(GetParam().text));
    // The text load must be free of messages first, because comparing items with a reference that
    // failed to load would prove nothing.
    ASSERT_TRUE(text.messages.Texts().empty());
    // Compared with an empty vector rather than checked with empty(), so a failure prints the
    // unexpected messages.
    EXPECT_EQ(sheet.messages.Texts(), std::vector<std::string>{});
    EXPECT_EQ(sheet.Items(), text.Items());
    EXPECT_EQ(sheet.first, text.first);
    EXPECT_EQ(sheet.last, text.last);
}

// Most workbooks share records.csv as their twin, while repeated_rows.ods and the blank_rows
// workbooks each have a twin of their own.
INSTANTIATE_TEST_SUITE_P(Fixtures, SheetMatchesTextTest,
                         ::testing::Values(Twin{"numbers.xlsx", "records.csv"}, Twin{"numbers.ods", "records.csv"},
                                           Twin{"numbers.xls", "records.csv"}, Twin{"dates1904.xlsx", "records.csv"},
                                           Twin{"dates1904.xls", "records.csv"}, Twin{"text_dates.xlsx", "records.csv"},
                                           Twin{"text_dates.ods", "records.csv"}, Twin{"text_dates.xls", "records.csv"},
                                           Twin{"strings.xlsx", "records.csv"}, Twin{"strings.ods", "records.csv"},
                                           Twin{"formulas.xlsx", "records.csv"}, Twin{"formulas.ods", "records.csv"},
                                           Twin{"empty_rows.xlsx", "records.csv"},
                                           Twin{"empty_rows.ods", "records.csv"}, Twin{"empty_rows.xls", "records.csv"},
                                           Twin{"two_sheets.xlsx", "records.csv"},
                                           Twin{"two_sheets.ods", "records.csv"}, Twin{"two_sheets.xls", "records.csv"},
                                           Twin{"repeated_rows.ods", "repeated.csv"},
                                           Twin{"blank_rows.xlsx", "blank_rows.csv"},
                                           Twin{"blank_rows.ods", "blank_rows.csv"},
                                           Twin{"blank_rows.xls", "blank_rows.csv"}),
                         [](const auto& info) {
                             // Test names cannot contain dots, so each '.' becomes '_' and
                             // "numbers.xlsx" names its case numbers_xlsx; every workbook is
                             // listed once, so the names stay unique.
                             std::string name = info.param.workbook;
                             for (char& c : name)
                                 if (c == '.') c = '_';
                             return name;
                         });

// A sheet saved as text writes its empty rows as four empty fields; they are skipped as blank lines.
TEST(SheetLoadTest, EmptyRowsOfATextExportAreSkipped) {
    // records.csv is the reference without blank rows: every export must give its items and its
    // last date.
    const Loaded without(Sheets("records.csv"));
    // blank_rows_semicolon.csv appears twice, once with its separator named and once with Detect,
    // so detection must reach the result the explicit setting gives.
    const std::pair<const char*, FieldSeparator> exports[] = {{"blank_rows.csv", FieldSeparator::Comma},
                                                              {"blank_rows_semicolon.csv", FieldSeparator::Semicolon},
                                                              {"blank_rows_tab.csv", FieldSeparator::Tab},
                                                              {"blank_rows_semicolon.csv", FieldSeparator::Detect}};
    for (const auto& [file, separator] : exports) {
        ScheduleFormat format;
        format.separator = separator;
        const Loaded text(Sheets(file), format);
        EXPECT_EQ(text.messages.Texts(), std::vector<std::string>{}) << file;
        EXPECT_EQ(text.Items(), without.Items()) << file;
        EXPECT_EQ(text.last, without.last) << file;
        // The same file also goes through CheckScheduleFile, which must report no problems and
        // count three items, so the check and the loader agree on which lines are blank.
        const CheckReport report = CheckScheduleFile(Sheets(file), format);
        EXPECT_FALSE(report.HasProblems()) << file;
        EXPECT_EQ(report.summary.items, 3) << file;
    }
    // The workbook form is checked as well, here by requiring its list of findings to be empty.
    const CheckReport sheet = CheckScheduleFile(Sheets("blank_rows.ods"), {});
    EXPECT_TRUE(sheet.findings.empty());
    EXPECT_EQ(sheet.summary.items, 3);
}

// A time of 24 hours or more, or a negative one, fails as the same text typed in a schedule text,
// where wrapping it would move the item and call the file unsorted.
TEST(SheetLoadTest, TimesOfADayOrMoreAreNotTimes) {
    // Each workbook loads one item, and the loader reports a single message for the start time in
    // row 2, while the check lists every bad field with its cell.
    for (const char* workbook : {"long_times.xlsx", "long_times.ods"}) {
        const std::string path = Sheets(workbook);
        const Loaded sheet(path);
        EXPECT_EQ(sheet.items.Count(), 1) << workbook;
        // The message quotes the date as the sheet gives it, 2024-01-15 25:00:00, in the same
        // wording a text file gets.
        EXPECT_EQ(sheet.messages.Texts(),
                  std::vector<std::string>{"Format Error in File: " + path +
                                           " 2024-01-15 25:00:00 should be in mm/dd/yy hh:mm Format.\r\n"
                                           "Error: 13 Type mismatch"})
            << workbook;
        // Findings are reduced to cell and problem pairs so the whole list compares in one
        // expectation, in order: A2 has both times bad, A3 only its end time, A4 a negative start.
        std::vector<std::pair<std::string, std::string>> found;
        for (const Finding& finding : CheckScheduleFile(path, {}).findings) found.emplace_back(finding.cell, finding.problem);
        EXPECT_EQ(found, (std::vector<std::pair<std::string, std::string>>{
                             {"Plan!A2", "the start time field \"25:00:00\" is not a time"},
                             {"Plan!A2", "the end time field \"26:00:00\" is not a time"},
                             {"Plan!A3", "the end time field \"25:30:00\" is not a time"},
                             {"Plan!A4", "the start time field \"-01:00:00\" is not a time"}}))
            << workbook;
    }
    // The same 25:00 typed in a text file and loaded from bytes under the name typed.csv must fail
    // with the same wording, the date echoed as typed, 1/15/2024.
    RecordingMessages messages;
    SchedObjectColl items;
    DATE first{0.0}, last{0.0};
    LoadScheduleBytes("1/15/2024,25:00:00,26:00,Starts at 25:00\n", "typed.csv", items, first, last, messages);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Format Error in File: typed.csv 1/15/2024 25:00:00 should be "
                                                         "in mm/dd/yy hh:mm Format.\r\nError: 13 Type mismatch"});
}

// The text sample from the directory that TIDEMARK_EXAMPLES names is loaded once, and each sample
// workbook must give its items without any message.
TEST(SheetLoadTest, TheSampleWorkbooksMatchTheSampleText) {
    const std::string examples = TIDEMARK_EXAMPLES;
    const Loaded text(examples + "/sample-schedule.csv");
    for (const char* workbook : {"/sample-schedule.xlsx", "/sample-schedule.ods"}) {
        const Loaded sheet(examples + workbook);
        EXPECT_EQ(sheet.Items(), text.Items()) << workbook;
        EXPECT_TRUE(sheet.messages.Texts().empty()) << workbook;
    }
}

TEST(SheetLoadTest, ContentDecidesNotTheName) {
    // An ODS workbook copied to a name ending in .csv must still load like records.csv, so the
    // kind of file comes from its content; overwrite_existing keeps a copy left by an earlier run
    // from failing the test.
    const std::filesystem::path copy = std::filesystem::path(testing::TempDir()) / "schedule-export.csv";
    std::filesystem::copy_file(Sheets("numbers.ods"), copy, std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(Loaded(copy.string()).Items(), Loaded(Sheets("records.csv")).Items());
}

// Pairs a fixture the reader cannot open with the error number and text that must follow "Error: "
// in the message.
struct Refusal {
    const char* workbook;
    const char* error;
};

class SheetRefusalTest : public ::testing::TestWithParam<Refusal> {};

// A refused workbook yields no items and exactly one message, the reader's error appended after
// the file path.
TEST_P(SheetRefusalTest, ShownAsAReadingFailure) {
    const std::string path = Sheets(GetParam().workbook);
    const Loaded sheet(path);
    EXPECT_EQ(sheet.items.Count(), 0);
    EXPECT_EQ(sheet.messages.Texts(), std::vector<std::string>{"Error Reading File: " + path +
                                                               " could not be opened.\r\nError: " + GetParam().error});
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, SheetRefusalTest,
    ::testing::Values(Refusal{"damaged.xlsx", "321 Invalid file format: damaged archive (Not a zip archive)"},
                      Refusal{"not_a_spreadsheet.xlsx",
                              "321 Invalid file format: a zip archive that is not a spreadsheet"}));

// With headerLine set, each workbook and records.csv read with the same setting give two items, so
// a workbook's first row is treated as a header exactly as a text file's first line is.
TEST(SheetLoadTest, HeaderLineAndDateOrderApplyToWorkbooks) {
    ScheduleFormat header;
    header.headerLine = true;
    for (const char* workbook : {"numbers.xlsx", "numbers.ods", "numbers.xls", "empty_rows.xlsx"}) {
        const Loaded sheet(Sheets(workbook), header);
        EXPECT_EQ(sheet.Items(), Loaded(Sheets("records.csv"), header).Items()) << workbook;
        EXPECT_EQ(sheet.items.Count(), 2) << workbook;
    }
    // numbers.xlsx read day first gives what records.csv gives by default, but text_dates.xlsx
    // holds 1/15/2024 as text, which read day first has month 15 and fails with the dd/mm/yy
    // wording.
    ScheduleFormat dayFirst;
    dayFirst.dateOrder = DateOrder::DayFirst;
    EXPECT_EQ(Loaded(Sheets("numbers.xlsx"), dayFirst).Items(), Loaded(Sheets("records.csv")).Items());
    const std::string typed = Sheets("text_dates.xlsx");
    EXPECT_EQ(
        Loaded(typed, dayFirst).messages.Texts(),
        std::vector<std::string>{"Format Error in File: " + typed +
                                 " 1/15/2024 9:00 should be in dd/mm/yy hh:mm Format.\r\nError: 13 Type mismatch"});
}

// later picks the second worksheet by its name; nowhere names no worksheet, and the refusal lists
// the worksheets the workbook does have, in their order.
TEST(SheetLoadTest, TheNamedWorksheetIsLoaded) {
    ScheduleFormat later, nowhere;
    later.sheet = "Later";
    nowhere.sheet = "Nowhere";
    for (const char* workbook : {"two_sheets.xlsx", "two_sheets.ods", "two_sheets.xls"}) {
        const std::string path = Sheets(workbook);
        EXPECT_EQ(Loaded(path, later).Items(), Loaded(Sheets("later.csv")).Items()) << workbook;
        EXPECT_EQ(Loaded(path, nowhere).messages.Texts(),
                  std::vector<std::string>{"Error Reading File: " + path +
                                           " could not be opened.\r\nError: 9 Subscript out of range: no worksheet "
                                           "named \"Nowhere\" (the workbook has \"Plan\", \"Later\")"});
    }
}

// The cell holds 45306 with no date format, so it is not read as a date and the error echoes the
// bare number.
TEST(SheetLoadTest, ANumberWithoutADateFormatIsNoDate) {
    const std::string path = Sheets("plain_number_date.xlsx");
    const Loaded sheet(path);
    EXPECT_EQ(
        sheet.messages.Texts(),
        std::vector<std::string>{"Format Error in File: " + path +
                                 " 45306 09:00:00 should be in mm/dd/yy hh:mm Format.\r\nError: 13 Type mismatch"});
}

}  // namespace
}  // namespace vell::test
