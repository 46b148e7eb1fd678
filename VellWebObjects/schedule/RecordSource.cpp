#include "VellWebObjects/schedule/RecordSource.h"

#include <algorithm>

namespace vell {

bool IsEmptyRecord(std::span<const std::string> fields) {
    return std::all_of(fields.begin(), fields.end(), [](const std::string& field) {
        return field.find_first_not_of(" \t") == std::string::npos;
    });
}

bool FieldRecords::Next(Record& record) {
    for (std::string& field : record) {
        auto next = fields_.NextField();
        if (!next) return false;
        field = std::move(*next);
    }
    return true;
}

}  // namespace vell
