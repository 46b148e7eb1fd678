/*
 * Converts a GUID to and from its dashed hexadecimal text. GuidFromString strips braces, checks
 * the four dash positions and reads each field at a fixed offset through ReadHex, failing on the
 * first non-hex digit.
 */
#include "platform/Guid.h"

#include <cstdio>

namespace vell::platform {

namespace {

int HexValue(char c) noexcept {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads `digits` hexadecimal digits at text[pos]; false on any other character.
bool ReadHex(std::string_view text, size_t pos, int digits, uint64_t& value) noexcept {
    value = 0;
    for (int i = 0; i < digits; ++i) {
        // No bounds check here: callers pass offsets already checked against the 36-character
        // length.
        int v = HexValue(text[pos + i]);
        if (v < 0) return false;
        value = value * 16 + static_cast<uint64_t>(v);
    }
    return true;
}

}  // namespace

std::string GuidToString(const GUID& g) {
    // 38 characters, braces included, plus the NUL.
    char text[39];
    std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                  static_cast<unsigned>(g.Data1), g.Data2, g.Data3, g.Data4[0], g.Data4[1], g.Data4[2], g.Data4[3],
                  g.Data4[4], g.Data4[5], g.Data4[6], g.Data4[7]);
    return text;
}

std::optional<GUID> GuidFromString(std::string_view text) noexcept {
    // Braces are stripped only as a pair on a 38-character text; a single brace fails the length
    // check below.
    if (text.size() == 38 && text.front() == '{' && text.back() == '}') text = text.substr(1, 36);
    if (text.size() != 36 || text[8] != '-' || text[13] != '-' || text[18] != '-' || text[23] != '-')
        return std::nullopt;
    GUID g{};
    uint64_t v = 0;
    if (!ReadHex(text, 0, 8, v)) return std::nullopt;
    g.Data1 = static_cast<uint32_t>(v);
    if (!ReadHex(text, 9, 4, v)) return std::nullopt;
    g.Data2 = static_cast<uint16_t>(v);
    if (!ReadHex(text, 14, 4, v)) return std::nullopt;
    g.Data3 = static_cast<uint16_t>(v);
    // The last eight bytes: two before the fourth dash, six after it.
    const size_t bytePos[8] = {19, 21, 24, 26, 28, 30, 32, 34};
    // Offsets 19 and 21 cover the fourth group's four digits, 24 to 34 the final twelve, two
    // digits per byte.
    for (int i = 0; i < 8; ++i) {
        if (!ReadHex(text, bytePos[i], 2, v)) return std::nullopt;
        g.Data4[i] = static_cast<uint8_t>(v);
    }
    return g;
}

}  // namespace vell::platform
