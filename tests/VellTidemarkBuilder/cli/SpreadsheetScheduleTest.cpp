// tidemark with a workbook for a schedule, as a user runs it: the same site as from the text,
// the worksheet chosen by name, and check naming cells.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../builder/BuilderFakes.h"
#include "TidemarkProcess.h"

namespace vell::test {
namespace {

using ::testing::ElementsAre;

// Paths into the examples folder and into the fixtures' schedule/sheets folder.
std::string Example(const std::string& name) { return std::string(TIDEMARK_EXAMPLES) + "/" + name; }
std::string Sheets(const std::string& name) { return std::string(TIDEMARK_FIXTURES) + "/schedule/sheets/" + name; }

TEST(SpreadsheetScheduleTest, TheSampleWorkbooksGiveTheSampleSite) {
    ScratchDir fromText;
    const ProcessResult text = RunTidemark({"generate", Example("sample-schedule.csv"), "--output", fromText.Path()});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    // A non-empty text site keeps the per-file comparisons that follow from passing on nothing.
    ASSERT_FALSE(fromText.FileNames().empty());
    for (const char* workbook : {"sample-schedule.ods", "sample-schedule.xlsx"}) {
        ScratchDir fromSheet;
        const ProcessResult sheet = RunTidemark({"generate", Example(workbook), "--output", fromSheet.Path()});
        ASSERT_EQ(sheet.exitCode, 0) << workbook << ": " << sheet.err;
        // The output folder is new, so all 14 pages count as written and none as unchanged.
        EXPECT_EQ(sheet.out.substr(0, sheet.out.find('\n')), "14 pages written, 0 unchanged") << workbook;
        // Each workbook must give the same file names and the same bytes as the text schedule.
        ASSERT_EQ(fromSheet.FileNames(), fromText.FileNames()) << workbook;
        for (const std::string& name : fromText.FileNames())
            EXPECT_EQ(ReadFile(fromSheet / name), ReadFile(fromText / name)) << workbook << " " << name;
    }
}

// One sheet with empty rows, saved as text (",,,", ";;;" or tabs) and as each workbook: the same site.
TEST(SpreadsheetScheduleTest, ASheetWithEmptyRowsGivesTheSamePagesHoweverSaved) {
    ScratchDir fromText;
    const ProcessResult text = RunTidemark({"generate", Sheets("blank_rows.csv"), "--output", fromText.Path()});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    // The empty rows give no pages: only the two dated pages and default.htm.
    EXPECT_THAT(fromText.FileNames(), ElementsAre("20240115.htm", "20240116.htm", "default.htm"));
    // Each entry is a file followed by its extra options: the text saves name their separator, and
    // the workbooks need none.
    const std::vector<std::vector<std::string>> saved = {{Sheets("blank_rows_semicolon.csv"), "--separator", "auto"},
                                                         {Sheets("blank_rows_tab.csv"), "--separator", "tab"},
                                                         {Sheets("blank_rows.xlsx")},
                                                         {Sheets("blank_rows.ods")},
                                                         {Sheets("blank_rows.xls")}};
    for (const std::vector<std::string>& file : saved) {
        ScratchDir site;
        std::vector<std::string> args{"generate", file.front(), "--output", site.Path().string()};
        // The extra options go after --output.
        args.insert(args.end(), file.begin() + 1, file.end());
        const ProcessResult run = RunTidemark(args);
        ASSERT_EQ(run.exitCode, 0) << file.front() << ": " << run.err;
        ASSERT_EQ(site.FileNames(), fromText.FileNames()) << file.front();
        for (const std::string& name : fromText.FileNames())
            EXPECT_EQ(ReadFile(site / name), ReadFile(fromText / name)) << file.front() << " " << name;
        // file[2] is the separator value ("auto" or "tab") when options were given; workbooks get
        // "comma", so check must also take a separator with a workbook and find no problem.
        EXPECT_EQ(RunTidemark({"check", file.front(), "--separator", file.size() > 1 ? file[2] : "comma"}).exitCode,
                  0)
            << file.front();
    }
}

TEST(SpreadsheetScheduleTest, SheetChoosesTheWorksheet) {
    ScratchDir out;
    const ProcessResult run =
        RunTidemark({"generate", Sheets("two_sheets.xlsx"), "--sheet", "Later", "--output", out.Path()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(out.FileNames(), ElementsAre("20240201.htm", "default.htm"));
    EXPECT_THAT(ReadFile(out / "20240201.htm"), ::testing::HasSubstr("Only on the second sheet"));
}

TEST(SpreadsheetScheduleTest, CheckNamesTheCell) {
    const std::string file = Sheets("plain_number_date.xlsx");
    const ProcessResult text = RunTidemark({"check", file});
    EXPECT_EQ(text.exitCode, 3);
    // Text output begins with the file, then the sheet and cell, so the problem points at Plan!A1.
    EXPECT_THAT(text.out, ::testing::StartsWith(file + ":Plan!A1: "));
    const ProcessResult json = RunTidemark({"check", file, "--json"});
    EXPECT_THAT(json.out, ::testing::HasSubstr("{\"cell\": \"Plan!A1\", \"problem\": "));
    // These two fixtures must check clean, so exit code 3 above comes from the bad cell and not
    // from the format.
    EXPECT_EQ(RunTidemark({"check", Sheets("records.csv")}).exitCode, 0);
    EXPECT_EQ(RunTidemark({"check", Sheets("numbers.ods")}).exitCode, 0);
}

}  // namespace
}  // namespace vell::test
