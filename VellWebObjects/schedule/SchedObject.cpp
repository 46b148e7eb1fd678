#include "VellWebObjects/schedule/SchedObject.h"

namespace vell {

void SchedObject::SetDateStart(DATE value) {
    dateStart_ = value;
    if (owner_) ++owner_->value;  // the item may now belong to another day
}

bool SchedObject::IsDateOn(DATE dtCompare) const noexcept {
    // Same answer as comparing the two "yyyymmdd" texts, without building them.
    return dtCompare.DayNumber() == dateStart_.DayNumber();
}

}  // namespace vell
