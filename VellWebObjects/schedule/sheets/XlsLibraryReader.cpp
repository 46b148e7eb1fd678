// The BIFF reading is FreeXL's; it gives dates and times already as "yyyy-mm-dd hh:mm:ss" text,
// counted from the workbook's own date system.
#include "VellWebObjects/schedule/sheets/XlsLibraryReader.h"

#include <freexl.h>

#include <memory>

#include "VellWebObjects/schedule/sheets/CellText.h"
#include "VellWebObjects/schedule/sheets/RowCollector.h"
#include "VellWebObjects/schedule/sheets/SheetErrors.h"

namespace vell {

namespace {

// Only columns A to D are asked of the library, however wide the sheet declares itself.
constexpr unsigned short kColumnsRead = 4;

// The deleter of Workbook, which closes only a handle that is not null.
struct WorkbookCloser {
    void operator()(const void* handle) const noexcept {
        if (handle) freexl_close(handle);
    }
};
using Workbook = std::unique_ptr<const void, WorkbookCloser>;

// Maps a FreeXL code to a 321 error. Codes other than the two named ones keep their number in the
// message.
AutomationError Damaged(int code) {
    if (code == FREEXL_INSUFFICIENT_MEMORY)  // the child's memory is bounded
        return sheeterr::InvalidFormat("the legacy workbook could not be read (it needs more memory than allowed)");
    if (code == FREEXL_BIFF_WORKBOOK_NOT_FOUND)  // what an encrypted .xlsx looks like from outside
        return sheeterr::InvalidFormat("no workbook inside the file (it may be encrypted)");
    return sheeterr::InvalidFormat("damaged workbook (FreeXL error " + std::to_string(code) + ")");
}

void Check(int code) {
    if (code != FREEXL_OK) throw Damaged(code);
}

// Open fails unless the library returns FREEXL_OK, a handle that is not null and a password state
// of plain.
Workbook Open(const std::string& path) {
    const void* handle = nullptr;
    const int code = freexl_open(path.c_str(), &handle);
    Workbook workbook(handle);  // closed even when the open fails
    if (code != FREEXL_OK) throw Damaged(code);
    if (!handle) throw Damaged(FREEXL_CRAFTED_FILE);  // refused without an error code
    unsigned int password = 0;
    Check(freexl_get_info(handle, FREEXL_BIFF_PASSWORD, &password));
    if (password != FREEXL_BIFF_PLAIN) throw sheeterr::InvalidFormat("the workbook is encrypted");
    return workbook;
}

// The index of the requested worksheet, and its name.
std::pair<unsigned short, std::string> FindSheet(const void* handle, const std::string& wanted) {
    unsigned int count = 0;
    Check(freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &count));
    std::vector<std::string> names;
    for (unsigned int index = 0; index < count; ++index) {
        const char* name = nullptr;
        Check(freexl_get_worksheet_name(handle, static_cast<unsigned short>(index), &name));
        const std::string sheetName = name ? name : "";
        if (wanted.empty() || sheetName == wanted) return {static_cast<unsigned short>(index), sheetName};
        names.push_back(sheetName);
    }
    // An empty request fails here only when the workbook has no sheets at all.
    if (wanted.empty()) throw sheeterr::InvalidFormat("the workbook has no worksheet");
    throw sheeterr::NoSuchSheet(wanted, names);
}

// Integers are written by std::to_string and doubles as plain numbers. Text, date and time cells
// arrive from the library as text, a null text pointer gives "", and every other cell type reads
// as empty.
std::string CellValue(const FreeXL_CellValue& cell) {
    switch (cell.type) {
        case FREEXL_CELL_INT: return std::to_string(cell.value.int_value);
        case FREEXL_CELL_DOUBLE: return NumberText(cell.value.double_value, NumberForm::Number);
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME: return cell.value.text_value ? cell.value.text_value : "";
        default: return "";
    }
}

}  // namespace

// Reading stops at the declared row count or as soon as the collector is full. Rows are numbered
// from 1, so the library's row 0 becomes row 1, and every cell read is handed to the collector,
// empty or not.
SheetTable ReadXlsWithLibrary(const std::string& path, const SheetRequest& request) {
    const Workbook workbook = Open(path);
    const auto [index, name] = FindSheet(workbook.get(), request.sheetName);
    Check(freexl_select_active_worksheet(workbook.get(), index));
    unsigned int rows = 0;
    unsigned short columns = 0;
    Check(freexl_worksheet_dimensions(workbook.get(), &rows, &columns));
    SheetTable table{name, {}};
    RowCollector collector(table, request.limits);
    for (unsigned int row = 0; row < rows && !collector.Full(); ++row) {
        collector.StartRow(row + 1);
        for (unsigned short column = 0; column < columns && column < kColumnsRead; ++column) {
            FreeXL_CellValue cell{};
            Check(freexl_get_cell_value(workbook.get(), row, column, &cell));
            collector.SetCell(column, CellValue(cell));
        }
        collector.EndRow();
    }
    return table;
}

}  // namespace vell
