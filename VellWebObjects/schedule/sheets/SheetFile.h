// SheetFile: tells a spreadsheet from a text file by its first bytes, and reads the requested
// worksheet of one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "VellWebObjects/schedule/sheets/SheetTable.h"

namespace vell {

enum class FileKind {
    Text,  // anything else: read as a schedule text
    Zip,   // a zip package: .xlsx or .ods, or no spreadsheet at all
    Ole,   // an OLE compound file: .xls (or an encrypted .xlsx)
};

/// How many first bytes tell the kind.
inline constexpr size_t kSignatureBytes = 8;

FileKind KindOfSignature(std::string_view firstBytes) noexcept;

/// The requested worksheet of a Zip or Ole file. Throws AutomationError: 321 when the file is
/// damaged, encrypted, too large or not a spreadsheet; 9 when there is no such sheet; 6 for a
/// cell past the limit.
SheetTable ReadSheetFile(const std::string& path, FileKind kind, const SheetRequest& request);

/// The same for a zip package in memory.
SheetTable ReadSheetPackage(std::string_view bytes, const SheetRequest& request);

}  // namespace vell
