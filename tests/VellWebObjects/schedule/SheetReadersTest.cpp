// The sheet readers on their own: which sheet, which rows with which numbers, and the bounds
// that keep a hostile workbook from taking memory or time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VellWebObjects/schedule/sheets/SheetFile.h"
#include "errors/AutomationError.h"

namespace vell::test {
namespace {

// Builds a fixture path by appending the name to the sheets folder under TIDEMARK_FIXTURES.
std::string Sheets(const std::string& name) { return std::string(TIDEMARK_FIXTURES) + "/schedule/sheets/" + name; }

// Only names ending in .xls map to the Ole reader; every other fixture here, .ods included, is
// read as Zip.
FileKind KindOf(const std::string& name) { return name.ends_with(".xls") ? FileKind::Ole : FileKind::Zip; }

// Picks the kind from the name, so these tests reach the readers without signature detection.
SheetTable Read(const std::string& name, const SheetRequest& request = {}) {
    return ReadSheetFile(Sheets(name), KindOf(name), request);
}

// Keeps only each row's number, so rows the reader skipped show as gaps, e.g. {1, 4, 7}.
std::vector<uint64_t> RowNumbers(const SheetTable& table) {
    std::vector<uint64_t> numbers;
    for (const SheetRow& row : table.rows) numbers.push_back(row.number);
    return numbers;
}

// The number and description of the error reading name with request throws.
std::pair<int32_t, std::string> ErrorOf(const std::string& name, const SheetRequest& request) {
    try {
        Read(name, request);
    } catch (const AutomationError& error) {
        return {error.Number(), error.Description()};
    }
    // A read that throws nothing returns {0, "no error"}, which fails the comparison and prints a
    // readable value.
    return {0, "no error"};
}

// Takes a captureless lambda that lowers one limit on a default request, leaving every other limit
// at its default.
SheetRequest Limited(void (*limit)(SheetLimits&)) {
    SheetRequest request;
    limit(request.limits);
    return request;
}

class SheetByNameTest : public ::testing::TestWithParam<const char*> {};

TEST_P(SheetByNameTest, ReadsTheNamedSheetOrRefusesAMissingOne) {
    // {"Later", {}} names the worksheet and leaves the limits at their defaults; with no name the
    // reader returns the worksheet named "Plan".
    const SheetTable later = Read(GetParam(), {"Later", {}});
    EXPECT_EQ(later.name, "Later");
    EXPECT_EQ(later.rows,
              (std::vector<SheetRow>{{1, {"2024-02-01", "11:00:00", "12:00:00", "Only on the second sheet"}}}));
    EXPECT_EQ(Read(GetParam()).name, "Plan");
    EXPECT_EQ(ErrorOf(GetParam(), {"Nowhere", {}}),
              std::make_pair(errnum::SubscriptOutOfRange,
                             std::string("Subscript out of range: no worksheet named \"Nowhere\" "
                                         "(the workbook has \"Plan\", \"Later\")")));
}

INSTANTIATE_TEST_SUITE_P(Formats, SheetByNameTest,
                         ::testing::Values("two_sheets.xlsx", "two_sheets.ods", "two_sheets.xls"));

TEST(SheetReadersTest, EmptyRowsAreSkippedAndRowsKeepTheirNumbers) {
    for (const char* name : {"empty_rows.xlsx", "empty_rows.ods", "empty_rows.xls"})
        EXPECT_EQ(RowNumbers(Read(name)), (std::vector<uint64_t>{1, 4, 7})) << name;
}

// repeated_rows.ods gives five numbered rows; with the row limit at 2, only rows 1 and 2 come
// back, and no error is raised.
TEST(SheetReadersTest, RepeatedRowsAreCountedNotSpelledOut) {
    EXPECT_EQ(RowNumbers(Read("repeated_rows.ods")), (std::vector<uint64_t>{1, 2, 3, 4, 5}));
    const SheetTable capped = Read("repeated_rows.ods", Limited([](SheetLimits& l) { l.rows = 2; }));
    EXPECT_EQ(RowNumbers(capped), (std::vector<uint64_t>{1, 2}));
}

// Each lowered bound is one an ordinary fixture exceeds: the first worksheet's XML inflates past
// 100 bytes, text_dates.xlsx holds more than 5 shared strings, and a 3-byte cell limit gives
// Overflow in every format.
TEST(SheetReadersTest, BoundsRefuseWhatWouldGrowPastThem) {
    EXPECT_EQ(
        ErrorOf("numbers.xlsx", Limited([](SheetLimits& l) { l.sheetBytes = 100; })),
        std::make_pair(321, std::string("Invalid file format: xl/worksheets/sheet1.xml inflates past 100 bytes")));
    EXPECT_EQ(ErrorOf("text_dates.xlsx", Limited([](SheetLimits& l) { l.strings = 5; })),
              std::make_pair(321, std::string("Invalid file format: more than 5 shared strings")));
    for (const char* name : {"numbers.xlsx", "numbers.ods", "numbers.xls"})
        EXPECT_EQ(ErrorOf(name, Limited([](SheetLimits& l) { l.cellBytes = 3; })).first, errnum::Overflow) << name;
}

TEST(SheetReadersTest, ADamagedPackageInMemoryIsRefused) {
    EXPECT_EQ(ErrorOf("damaged.xlsx", {}).first, 321);
    try {
        // Eleven bytes that begin like a package and go on with garbage, read from memory rather
        // than from a file, must raise 321 as well.
        ReadSheetPackage(std::string("PK\x03\x04garbage", 11), {});
        ADD_FAILURE() << "no error";
    } catch (const AutomationError& error) {
        EXPECT_EQ(error.Number(), 321);
    }
}

// The two-byte "PK" and the empty string fall back to Text, so a kind is chosen only for a
// complete signature; the first eight bytes of a date line are Text too.
TEST(SheetReadersTest, FirstBytesTellTheKind) {
    const std::vector<std::pair<std::string, FileKind>> cases = {
        {std::string("PK\x03\x04\x14\x00\x00\x00", 8), FileKind::Zip},
        {std::string("PK\x05\x06\x00\x00\x00\x00", 8), FileKind::Zip},
        {"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", FileKind::Ole},
        {"1/15/202", FileKind::Text},
        {"PK", FileKind::Text},
        {"", FileKind::Text},
    };
    for (const auto& [bytes, kind] : cases) EXPECT_EQ(KindOfSignature(bytes), kind) << bytes;
}

}  // namespace
}  // namespace vell::test
