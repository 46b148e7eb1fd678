// XlsReader: one worksheet of a legacy Excel workbook (.xls), read by FreeXL in a child process
// that may crash, run out of its memory or time, or try what reading needs not, without harm to
// the program that asked: the command line, the desktop program or a component client.
#pragma once

#include <string>

#include "VellWebObjects/schedule/sheets/SheetTable.h"

namespace vell {

/// The requested worksheet's rows. Throws FileOpenError when the file is not a readable regular
/// file, and AutomationError as ReadXlsx: 321 when the workbook is damaged or encrypted, and
/// 321 "Invalid file format: the legacy workbook could not be read (...)" when the child failed.
SheetTable ReadXls(const std::string& path, const SheetRequest& request);

/// The same for a regular file already open (it is not closed).
SheetTable ReadXlsDescriptor(int fd, const SheetRequest& request);

}  // namespace vell
