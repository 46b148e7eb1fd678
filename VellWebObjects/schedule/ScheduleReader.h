// LoadSpreadsheet: reads a schedule file (a CSV text, or an .xlsx, .ods or .xls workbook) into a
// collection, reporting problems in message boxes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "VellWebObjects/dates/Date.h"
#include "VellWebObjects/schedule/ByteSource.h"
#include "VellWebObjects/schedule/LoadProblem.h"
#include "VellWebObjects/schedule/MessageBoxService.h"
#include "VellWebObjects/schedule/SchedObjectColl.h"
#include "VellWebObjects/schedule/ScheduleFormat.h"

namespace vell {

inline constexpr const char* kLibraryCaption = "VellWebObjects";

/// Appends the file's records to items; firstDate and lastDate are set from the first valid record on.
/// Every problem is shown through messages (caption "VellWebObjects") and ends the load; nothing throws.
/// The problem that ended the load, if one did, is also returned as a value.
/// Only a regular file is read; the load stops at the record after kMostRecords or at a field past
/// kMaxFieldBytes (ScheduleLimits.h).
/// A record whose four fields are all empty (",,,", an empty row of a sheet) is skipped as a blank line is.
/// format says how the file is written; its default reads as schedule files have always been read.
/// A workbook is told by its first bytes, whatever its name; the worksheet format.sheet (the first when
/// empty) is read, a row (columns A to D) being a record, and a file that is damaged, encrypted or no
/// spreadsheet is refused.
std::optional<LoadProblem> LoadSpreadsheet(const std::string& fileName, SchedObjectColl& items, DATE& firstDate,
                                           DATE& lastDate, MessageBoxService& messages,
                                           const ScheduleFormat& format = {});

/// The same load of a schedule text from any byte source; fileName only names it in the messages.
std::optional<LoadProblem> LoadScheduleFrom(ByteSource& source, const std::string& fileName, SchedObjectColl& items,
                                            DATE& firstDate, DATE& lastDate, MessageBoxService& messages,
                                            const ScheduleFormat& format = {});

/// The same load from bytes in memory.
std::optional<LoadProblem> LoadScheduleBytes(std::string_view bytes, const std::string& fileName,
                                             SchedObjectColl& items, DATE& firstDate, DATE& lastDate,
                                             MessageBoxService& messages, const ScheduleFormat& format = {});

/// The first line of text decides the separator when format asks to detect it; the size of text
/// looked at for that.
inline constexpr size_t kSeparatorDetectionBytes = 64 * 1024;
/// The separator character the fields of text are split at, detecting it from the first line when asked.
class TextStream;
char ChooseSeparator(TextStream& text, FieldSeparator separator);

}  // namespace vell
