// Workbook parts written to cost the reader more than their content: a document type with its
// entities, elements nested without end, row counts that would wrap. Each is made here from a
// fixture with one part replaced.
#include <gtest/gtest.h>
#include <zip.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "VellWebObjects/schedule/ScheduleCheck.h"
#include "VellWebObjects/schedule/sheets/SheetFile.h"
#include "errors/AutomationError.h"

namespace vell::test {
namespace {

const std::string kXlsxNamespace = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
// kOdsHead opens the content part down to a table named S. kOdsRow is one record of date, start
// time, end time and description, and kOdsTail closes what the head opened; each case puts its own
// rows between them.
const std::string kOdsHead =
    "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
    "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
    "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body><office:spreadsheet>"
    "<table:table table:name=\"S\">";
const std::string kOdsRow =
    "<table:table-row><table:table-cell><text:p>1/15/2024</text:p></table:table-cell><table:table-cell>"
    "<text:p>9:00</text:p></table:table-cell><table:table-cell><text:p>10:00</text:p></table:table-cell>"
    "<table:table-cell><text:p>Standup</text:p></table:table-cell></table:table-row>";
const std::string kOdsTail = "</table:table></office:spreadsheet></office:body></office:document-content>";

// Concatenates the given number of copies; 100000 copies of "<a>" give 300,000 bytes of elements
// that are never closed.
std::string Repeated(const std::string& text, int times) {
    std::string out;
    for (int n = 0; n < times; ++n) out += text;
    return out;
}

// A copy of a fixture workbook with one part replaced, removed when done.
class Workbook {
public:
    // The copy's name holds the process id and the fixture name, so concurrent test processes do
    // not share a file, and overwrite_existing replaces a copy left from an earlier run.
    // zip_file_add with ZIP_FL_OVERWRITE swaps the named part. The buffer source does not own
    // content, which stays alive until zip_close writes the archive inside this constructor.
    // EXPECT is used because gtest's ASSERT macros cannot be used in a constructor.
    Workbook(const std::string& fixture, const std::string& part, const std::string& content)
        : path_(std::filesystem::temp_directory_path() /
                ("tidemark_hostile_" + std::to_string(::getpid()) + "_" + fixture)) {
        std::filesystem::copy_file(std::string(TIDEMARK_FIXTURES) + "/schedule/sheets/" + fixture, path_,
                                   std::filesystem::copy_options::overwrite_existing);
        int error = 0;
        zip_t* archive = zip_open(path_.c_str(), 0, &error);
        EXPECT_NE(archive, nullptr);
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        EXPECT_GE(zip_file_add(archive, part.c_str(), source, ZIP_FL_OVERWRITE), 0);
        EXPECT_EQ(zip_close(archive), 0);
    }
    ~Workbook() { std::filesystem::remove(path_); }
    std::string Path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

// Returns the AutomationError's number and description joined by a space, or "no error" when the
// read succeeds; any other exception propagates out of the test.
std::string ErrorOf(const Workbook& workbook) {
    try {
        ReadSheetFile(workbook.Path(), FileKind::Zip, {});
    } catch (const AutomationError& error) {
        return std::to_string(error.Number()) + " " + error.Description();
    }
    return "no error";
}

// The entity holds 280 characters and the sheet names it in 1000 rows, so expanding it would make
// 280,000 characters. Every case expects error 321 naming the part, whether the declaration sits
// in a sheet, in the workbook part or in an OpenDocument content part. The deep cases open 100000
// elements and never close them.
TEST(HostileSheetTest, DeclarationsAndDeepNestingAreRefused) {
    const std::string doctype = "<!DOCTYPE d [<!ENTITY e \"" + std::string(280, 'x') + "\">]>";
    const std::string deep = Repeated("<a>", 100000);
    struct Case {
        const char* fixture;
        const char* part;
        std::string content;
        std::string error;
    };
    const Case cases[] = {
        {"numbers.xlsx", "xl/worksheets/sheet1.xml",
         doctype + "<worksheet xmlns=\"" + kXlsxNamespace + "\"><sheetData>" + Repeated("<row><c t=\"inlineStr\"><is><t>&e;</t></is></c></row>", 1000),
         "321 Invalid file format: workbook parts may not declare entities (xl/worksheets/sheet1.xml)"},
        {"numbers.xlsx", "xl/workbook.xml", doctype + "<workbook/>",
         "321 Invalid file format: workbook parts may not declare entities (xl/workbook.xml)"},
        {"numbers.ods", "content.xml", doctype + kOdsHead + kOdsRow + kOdsTail,
         "321 Invalid file format: workbook parts may not declare entities (content.xml)"},
        {"numbers.xlsx", "xl/worksheets/sheet1.xml", "<worksheet xmlns=\"" + kXlsxNamespace + "\"><sheetData>" + deep,
         "321 Invalid file format: xl/worksheets/sheet1.xml nests elements deeper than 256 levels"},
        {"numbers.ods", "content.xml", kOdsHead + "<table:table-row><table:table-cell>" + deep,
         "321 Invalid file format: content.xml nests elements deeper than 256 levels"},
    };
    // The Workbook temporary lives until the end of the full expression, so the file exists while
    // ErrorOf reads it and is removed right after.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fixture) + " " + c.part);
        EXPECT_EQ(ErrorOf(Workbook(c.fixture, c.part, c.content)), c.error);
    }
}

// 7 + 249 = 256 levels, exactly the limit, so a depth equal to the limit is accepted; rows.at(0)
// throws instead of reading from an empty result.
TEST(HostileSheetTest, NestingUpToTheLimitReads) {
    // document, body, spreadsheet, table, row, cell and paragraph: 7 levels, and 249 spans
    const std::string cell = "<table:table-cell><text:p>" + Repeated("<text:span>", 249) + "x" +
                             Repeated("</text:span>", 249) + "</text:p></table:table-cell>";
    const Workbook workbook("numbers.ods", "content.xml",
                            kOdsHead + "<table:table-row>" + cell + "</table:table-row>" + kOdsTail);
    EXPECT_EQ(ReadSheetFile(workbook.Path(), FileKind::Zip, {}).rows.at(0).cells[0], "x");
}

// An empty row repeated 2^64 - 1 times before the data: the row numbers saturate, and the data
// row, which no sheet can have, is refused rather than numbered 0.
TEST(HostileSheetTest, RepeatedRowsDoNotWrap) {
    const std::string huge = "<table:table-row table:number-rows-repeated=\"18446744073709551615\"><table:table-cell/></table:table-row>";
    const Workbook wrapping("numbers.ods", "content.xml", kOdsHead + huge + kOdsRow + kOdsTail);
    // 4294967295 is 2^32 - 1.
    EXPECT_EQ(ErrorOf(wrapping), "321 Invalid file format: a row past row 4294967295");

    // 4294967294 empty rows put the data row at 4294967295, the highest number accepted; the empty
    // rows themselves become no rows of the table.
    const std::string many = "<table:table-row table:number-rows-repeated=\"4294967294\"><table:table-cell/></table:table-row>";
    const Workbook last("numbers.ods", "content.xml", kOdsHead + many + kOdsRow + kOdsTail);
    const SheetTable table = ReadSheetFile(last.Path(), FileKind::Zip, {});
    ASSERT_EQ(table.rows.size(), 1u);
    EXPECT_EQ(table.rows[0].number, 4294967295u);
}

}  // namespace
}  // namespace vell::test
