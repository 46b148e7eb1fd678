// SheetErrors: how a workbook that cannot be read is refused, as automation errors.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "errors/AutomationError.h"

namespace vell::sheeterr {

/// 321 "Invalid file format", with what was wrong: damaged, encrypted, not a spreadsheet, too large.
inline AutomationError InvalidFormat(const std::string& detail) {
    return {errnum::InvalidFileFormat, "Invalid file format: " + detail};
}

/// 9 "Subscript out of range": the workbook has no worksheet of that name. The names it has
/// follow, so that a mistyped or renamed sheet is put right without opening the workbook.
inline AutomationError NoSuchSheet(const std::string& name, const std::vector<std::string>& present) {
    std::string text = "Subscript out of range: no worksheet named \"" + name + "\"";
    for (size_t index = 0; index < present.size(); ++index)
        text += (index == 0 ? " (the workbook has \"" : ", \"") + present[index] + "\"";
    if (!present.empty()) text += ")";
    return {errnum::SubscriptOutOfRange, text};
}

}  // namespace vell::sheeterr
