// std::from_chars and std::to_chars never consult the locale; the rest reproduces what strtod
// accepts beyond them (white space, '+', the 0x prefix, out-of-range values).
#include "platform/NumberText.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace vell::platform {

namespace {

bool IsSpace(char c) noexcept { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool IsDigitIn(char c, bool hex) noexcept {
    return (c >= '0' && c <= '9') || (hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')));
}

// "0x" followed by a hexadecimal digit, or by a point and one.
bool IsHexPrefix(std::string_view text) noexcept {
    if (text.size() < 3 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X')) return false;
    return IsDigitIn(text[2], true) || (text[2] == '.' && text.size() > 3 && IsDigitIn(text[3], true));
}

// Whether a number too large or too small for a double is large: the position of its first
// significant digit plus its exponent, in digits (decimal) or bits (hexadecimal), is positive.
bool IsHuge(std::string_view number, bool hex) noexcept {
    long long magnitude = 0;
    bool seenPoint = false, seenSignificant = false;
    size_t i = 0;
    for (; i < number.size(); ++i) {
        char c = number[i];
        if (c == '.') {
            seenPoint = true;
            continue;
        }
        if (!IsDigitIn(c, hex)) break;
        if (c != '0') seenSignificant = true;
        if (!seenPoint && seenSignificant) magnitude += hex ? 4 : 1;
        if (seenPoint && !seenSignificant) magnitude -= hex ? 4 : 1;
    }
    long long exponent = 0;
    if (i + 1 < number.size()) {  // number[i] is the exponent's letter
        std::string_view rest = number.substr(i + 1);
        if (rest[0] == '+') rest.remove_prefix(1);
        constexpr long long kFar = 1LL << 40;  // beyond any text's digit count; keeps the sum in range
        auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), exponent);
        if (ec == std::errc::result_out_of_range || exponent > kFar || exponent < -kFar)
            exponent = rest[0] == '-' ? -kFar : kFar;
    }
    return magnitude + exponent > 0;
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text) noexcept {
    text = text.substr(0, text.find('\0'));  // read as a C string, as strtod always read it
    if (!text.empty() && text.find_first_not_of(" \t") == std::string_view::npos) return 0.0;  // as it always read
    size_t pos = 0;
    while (pos < text.size() && IsSpace(text[pos])) ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
    const bool hex = IsHexPrefix(text.substr(pos));
    if (hex) pos += 2;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) return std::nullopt;  // one sign only
    const char* first = text.data() + pos;
    const char* last = text.data() + text.size();
    double value = 0;
    auto [end, ec] = std::from_chars(first, last, value, hex ? std::chars_format::hex : std::chars_format::general);
    if (ec == std::errc::invalid_argument) return std::nullopt;
    if (ec == std::errc::result_out_of_range)
        value = IsHuge(std::string_view(first, end - first), hex) ? HUGE_VAL : 0.0;
    while (end != last && (*end == ' ' || *end == '\t')) ++end;
    if (end != last) return std::nullopt;
    return negative ? -value : value;
}

std::string FormatNumber(double value) {
    char text[32];  // "%.15g" needs at most 22: sign, 15 digits, point, "e-308"
    auto [end, ec] = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15);
    return std::string(text, ec == std::errc() ? end : text);
}

}  // namespace vell::platform
