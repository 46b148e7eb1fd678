// ScheduleFormat: how a schedule file is written. Its default is how schedule files have always
// been read: month-first dates, commas, no header line.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "VellWebObjects/dates/DateOrder.h"

namespace vell {

/// The numbers are those of the component interface's FieldSeparator property.
enum class FieldSeparator { Comma = 0, Semicolon = 1, Tab = 2, Detect = 3 };

/// Detect was stored as "detect" before the command line's word became the only one.
inline constexpr std::array<WordRow<FieldSeparator>, 4> kFieldSeparatorWords{{
    {FieldSeparator::Comma, "comma", "Comma"},
    {FieldSeparator::Semicolon, "semicolon", "Semicolon"},
    {FieldSeparator::Tab, "tab", "Tab"},
    {FieldSeparator::Detect, "auto", "Detect from the first line", "detect"},
}};
constexpr const auto& VocabularyOf(FieldSeparator) noexcept { return kFieldSeparatorWords; }

static_assert(static_cast<int>(FieldSeparator::Comma) == 0 && static_cast<int>(FieldSeparator::Semicolon) == 1 &&
              static_cast<int>(FieldSeparator::Tab) == 2 && static_cast<int>(FieldSeparator::Detect) == 3);

struct ScheduleFormat {
    DateOrder dateOrder = DateOrder::MonthFirst;
    FieldSeparator separator = FieldSeparator::Comma;
    bool headerLine = false;  // the first line names the columns and is skipped
    std::string sheet{};      // the worksheet a workbook is read from; the first when empty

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

/// The separator whose character this is (comma, semicolon or tab); nothing for any other character.
constexpr std::optional<FieldSeparator> SeparatorOfChar(char c) noexcept {
    for (const auto& row : kFieldSeparatorWords)
        if (row.value != FieldSeparator::Detect && SeparatorChar(row.value) == c) return row.value;
    return std::nullopt;
}

/// The separator a first line uses: the most frequent of comma, semicolon and tab outside quotes;
/// comma on a tie or when there is none.
FieldSeparator DetectSeparator(std::string_view firstLine) noexcept;

}  // namespace vell
