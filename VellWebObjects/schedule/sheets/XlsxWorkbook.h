// XlsxWorkbook: the worksheets of an Office Open XML workbook, in order, with their parts, and
// whether its dates count from 1904.
#pragma once

#include <string>
#include <vector>

#include "VellWebObjects/schedule/sheets/SheetTable.h"
#include "VellWebObjects/schedule/sheets/ZipArchive.h"

namespace vell {

inline constexpr const char* kXlsxWorkbookPart = "xl/workbook.xml";

struct XlsxWorksheet {
    std::string name;
    std::string part;  // e.g. "xl/worksheets/sheet1.xml"
};

struct XlsxWorkbook {
    bool dates1904 = false;
    std::vector<XlsxWorksheet> worksheets;  // chart sheets left out
};

/// Throws AutomationError 321 when the workbook or its relations cannot be read.
XlsxWorkbook ReadXlsxWorkbook(const ZipArchive& archive, const SheetLimits& limits);

}  // namespace vell
