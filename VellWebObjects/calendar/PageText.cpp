#include "VellWebObjects/calendar/PageText.h"

namespace vell {

void AppendPiece(std::string& out, Spaces piece) {
    constexpr std::string_view kSpace = " &nbsp;";
    for (int i = 0; i < piece.count; ++i) out.append(kSpace);
}

std::string GetSpacesHTML(int16_t n) {
    std::string out;
    AppendPiece(out, Spaces{n});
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
