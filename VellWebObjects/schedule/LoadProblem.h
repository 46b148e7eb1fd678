// LoadProblem: what ended a schedule's load, as a value: the reader shows the same text in its
// message box, and callers read the value instead of counting boxes.
#pragma once

#include <array>
#include <string>

#include "VellWebObjects/dates/Vocabulary.h"

namespace vell {

enum class LoadProblemKind {
    Unreadable,  // the file could not be opened
    Reading,     // reading stopped: a damaged or cut-off file, a limit passed, no spreadsheet
    Format,      // a date or time that does not read
    Order,       // a record that starts before the one above it
};

inline constexpr std::array<WordRow<LoadProblemKind>, 4> kLoadProblemKindWords{{
    {LoadProblemKind::Unreadable, "unreadable", "The file could not be opened"},
    {LoadProblemKind::Reading, "reading", "Reading the file stopped"},
    {LoadProblemKind::Format, "format", "A date or time does not read"},
    {LoadProblemKind::Order, "order", "The records are not sorted"},
}};
constexpr const auto& VocabularyOf(LoadProblemKind) noexcept { return kLoadProblemKindWords; }

struct LoadProblem {
    LoadProblemKind kind = LoadProblemKind::Reading;
    std::string place;   // the record's line ("7") or a workbook row's first cell ("Plan!A6"); empty
                         // when no record was being read
    std::string record;  // the record as read, its fields joined by the file's separator (a workbook's
                         // by commas); empty when there is none
    std::string text;    // the reader's message, as its box shows it

    bool operator==(const LoadProblem&) const = default;
};

}  // namespace vell
