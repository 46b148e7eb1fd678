// ScheduleRecords: the records of a schedule text as the check sees them: the fields of one line
// (line breaks in quotes included), with the line each begins on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "VellWebObjects/schedule/ScheduleCheck.h"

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

}  // namespace vell
