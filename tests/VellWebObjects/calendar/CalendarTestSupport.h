// Helpers shared by the calendar tests: a generation type as its DATE and table labels as test names.
#pragma once

#include <cctype>
#include <ostream>
#include <string>

#include "VellWebObjects/dates/Date.h"
#include "tests/support/Day.h"
#include "tests/support/RecordingMessages.h"

namespace vell::test {

inline DATE Serial(double value) { return DATE{value}; }

/// A table row's label as a test name piece: blanks and punctuation become '_'.
inline void PrintLabel(const std::string& label, std::ostream* os) {
    for (const char c : label) *os << (std::isalnum(static_cast<unsigned char>(c)) ? c : '_');
}

}  // namespace vell::test
