// FormatDate: a pattern is read left to right as pieces; the longest known piece wins.
#include <algorithm>
#include <array>
#include <utility>

#include "VellWebObjects/dates/DateNames.h"
#include "VellWebObjects/dates/DateOperations.h"

namespace vell {

namespace {
using namespace std::chrono;

void AppendNumber(std::string& out, int value, int minDigits) {
    std::array<char, 12> digits{};
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    for (int pad = count; pad < minDigits; ++pad) out += '0';
    while (count > 0) out += digits[--count];
}

enum class Piece { Year4, MonthName, MonthAbbrev, MonthOrMinute2, MonthOrMinute1, WeekdayName, Day2, Day1,
                   WeekdayNumber, Hour12, AmPm };

// Longest pieces first, so that "mmmm" is not read as "mm" twice.
constexpr std::array<std::pair<std::string_view, Piece>, 11> kPieces = {{
    {"yyyy", Piece::Year4},         {"mmmm", Piece::MonthName},      {"dddd", Piece::WeekdayName},
    {"AMPM", Piece::AmPm},          {"mmm", Piece::MonthAbbrev},     {"mm", Piece::MonthOrMinute2},
    {"dd", Piece::Day2},            {"hh", Piece::Hour12},           {"m", Piece::MonthOrMinute1},
    {"d", Piece::Day1},             {"w", Piece::WeekdayNumber},
}};

struct Fields {
    int year, month, day, weekday;  // weekday 0 = Sunday
    int hour, minute;
};

Fields FieldsOf(DATE date) {
    const DateParts parts = date.Split();
    const weekday wd{sys_days{parts.day}};
    return {static_cast<int>(parts.day.year()), static_cast<int>(static_cast<unsigned>(parts.day.month())),
            static_cast<int>(static_cast<unsigned>(parts.day.day())), static_cast<int>(wd.c_encoding()),
            parts.secondsOfDay / 3600, parts.secondsOfDay / 60 % 60};
}
}  // namespace

std::string FormatDate(DATE date, std::string_view pattern) {
    const Fields f = FieldsOf(date);
    std::string out;
    out.reserve(pattern.size() + 16);
    bool afterHour = false;  // "mm" after an hour piece (separators between) means minutes
    for (size_t i = 0; i < pattern.size();) {
        const auto* match = std::find_if(kPieces.begin(), kPieces.end(), [&](const auto& piece) {
            return pattern.substr(i, piece.first.size()) == piece.first;
        });
        if (match == kPieces.end()) {
            out += pattern[i++];  // literal
            continue;
        }
        i += match->first.size();
        const bool wasAfterHour = std::exchange(afterHour, match->second == Piece::Hour12);
        switch (match->second) {
            case Piece::Year4: AppendNumber(out, f.year, 4); break;
            case Piece::MonthName: out += names::kMonths[f.month - 1]; break;
            case Piece::MonthAbbrev: out += names::kMonths[f.month - 1].substr(0, 3); break;
            case Piece::MonthOrMinute2: AppendNumber(out, wasAfterHour ? f.minute : f.month, 2); break;
            case Piece::MonthOrMinute1: AppendNumber(out, wasAfterHour ? f.minute : f.month, 1); break;
            case Piece::WeekdayName: out += names::kWeekdays[f.weekday]; break;
            case Piece::Day2: AppendNumber(out, f.day, 2); break;
            case Piece::Day1: AppendNumber(out, f.day, 1); break;
            case Piece::WeekdayNumber: AppendNumber(out, f.weekday + 1, 1); break;
            case Piece::Hour12: AppendNumber(out, f.hour % 12 == 0 ? 12 : f.hour % 12, 2); break;  // 0 and 12 read 12
            case Piece::AmPm: out += f.hour < 12 ? "AM" : "PM"; break;
        }
    }
    return out;
}

}  // namespace vell
