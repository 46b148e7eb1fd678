// XlsLibraryReader: one worksheet of a legacy Excel workbook (.xls, BIFF in an OLE compound file)
// read by FreeXL in this process. FreeXL is not safe on damaged files: only the contained child
// of ReadXls calls this.
#pragma once

#include <string>

#include "VellWebObjects/schedule/sheets/SheetTable.h"

namespace vell {

/// The requested worksheet's rows. Throws AutomationError: 321 for a damaged or encrypted
/// workbook, 9 when there is no such sheet, 6 for a cell past the limit.
SheetTable ReadXlsWithLibrary(const std::string& path, const SheetRequest& request);

}  // namespace vell
