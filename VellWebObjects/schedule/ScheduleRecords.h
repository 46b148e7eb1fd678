// ScheduleRecords: the records of a schedule text as the check sees them: the fields of one line
// (line breaks in quotes included), with the line each begins on.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "VellWebObjects/schedule/ByteSource.h"
#include "VellWebObjects/schedule/ScheduleCheck.h"
#include "VellWebObjects/schedule/sheets/SheetTable.h"

namespace vell {

struct CheckedRecord {
    size_t line = 0;
    std::vector<std::string> fields;
    std::string text;  // the fields joined by the separator
};

struct ReadRecords {
    std::vector<CheckedRecord> records;
    char separator = ',';
    std::vector<Finding> findings;  // what stopped or disturbed the reading itself
};

/// Splits the whole text into records; an unterminated quote or a field past the limit ends
/// the reading with a finding. Throws what the text stream throws.
ReadRecords SplitRecords(std::string_view bytes, const ScheduleFormat& format);

/// The same, one record at a time: each goes to visit (with the separator) and is not kept; visit
/// returns false to stop. The result holds the separator and the findings, and no records.
ReadRecords StreamRecords(ByteSource& source, const ScheduleFormat& format,
                          const std::function<bool(const CheckedRecord&, char separator)>& visit);

/// The rows of a worksheet as records, each on the line of its row number, the first left out when
/// format has a header line.
ReadRecords SheetRowRecords(const SheetTable& table, const ScheduleFormat& format);

/// The address of a row's first cell: "Plan!A17", or "'Week 1'!A17" for a name that needs quotes.
std::string CellAddress(const std::string& sheetName, size_t row);

}  // namespace vell
