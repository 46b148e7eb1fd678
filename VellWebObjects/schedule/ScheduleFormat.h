// ScheduleFormat: how a schedule file is written. Its default is how schedule files have always
// been read: month-first dates, commas, no header line.
#pragma once

#include <string_view>

#include "VellWebObjects/dates/DateOrder.h"

namespace vell {

enum class FieldSeparator { Comma, Semicolon, Tab, Detect };

struct ScheduleFormat {
    DateOrder dateOrder = DateOrder::MonthFirst;
    FieldSeparator separator = FieldSeparator::Comma;
    bool headerLine = false;  // the first line names the columns and is skipped

    bool operator==(const ScheduleFormat&) const = default;
};

/// The character of a separator that is not Detect.
constexpr char SeparatorChar(FieldSeparator separator) noexcept {
    switch (separator) {
        case FieldSeparator::Semicolon: return ';';
        case FieldSeparator::Tab: return '\t';
        default: return ',';
    }
}

/// The separator a first line uses: the most frequent of comma, semicolon and tab outside quotes;
/// comma on a tie or when there is none.
FieldSeparator DetectSeparator(std::string_view firstLine) noexcept;

}  // namespace vell
