/*
 * Checks and writes UTF-8 sequences for the decoding of schedule text. Utf8SequenceLength sizes
 * the sequence at a position from its lead byte and narrows the allowed range of the second byte,
 * refusing overlong forms, surrogates and code points past U+10FFFF. AppendUtf8 encodes one code
 * point.
 */
#include "VellWebObjects/schedule/Utf8.h"

namespace vell {

namespace {
bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }
}  // namespace

// i must lie inside bytes. A cut-short answer is only possible past the lead byte, so a truncated
// sequence is told apart from a malformed one.
size_t Utf8SequenceLength(std::string_view bytes, size_t i) noexcept {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80) return 1;
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // E0 80 80 would be an overlong form of U+0000, hence a second byte of at least A0; ED A0
        // 80 would be the surrogate U+D800.
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;   // no overlong forms
        if (lead == 0xF4) high = 0x8F;  // nothing past U+10FFFF
    } else {
        return 0;  // a continuation byte, an overlong two-byte lead (C0, C1), or F5 to FF
    }
    if (i + 1 == bytes.size()) return kUtf8CutShort;
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    if (second < low || second > high) return 0;
    // The third and fourth bytes only need to be continuation bytes; the range check on the second
    // byte already rules out the bad values.
    for (size_t k = 2; k < length; ++k) {
        if (i + k == bytes.size()) return kUtf8CutShort;
        if (!IsContinuation(static_cast<unsigned char>(bytes[i + k]))) return 0;
    }
    return length;
}

// The branch is chosen by the code point's size: U+20AC gives E2 82 AC, being 0xE0|2, then
// 0x80|0x02, then 0x80|0x2C.
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace vell
