#include "VellTidemarkBuilder/builder/PagePrefix.h"

#include <cstdio>

namespace vell {
namespace {

constexpr std::string_view kRefusedPrintable = "/\\\"'#?%<>";
constexpr unsigned char kDelete = 0x7F;

bool IsControl(unsigned char c) { return c < 0x20 || c == kDelete; }

/// The character as the message shows it: in the quotes that do not clash with it.
std::string Shown(unsigned char c) {
    if (c == 0) return "a NUL character";
    if (IsControl(c)) {
        char code[8];
        std::snprintf(code, sizeof code, "0x%02X", static_cast<unsigned>(c));
        return std::string("a control character (") + code + ")";
    }
    const char quote = c == '"' ? '\'' : '"';
    return std::string{quote, static_cast<char>(c), quote};
}

}  // namespace

std::optional<std::string> PagePrefixProblem(std::string_view prefix) {
    // The names of a folder and of the one above it: meant as a place, not as part of a name.
    if (prefix == "." || prefix == "..") return "The file name prefix may not be \"" + std::string(prefix) + "\".";
    for (const char ch : prefix) {
        const auto c = static_cast<unsigned char>(ch);
        if (IsControl(c) || kRefusedPrintable.find(ch) != std::string_view::npos)
            return "The file name prefix may not contain " + Shown(c) + ".";
    }
    return std::nullopt;
}

}  // namespace vell
