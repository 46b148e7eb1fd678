#include "VellWebObjects/schedule/RecordSource.h"

namespace vell {

bool FieldRecords::Next(Record& record) {
    for (std::string& field : record) {
        auto next = fields_.NextField();
        if (!next) return false;
        field = std::move(*next);
    }
    return true;
}

}  // namespace vell
