// FormatDate: a pattern is read left to right as pieces; the longest known piece wins.
#include <array>
#include <optional>
#include <utility>

#include "VellWebObjects/dates/DateNames.h"
#include "VellWebObjects/dates/DateOperations.h"

namespace vell {

namespace {
using namespace std::chrono;

// Digits are written backwards into a small buffer and added in one piece: pages format dates
// tens of thousands of times a run.
void AppendNumber(std::string& out, int value, int minDigits) {
    std::array<char, 16> digits{};
    auto first = digits.end();
    do {
        *--first = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    while (digits.end() - first < minDigits && first != digits.begin()) *--first = '0';
    out.append(first, digits.end());
}

enum class Piece {
    Year4,
    MonthName,
    MonthAbbrev,
    MonthOrMinute2,
    MonthOrMinute1,
    WeekdayName,
    Day2,
    Day1,
    WeekdayNumber,
    Hour12,
    AmPm
};

struct PieceMatch {
    Piece piece;
    size_t length;
};

// The piece at the start of text, longest first so that "mmmm" is not read as "mm" twice;
// dispatching on the first letter keeps this cheap, as pages format dates thousands of times.
std::optional<PieceMatch> PieceAt(std::string_view text) {
    const auto starts = [&](std::string_view piece) { return text.substr(0, piece.size()) == piece; };
    switch (text.front()) {
        case 'y':
            if (starts("yyyy")) return PieceMatch{Piece::Year4, 4};
            break;
        case 'm':
            if (starts("mmmm")) return PieceMatch{Piece::MonthName, 4};
            if (starts("mmm")) return PieceMatch{Piece::MonthAbbrev, 3};
            if (starts("mm")) return PieceMatch{Piece::MonthOrMinute2, 2};
            return PieceMatch{Piece::MonthOrMinute1, 1};
        case 'd':
            if (starts("dddd")) return PieceMatch{Piece::WeekdayName, 4};
            if (starts("dd")) return PieceMatch{Piece::Day2, 2};
            return PieceMatch{Piece::Day1, 1};
        case 'w': return PieceMatch{Piece::WeekdayNumber, 1};
        case 'h':
            if (starts("hh")) return PieceMatch{Piece::Hour12, 2};
            break;
        case 'A':
            if (starts("AMPM")) return PieceMatch{Piece::AmPm, 4};
            break;
        default: break;
    }
    return std::nullopt;
}

struct Fields {
    int year, month, day, weekday;  // weekday 0 = Sunday
    int hour, minute;
};

Fields FieldsOf(DATE date) {
    const DateParts parts = date.Split();
    const weekday wd{sys_days{parts.day}};
    return {static_cast<int>(parts.day.year()),
            static_cast<int>(static_cast<unsigned>(parts.day.month())),
            static_cast<int>(static_cast<unsigned>(parts.day.day())),
            static_cast<int>(wd.c_encoding()),
            parts.secondsOfDay / 3600,
            parts.secondsOfDay / 60 % 60};
}
}  // namespace

std::string FormatDate(DATE date, std::string_view pattern) {
    std::string out;
    AppendDate(out, date, pattern);
    return out;
}

void AppendDate(std::string& out, DATE date, std::string_view pattern) {
    const Fields f = FieldsOf(date);
    bool afterHour = false;  // "mm" after an hour piece (separators between) means minutes
    for (size_t i = 0; i < pattern.size();) {
        const std::optional<PieceMatch> match = PieceAt(pattern.substr(i));
        if (!match) {
            out += pattern[i++];  // literal
            continue;
        }
        i += match->length;
        const bool wasAfterHour = std::exchange(afterHour, match->piece == Piece::Hour12);
        switch (match->piece) {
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
}

}  // namespace vell
