// XlsxReader: one worksheet of an Office Open XML workbook (.xlsx).
#pragma once

#include "VellWebObjects/schedule/sheets/SheetTable.h"
#include "VellWebObjects/schedule/sheets/ZipArchive.h"

namespace vell {

/// True when the archive is an Office Open XML workbook.
bool IsXlsxPackage(const ZipArchive& archive);

/// The requested worksheet's rows. Throws AutomationError: 9 when there is no such sheet,
/// 321 when the workbook is damaged or too large, 6 for a cell past the limit.
SheetTable ReadXlsx(const ZipArchive& archive, const SheetRequest& request);

}  // namespace vell
