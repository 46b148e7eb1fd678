/*
 * Decides which records count as blank, and turns a text's fields into four-field records while
 * remembering the line each record starts on; a worksheet record is named by its row's first cell.
 */
#include "VellWebObjects/schedule/RecordSource.h"

#include "VellWebObjects/schedule/ScheduleRecords.h"

#include <algorithm>
#include <utility>

namespace vell {

bool IsEmptyRecord(std::span<const std::string> fields) {
    return std::all_of(fields.begin(), fields.end(), [](const std::string& field) {
        // An empty field also has no non-blank character, so ",,," gives four blank fields and
        // counts as empty.
        return field.find_first_not_of(" \t") == std::string::npos;
    });
}

bool FieldRecords::Next(Record& record) {
    line_ = fields_.Line();
    bool first = true;
    for (std::string& field : record) {
        auto next = fields_.NextField();
        if (!next) return false;
        // Taking the first field's own line skips blank lines before the record; if the text ends
        // first, the place stays at the splitter's line.
        if (std::exchange(first, false)) line_ = fields_.FieldLine();  // blank lines before it skipped
        field = std::move(*next);
    }
    return true;
}

std::string SheetRecords::Place() const { return CellAddress(table_.name, row_); }

}  // namespace vell
