// ParseDateTime: a date in one of three forms, then an optional time of day; nothing else.
#include <algorithm>
#include <cctype>

#include "VellWebObjects/dates/DateNames.h"
#include "VellWebObjects/dates/DateOperations.h"

namespace vell {

namespace {
using namespace std::chrono;

// Only spaces and tabs count, so a line break left in the text makes ParseDateTime fail rather
// than being trimmed.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// std::tolower takes an unsigned char value; a byte above 127 held in a signed char would
// otherwise be negative.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

/// A cursor over the text; every reader either consumes what it matched or fails.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ == text_.size(); }

    /// Between minDigits and maxDigits decimal digits; count receives how many were read.
    std::optional<int> Number(int minDigits, int maxDigits, int* count = nullptr) {
        // Stops after maxDigits even when more digits follow: with a maximum of 2, "123" yields 12
        // and leaves 3, so the next separator check fails.
        int value = 0, read = 0;
        while (read < maxDigits && pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
            value = value * 10 + (text_[pos_++] - '0');
            ++read;
        }
        if (count) *count = read;
        if (read < minDigits) return std::nullopt;
        return value;
    }

    bool Char(char c) {
        if (pos_ < text_.size() && text_[pos_] == c) return ++pos_, true;
        return false;
    }

    /// One or more blanks.
    bool Blanks() {
        // True only when at least one blank was skipped, which ParseDateTime uses to require a gap
        // between the date and the time.
        const size_t start = pos_;
        while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
        return pos_ > start;
    }

    std::string_view Letters() {
        const size_t start = pos_;
        while (pos_ < text_.size() && std::isalpha(static_cast<unsigned char>(text_[pos_]))) ++pos_;
        return text_.substr(start, pos_ - start);
    }

private:
    std::string_view text_;
    size_t pos_ = 0;
};

std::optional<year_month_day> MakeDay(int y, int m, int d) {
    // Years outside 100 to 9999 are refused, so a four-digit year such as 0099 fails; two-digit
    // years arrive here already widened.
    if (y < 100 || y > 9999 || m < 1 || m > 12 || d < 1) return std::nullopt;
    const year_month_day day{year{y}, month{static_cast<unsigned>(m)}, std::chrono::day{static_cast<unsigned>(d)}};
    if (!day.ok()) return std::nullopt;  // 2/30, 2/29 of a common year
    return day;
}

int FullYear(int y, int digits) {
    if (digits == 2) return y + (y < 30 ? 2000 : 1900);  // 00-29 is 2000-2029, 30-99 is 1930-1999
    return y;
}

// Three numbers joined by one separator; the year has two or four digits.
std::optional<year_month_day> NumericDate(Scanner& in, DateOrder order, char separator) {
    int digits = 0;
    // Only year first reads up to four digits at the start, and then it must have exactly four:
    // "99/3/15" fails.
    const int firstMax = order == DateOrder::YearFirst ? 4 : 2;
    const auto first = in.Number(1, firstMax, &digits);
    if (!first || !in.Char(separator)) return std::nullopt;
    if (order == DateOrder::YearFirst) {
        if (digits != 4) return std::nullopt;
        const auto m = in.Number(1, 2);
        if (!m || !in.Char(separator)) return std::nullopt;
        const auto d = in.Number(1, 2);
        if (!d) return std::nullopt;
        return MakeDay(*first, *m, *d);
    }
    const auto second = in.Number(1, 2);
    if (!second || !in.Char(separator)) return std::nullopt;
    auto y = in.Number(2, 4, &digits);
    // Three-digit years are refused. "3/15/99" reads 3, 15 and a two-digit 99, giving 1999 and
    // MakeDay(1999, 3, 15); day first swaps the first two numbers.
    if (!y || digits == 3) return std::nullopt;
    const int year = FullYear(*y, digits);
    return order == DateOrder::DayFirst ? MakeDay(year, *second, *first) : MakeDay(year, *first, *second);
}

// yyyy-mm-dd, as spreadsheets write cells formatted that way.
std::optional<year_month_day> IsoDate(Scanner& in) {
    // Exact widths are required: "1999-3-15" fails here.
    const auto y = in.Number(4, 4);
    if (!y || !in.Char('-')) return std::nullopt;
    const auto m = in.Number(2, 2);
    if (!m || !in.Char('-')) return std::nullopt;
    const auto d = in.Number(2, 2);
    if (!d) return std::nullopt;
    return MakeDay(*y, *m, *d);
}

// "March 1, 1999"
std::optional<year_month_day> WordsDate(Scanner& in) {
    const std::string_view name = in.Letters();
    // Only full month names match, in any case; "Mar" fails.
    const auto found = std::find_if(names::kMonths.begin(), names::kMonths.end(),
                                    [&](std::string_view month) { return EqualsIgnoreCase(name, month); });
    if (found == names::kMonths.end() || !in.Char(' ')) return std::nullopt;
    const auto d = in.Number(1, 2);
    if (!d || !in.Char(',') || !in.Char(' ')) return std::nullopt;
    const auto y = in.Number(4, 4);
    if (!y) return std::nullopt;
    // The index in kMonths plus one is the month number: March is 3.
    return MakeDay(*y, static_cast<int>(found - names::kMonths.begin()) + 1, *d);
}

// h:mm[:ss][ ][AM|PM], returning seconds since midnight.
std::optional<int32_t> TimeOfDay(Scanner& in) {
    const auto h = in.Number(1, 2);
    if (!h || !in.Char(':')) return std::nullopt;
    const auto mi = in.Number(2, 2);
    if (!mi) return std::nullopt;
    int s = 0;
    if (in.Char(':')) {
        const auto sec = in.Number(2, 2);
        if (!sec) return std::nullopt;
        s = *sec;
    }
    // The gap before AM or PM is optional, so "9:00am" and "9:00 am" both read.
    in.Blanks();
    const std::string_view designator = in.Letters();
    int hour = *h;
    // Without a designator the hour is on the 24-hour clock; with one it must be 1 to 12.
    if (designator.empty()) {
        if (hour > 23) return std::nullopt;
    } else {
        const bool am = EqualsIgnoreCase(designator, "AM");
        if ((!am && !EqualsIgnoreCase(designator, "PM")) || hour < 1 || hour > 12) return std::nullopt;
        hour = hour % 12 + (am ? 0 : 12);  // 12 AM is 0, 12 PM is 12
    }
    if (*mi > 59 || s > 59) return std::nullopt;
    // "2:30 PM" gives hour 14, so 14 * 3600 + 30 * 60 = 52200.
    return hour * 3600 + *mi * 60 + s;
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The date forms in the order they are tried: numbers with slashes, dotted (day first only), ISO, words.
std::optional<year_month_day> ReadDate(Scanner& in, int form, DateOrder order) {
    // Form numbers run from 0 to kDateForms - 1; form 1 yields nothing unless the order is day
    // first, and 3 or more reads words.
    switch (form) {
        case 0: return NumericDate(in, order, '/');
        case 1: return order == DateOrder::DayFirst ? NumericDate(in, order, '.') : std::nullopt;
        case 2: return IsoDate(in);
        default: return WordsDate(in);
    }
}
constexpr int kDateForms = 4;
}  // namespace

std::optional<DATE> ParseDateTime(std::string_view text, DateOrder order) {
    text = TrimBlanks(text);
    for (int form = 0; form < kDateForms; ++form) {
        // A fresh scanner for each form, since a failed reader leaves the cursor where it stopped.
        Scanner in(text);
        // "1999-03-15 09:30:00" with month first: form 0 reads "19" and then finds no slash, form
        // 1 yields nothing, and the ISO form reads it, leaving a time of 34200 seconds.
        const auto day = ReadDate(in, form, order);
        if (!day) continue;
        if (in.AtEnd()) return DATE::FromCivil(*day);
        // Once a form reads a date, anything but blanks and a time ends the parse; later forms are
        // not tried.
        if (!in.Blanks()) return std::nullopt;
        const auto seconds = TimeOfDay(in);
        // The time must end the text; trailing blanks were trimmed first.
        if (!seconds || !in.AtEnd()) return std::nullopt;
        return DATE::FromCivil(*day, *seconds);
    }
    return std::nullopt;
}

}  // namespace vell
