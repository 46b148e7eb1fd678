// The bytes are a workbook package (.xlsx or .ods). Whatever they hold, reading ends in a table
// or an error, within the limits, with rows in order and no NUL byte in a cell.
#include <string_view>

#include "FuzzTargets.h"
#include "VellWebObjects/schedule/sheets/SheetFile.h"
#include "errors/AutomationError.h"

namespace tidemark::fuzz {

void SheetPackage(const uint8_t* data, size_t size) {
    vell::SheetRequest request;
    request.limits.rows = 100;
    request.limits.cellBytes = 4096;
    request.limits.sheetBytes = request.limits.stringsBytes = request.limits.partBytes = 1 << 20;
    request.limits.strings = 1000;
    try {
        const vell::SheetTable table =
            vell::ReadSheetPackage(std::string_view(reinterpret_cast<const char*>(data), size), request);
        Check(table.rows.size() <= request.limits.rows, "no more rows than the limit");
        uint64_t previous = 0;
        for (const vell::SheetRow& row : table.rows) {
            Check(row.number > previous, "rows in order");
            previous = row.number;
            for (const std::string& cell : row.cells) {
                Check(cell.size() <= request.limits.cellBytes, "no cell past the limit");
                Check(cell.find('\0') == std::string::npos, "no NUL byte in a cell");
            }
        }
    } catch (const vell::AutomationError&) {
        // refused: damaged, too large or no spreadsheet
    }
}

}  // namespace tidemark::fuzz
