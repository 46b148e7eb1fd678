/*
 * Reads one worksheet of a zip package. The workbook part supplies the worksheet list, and the
 * requested sheet is chosen before the styles and shared strings are parsed, so a missing sheet
 * fails without reading them. Those two tables and the workbook's 1904 flag then go with the
 * sheet's part to ReadXlsxSheet, which fills the table. IsXlsxPackage only checks that the content
 * types part and the workbook part are present.
 */
#include "VellWebObjects/schedule/sheets/XlsxReader.h"

#include <algorithm>

#include "VellWebObjects/schedule/sheets/SheetErrors.h"
#include "VellWebObjects/schedule/sheets/XlsxSharedStrings.h"
#include "VellWebObjects/schedule/sheets/XlsxSheet.h"
#include "VellWebObjects/schedule/sheets/XlsxStyles.h"
#include "VellWebObjects/schedule/sheets/XlsxWorkbook.h"

namespace vell {

bool IsXlsxPackage(const ZipArchive& archive) {
    return archive.Has("[Content_Types].xml") && archive.Has(kXlsxWorkbookPart);
}

SheetTable ReadXlsx(const ZipArchive& archive, const SheetRequest& request) {
    const XlsxWorkbook workbook = ReadXlsxWorkbook(archive, request.limits);
    // The first match in workbook order wins; an empty name matches the first worksheet.
    const auto sheet = std::find_if(workbook.worksheets.begin(), workbook.worksheets.end(), [&](const auto& entry) {
        return request.sheetName.empty() || entry.name == request.sheetName;
    });
    if (sheet == workbook.worksheets.end()) {
        if (request.sheetName.empty()) throw sheeterr::InvalidFormat("the workbook has no worksheet");
        // All worksheet names go into the error, so the message can list the choices.
        std::vector<std::string> names;
        for (const auto& entry : workbook.worksheets) names.push_back(entry.name);
        throw sheeterr::NoSuchSheet(request.sheetName, names);
    }
    const std::vector<NumberForm> styles = ReadXlsxStyles(archive, request.limits);
    const std::vector<std::string> strings = ReadXlsxSharedStrings(archive, request.limits);
    SheetTable table{sheet->name, {}};
    ReadXlsxSheet(archive, sheet->part, {strings, styles, workbook.dates1904}, request.limits, table);
    return table;
}

}  // namespace vell
