// tidemark with a workbook for a schedule, as a user runs it: the same site as from the text,
// the worksheet chosen by name, and check naming cells.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "../builder/BuilderFakes.h"
#include "TidemarkProcess.h"

namespace vell::test {
namespace {

using ::testing::ElementsAre;

std::string Example(const std::string& name) { return std::string(TIDEMARK_EXAMPLES) + "/" + name; }
std::string Sheets(const std::string& name) { return std::string(TIDEMARK_FIXTURES) + "/schedule/sheets/" + name; }

TEST(SpreadsheetScheduleTest, TheSampleWorkbooksGiveTheSampleSite) {
    ScratchDir fromText;
    const ProcessResult text = RunTidemark({"generate", Example("sample-schedule.csv"), "--output", fromText.Path()});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    ASSERT_FALSE(fromText.FileNames().empty());
    for (const char* workbook : {"sample-schedule.ods", "sample-schedule.xlsx"}) {
        ScratchDir fromSheet;
        const ProcessResult sheet = RunTidemark({"generate", Example(workbook), "--output", fromSheet.Path()});
        ASSERT_EQ(sheet.exitCode, 0) << workbook << ": " << sheet.err;
        EXPECT_EQ(sheet.out.substr(0, sheet.out.find('\n')), "14 pages written, 0 unchanged") << workbook;
        ASSERT_EQ(fromSheet.FileNames(), fromText.FileNames()) << workbook;
        for (const std::string& name : fromText.FileNames())
            EXPECT_EQ(ReadFile(fromSheet / name), ReadFile(fromText / name)) << workbook << " " << name;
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
    EXPECT_THAT(text.out, ::testing::StartsWith(file + ":Plan!A1: "));
    const ProcessResult json = RunTidemark({"check", file, "--json"});
    EXPECT_THAT(json.out, ::testing::HasSubstr("{\"cell\": \"Plan!A1\", \"problem\": "));
    EXPECT_EQ(RunTidemark({"check", Sheets("records.csv")}).exitCode, 0);
    EXPECT_EQ(RunTidemark({"check", Sheets("numbers.ods")}).exitCode, 0);
}

}  // namespace
}  // namespace vell::test
