// SheetErrors: how a workbook that cannot be read is refused, as automation errors.
#pragma once

#include <cstdint>
#include <string>

#include "errors/AutomationError.h"

namespace vell::sheeterr {

/// 321 "Invalid file format", with what was wrong: damaged, encrypted, not a spreadsheet, too large.
inline AutomationError InvalidFormat(const std::string& detail) {
    return {errnum::InvalidFileFormat, "Invalid file format: " + detail};
}

/// 9 "Subscript out of range": the workbook has no worksheet of that name.
inline AutomationError NoSuchSheet(const std::string& name) {
    return {errnum::SubscriptOutOfRange, "Subscript out of range: no worksheet named \"" + name + "\""};
}

}  // namespace vell::sheeterr
