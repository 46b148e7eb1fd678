// LoadSpreadsheet: reads a schedule file (a CSV text, or an .xlsx, .ods or .xls workbook) into a
// collection, reporting problems in message boxes.
#pragma once

#include <string>
#include <string_view>

#include "VellWebObjects/dates/Date.h"
#include "VellWebObjects/schedule/ByteSource.h"
#include "VellWebObjects/schedule/MessageBoxService.h"
#include "VellWebObjects/schedule/SchedObjectColl.h"

namespace vell {

inline constexpr const char* kLibraryCaption = "VellWebObjects";

/// Appends the file's records to items; firstDate and lastDate are set from the first valid record on.
/// Every problem is shown through messages (caption "VellWebObjects") and ends the load; nothing throws.
/// Only a regular file is read; the load stops at the 32,768th record or a field past kMaxFieldBytes.
/// A workbook is told by its first bytes, whatever its name; its first worksheet is read, a row
/// (columns A to D) being a record, and a file that is damaged, encrypted or no spreadsheet is refused.
void LoadSpreadsheet(const std::string& fileName, SchedObjectColl& items, DATE& firstDate, DATE& lastDate,
                     MessageBoxService& messages);

/// The same load of a schedule text from any byte source; fileName only names it in the messages.
void LoadScheduleFrom(ByteSource& source, const std::string& fileName, SchedObjectColl& items, DATE& firstDate,
                      DATE& lastDate, MessageBoxService& messages);

/// The same load from bytes in memory.
void LoadScheduleBytes(std::string_view bytes, const std::string& fileName, SchedObjectColl& items, DATE& firstDate,
                       DATE& lastDate, MessageBoxService& messages);

}  // namespace vell
