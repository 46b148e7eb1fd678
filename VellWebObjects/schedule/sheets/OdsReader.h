// OdsReader: one table of an OpenDocument spreadsheet (.ods).
#pragma once

#include "VellWebObjects/schedule/sheets/SheetTable.h"
#include "VellWebObjects/schedule/sheets/ZipArchive.h"

namespace vell {

/// True when the archive's mimetype names an OpenDocument spreadsheet.
bool IsOdsPackage(const ZipArchive& archive);

/// The requested table's rows. Repeated rows and cells are counted, not spelled out, so a sheet
/// ending in a million empty rows costs nothing. Throws AutomationError as ReadXlsx.
SheetTable ReadOds(const ZipArchive& archive, const SheetRequest& request);

}  // namespace vell
