#include "VellWebObjects/calendar/PageText.h"

namespace vell {

std::string GetSpacesHTML(int16_t n) {
    constexpr std::string_view kSpace = " &nbsp;";
    std::string out;
    if (n < 1) return out;
    out.reserve(kSpace.size() * static_cast<size_t>(n));
    for (int16_t i = 1; i <= n; ++i) {
        out += kSpace;
        if (i == n) break;  // keeps the counter inside 16 bits when n is 32,767
    }
    return out;
}

int64_t CountCharacters(std::string_view utf8) {
    int64_t count = 0;
    for (const char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

int32_t MonthKey(DATE date) {
    const auto day = date.Split().day;
    return static_cast<int32_t>(day.year()) * 100 + static_cast<int32_t>(static_cast<unsigned>(day.month()));
}

}  // namespace vell
