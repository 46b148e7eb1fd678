// XlsReader: one worksheet of a legacy Excel workbook (.xls, BIFF in an OLE compound file).
#pragma once

#include <string>

#include "VellWebObjects/schedule/sheets/SheetTable.h"

namespace vell {

/// The requested worksheet's rows. Throws AutomationError as ReadXlsx.
SheetTable ReadXls(const std::string& path, const SheetRequest& request);

}  // namespace vell
