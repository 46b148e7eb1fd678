// Numbers are turned into the same text a person would type, so that one parser reads both and a
// date in a cell can never mean something else than the same date typed as text.
#include "VellWebObjects/schedule/sheets/CellText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "VellWebObjects/dates/Date.h"

namespace vell {

namespace {

// Cells outside these serials are not written as dates.
constexpr double kFirstSerial = -657434.0;  // 1 January 100
constexpr double kLastSerial = 2958466.0;   // the day after 31 December 9999

// Plain digits as a spreadsheet shows them ("700000", not "7e+05") while they are few.
std::string ShortestNumber(double value) {
    // Without a precision, to_chars writes the shortest text that reads back to the same value:
    // 0.1 gives "0.1".
    char text[64];
    const auto format = std::fabs(value) < 1e15 ? std::chars_format::fixed : std::chars_format::general;
    const auto result = std::to_chars(text, text + sizeof text, value, format);
    return std::string(text, result.ptr);
}

std::string DayText(const DateParts& parts) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(parts.day.year()),
                  static_cast<unsigned>(parts.day.month()), static_cast<unsigned>(parts.day.day()));
    return text;
}

std::string TimeText(int32_t seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

// A time of a day or more, or a negative one, written whole ("25:00:00", "-01:30:00"): it fails as
// the same text typed into a schedule text would, where wrapping it to a time of day would move
// the item silently.
std::string ElapsedText(double days) {
    // Rounding to whole seconds: 1.0625 days gives 91800 s, which is "25:30:00", and -0.0625 gives
    // "-01:30:00".
    const double seconds = std::round(std::fabs(days) * kSecondsPerDay);
    // Values this large are written as plain digits, which keeps the seconds within a long long.
    if (seconds >= 1e15) return ShortestNumber(days);
    const auto whole = static_cast<long long>(seconds);
    char text[48];
    std::snprintf(text, sizeof text, "%s%02lld:%02lld:%02lld", days < 0 ? "-" : "", whole / 3600, whole / 60 % 60,
                  whole % 60);
    return text;
}

// Digits from text[pos], exactly count of them.
std::optional<int> Digits(std::string_view text, size_t& pos, size_t count) {
    // Exactly count digits are needed, and pos moves only on success.
    if (pos + count > text.size()) return std::nullopt;
    int value = 0;
    for (size_t i = 0; i < count; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    pos += count;
    return value;
}

bool Expect(std::string_view text, size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

// "HH:MM:SS[.fff]" as a fraction of a day.
std::optional<double> IsoTime(std::string_view text, size_t& pos) {
    const auto h = Digits(text, pos, 2);
    if (!h || !Expect(text, pos, ':')) return std::nullopt;
    const auto m = Digits(text, pos, 2);
    if (!m || !Expect(text, pos, ':')) return std::nullopt;
    const auto s = Digits(text, pos, 2);
    // An hour of 24 and a second of 60 are let through.
    if (!s || *h > 24 || *m > 59 || *s > 60) return std::nullopt;
    double seconds = *h * 3600.0 + *m * 60.0 + *s;
    if (pos < text.size() && text[pos] == '.') {
        const size_t start = pos;
        for (++pos; pos < text.size() && text[pos] >= '0' && text[pos] <= '9';) ++pos;
        // ".5" becomes "0.5" for ParseNumber; a fraction that does not parse adds nothing.
        seconds += ParseNumber("0" + std::string(text.substr(start, pos - start))).value_or(0.0);
    }
    return seconds / kSecondsPerDay;
}

}  // namespace

std::string NumberText(double value, NumberForm form) {
    // A time outside [0, 1) is written as elapsed time, so it cannot wrap to a time of day: 0.75
    // becomes "18:00:00", but 1.25 becomes "30:00:00".
    if (form == NumberForm::Time && std::isfinite(value) && (value < 0.0 || value >= 1.0)) return ElapsedText(value);
    // Non-finite values and serials outside the date range stay numbers whatever the form.
    if (form == NumberForm::Number || !std::isfinite(value) || value < kFirstSerial || value >= kLastSerial)
        return ShortestNumber(value);
    const DateParts parts = DATE(value).Split();
    switch (form) {
        case NumberForm::Date: return DayText(parts);
        case NumberForm::Time: return TimeText(parts.secondsOfDay);
        // Any other form gets both the day and the time.
        default: return DayText(parts) + " " + TimeText(parts.secondsOfDay);
    }
}

std::optional<double> ParseNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // from_chars refuses a leading '+', so it is dropped first. The whole trimmed text must be
    // read, and text that is empty after trimming gives no number.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::optional<double> ParseIsoDateTime(std::string_view text) {
    size_t pos = 0;
    const auto y = Digits(text, pos, 4);
    if (!y || !Expect(text, pos, '-')) return std::nullopt;
    const auto m = Digits(text, pos, 2);
    if (!m || !Expect(text, pos, '-')) return std::nullopt;
    const auto d = Digits(text, pos, 2);
    if (!d) return std::nullopt;
    const std::chrono::year_month_day day{std::chrono::year{*y}, std::chrono::month{static_cast<unsigned>(*m)},
                                          std::chrono::day{static_cast<unsigned>(*d)}};
    // day.ok() refuses days such as the 31st of a 30-day month; years before 100 lie outside the
    // serial range.
    if (!day.ok() || *y < 100) return std::nullopt;
    double serial = DayNumberOf(day);
    if (pos == text.size()) return serial;
    if (!Expect(text, pos, 'T')) return std::nullopt;
    const auto time = IsoTime(text, pos);
    if (!time) return std::nullopt;
    // A trailing Z is accepted and ignored; any other offset leaves text unread and fails.
    Expect(text, pos, 'Z');
    if (pos != text.size()) return std::nullopt;
    return serial + *time;
}

// "PT1H30M" gives 1/24 + 30/1440 = 0.0625 days and "-P1DT12H" gives -1.5. Only D is allowed before
// T, and only H, M and S after it, so years, months and weeks are refused.
std::optional<double> ParseIsoDuration(std::string_view text) {
    double sign = 1.0;
    if (!text.empty() && text.front() == '-') sign = -1.0, text.remove_prefix(1);
    if (text.empty() || text.front() != 'P') return std::nullopt;
    text.remove_prefix(1);
    double days = 0.0;
    bool inTime = false, any = false;
    while (!text.empty()) {
        // A second T is not a digit, so it fails below.
        if (text.front() == 'T' && !inTime) {
            inTime = true;
            text.remove_prefix(1);
            continue;
        }
        size_t length = 0;
        while (length < text.size() && ((text[length] >= '0' && text[length] <= '9') || text[length] == '.')) ++length;
        // Every amount must be followed by a unit letter; "PT5" fails.
        if (length == 0 || length == text.size()) return std::nullopt;
        const auto amount = ParseNumber(text.substr(0, length));
        if (!amount) return std::nullopt;
        const char unit = text[length];
        if (!inTime && unit == 'D')
            days += *amount;
        else if (inTime && unit == 'H')
            days += *amount / 24.0;
        else if (inTime && unit == 'M')
            days += *amount / kMinutesPerDay;
        else if (inTime && unit == 'S')
            days += *amount / kSecondsPerDay;
        else
            return std::nullopt;
        any = true;
        text.remove_prefix(length + 1);
    }
    // "P" and "PT" alone name no amount and are refused.
    if (!any) return std::nullopt;
    return sign * days;
}

}  // namespace vell
