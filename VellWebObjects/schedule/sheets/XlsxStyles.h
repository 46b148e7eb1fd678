// XlsxStyles: what each cell style of an Office Open XML workbook shows of a number: the number
// itself, a date, a time of day, or both.
#pragma once

#include <string_view>
#include <vector>

#include "VellWebObjects/schedule/sheets/CellText.h"
#include "VellWebObjects/schedule/sheets/SheetTable.h"
#include "VellWebObjects/schedule/sheets/ZipArchive.h"

namespace vell {

/// The form of a number format code such as "yyyy-mm-dd" or "h:mm AM/PM" (its first section).
NumberForm FormOfFormatCode(std::string_view code);
/// The form of a built-in number format, by its number.
NumberForm FormOfBuiltInFormat(int id);

/// The form of each cell style, by its index; empty when the workbook has no styles part.
std::vector<NumberForm> ReadXlsxStyles(const ZipArchive& archive, const SheetLimits& limits);

}  // namespace vell
