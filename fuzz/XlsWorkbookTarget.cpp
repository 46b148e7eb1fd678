// The bytes are a legacy workbook (.xls). The library reads it in a contained child; whatever
// the bytes make the child do, the caller gets a table within the limits or an error, and goes on.
#include <sys/mman.h>
#include <unistd.h>

#include "FuzzTargets.h"
#include "VellWebObjects/schedule/sheets/XlsReader.h"
#include "errors/AutomationError.h"
#include "files/RegularFile.h"

namespace tidemark::fuzz {

void XlsWorkbook(const uint8_t* data, size_t size) {
    const vell::FileHandle file(::memfd_create("fuzzed.xls", MFD_CLOEXEC));
    Check(file.Get() >= 0, "a file in memory");
    Check(::write(file.Get(), data, size) == static_cast<ssize_t>(size), "the bytes written");
    vell::SheetRequest request;
    request.limits.rows = 100;
    request.limits.cellBytes = 4096;
    try {
        const vell::SheetTable table = vell::ReadXlsDescriptor(file.Get(), request);
        Check(table.rows.size() <= request.limits.rows, "no more rows than the limit");
        uint64_t previous = 0;
        for (const vell::SheetRow& row : table.rows) {
            Check(row.number > previous, "rows in order");
            previous = row.number;
            for (const std::string& cell : row.cells) Check(cell.size() <= request.limits.cellBytes, "no cell past the limit");
        }
    } catch (const vell::AutomationError& error) {
        Check(error.Number() == 321 || error.Number() == 9 || error.Number() == 6, "a reading error");
    }
}

}  // namespace tidemark::fuzz
