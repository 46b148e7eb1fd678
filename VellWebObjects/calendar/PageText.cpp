#include "VellWebObjects/calendar/PageText.h"

#include <algorithm>

namespace vell {
namespace {
constexpr std::string_view kSpace = " &nbsp;";
}  // namespace

void AppendPiece(std::string& out, Spaces piece) {
    // Whole runs of spaces at a time: an item cell pads its text with up to sixty of them.
    constexpr int kRun = 64;
    static const std::string run = [] {
        std::string text;
        for (int i = 0; i < kRun; ++i) text += kSpace;
        return text;
    }();
    for (int left = piece.count; left > 0; left -= kRun)
        out.append(run, 0, kSpace.size() * static_cast<size_t>(std::min(left, kRun)));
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
