// Int16: the 16-bit signed counters of the system; leaving the range raises error 6 "Overflow".
#pragma once

#include <cstdint>
#include <limits>

#include "errors/AutomationError.h"

namespace vell {

/// Narrows a count to a 16-bit signed integer, raising Overflow when it does not fit.
template <typename T>
int16_t ToInt16(T value) {
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
        throw AutomationError::Overflow();
    return static_cast<int16_t>(value);
}

/// n + 1 for a 16-bit counter, raising Overflow past 32,767.
inline int16_t Increment16(int16_t n) { return ToInt16(int32_t{n} + 1); }

}  // namespace vell
