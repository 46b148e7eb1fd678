// The one way tests write a date: year, month, day, and optionally a time of day.
#pragma once

#include <chrono>

#include "VellWebObjects/dates/Date.h"

namespace vell::test {

/// The DATE of a civil day at hour:minute:second.
inline DATE Day(int year, unsigned month, unsigned day, int hour = 0, int minute = 0, int second = 0) {
    return DATE::FromCivil(std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day},
                           hour * 3600 + minute * 60 + second);
}

}  // namespace vell::test
