// XlsxSharedStrings: the text table that cells of an Office Open XML workbook refer to by number.
#pragma once

#include <string>
#include <vector>

#include "VellWebObjects/schedule/sheets/SheetTable.h"
#include "VellWebObjects/schedule/sheets/ZipArchive.h"

namespace vell {

/// Each string as plain text (rich text runs joined, phonetic guides left out); empty when the
/// workbook has no shared strings. Throws AutomationError 321 past the limits.
std::vector<std::string> ReadXlsxSharedStrings(const ZipArchive& archive, const SheetLimits& limits);

}  // namespace vell
