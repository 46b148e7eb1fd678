// XlsxSheet: the rows of one Office Open XML worksheet part, read as it inflates.
#pragma once

#include <string>
#include <vector>

#include "VellWebObjects/schedule/sheets/CellText.h"
#include "VellWebObjects/schedule/sheets/SheetTable.h"
#include "VellWebObjects/schedule/sheets/ZipArchive.h"

namespace vell {

/// What the cells of a worksheet refer to elsewhere in the workbook.
struct XlsxCellContext {
    const std::vector<std::string>& sharedStrings;
    const std::vector<NumberForm>& styles;
    bool dates1904 = false;
};

/// Adds the part's rows to table. Throws AutomationError 321 when the part is damaged or too
/// large, 6 "Overflow" for a cell past the limit.
void ReadXlsxSheet(const ZipArchive& archive, const std::string& part, const XlsxCellContext& context,
                   const SheetLimits& limits, SheetTable& table);

/// The column of a cell reference, from 0 for "A1"; nothing when the reference has no letters.
std::optional<uint64_t> ColumnOfReference(std::string_view reference);

}  // namespace vell
