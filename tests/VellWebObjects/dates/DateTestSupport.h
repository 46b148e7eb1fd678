// Shorthands for writing dates in tests.
#pragma once

#include <chrono>

#include "VellWebObjects/dates/Date.h"

namespace vell::test {

/// The DATE of a civil day and time of day.
inline DATE At(int y, unsigned m, unsigned d, int hour = 0, int minute = 0, int second = 0) {
    using namespace std::chrono;
    return DATE::FromCivil(year{y} / month{m} / day{d}, hour * 3600 + minute * 60 + second);
}

}  // namespace vell::test
