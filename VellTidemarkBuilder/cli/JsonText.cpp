/*
 * Escapes text into a JSON string literal byte by byte, leaving UTF-8 sequences as they are.
 */
#include "VellTidemarkBuilder/cli/JsonText.h"

#include <cstdio>

#include "VellTidemarkBuilder/cli/TerminalText.h"

namespace vell::cli {

std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                // A control character may span more than one byte, so i advances by its length and
                // the continue skips the ++i below.
                if (const std::optional<ControlCharacter> control = ControlCharacterAt(text, i)) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", control->code);
                    out += escaped;
                    i += control->length;
                    continue;
                }
                out += c;  // UTF-8 passes as it is
        }
        ++i;
    }
    return out + "\"";
}

}  // namespace vell::cli
