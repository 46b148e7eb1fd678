// Helpers shared by the calendar tests: dates by civil fields and a message sink.
#pragma once

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "VellWebObjects/dates/Date.h"
#include "VellWebObjects/schedule/MessageBoxService.h"

namespace vell::testing {

/// y-m-d at hh:mm.
inline DATE Day(int y, unsigned m, unsigned d, int hh = 0, int mm = 0) {
    using namespace std::chrono;
    return DATE::FromCivil(year{y} / month{m} / day{d}, hh * 3600 + mm * 60);
}

inline DATE Serial(double value) { return DATE{value}; }

/// A table row's label as a test name piece: blanks and punctuation become '_'.
inline void PrintLabel(const std::string& label, std::ostream* os) {
    for (const char c : label) *os << (std::isalnum(static_cast<unsigned char>(c)) ? c : '_');
}

class RecordedMessages : public MessageBoxService {
public:
    void ShowMessage(const std::string& text, const std::string& caption) override {
        shown.push_back(caption + ": " + text);
    }
    std::vector<std::string> shown;
};

}  // namespace vell::testing
