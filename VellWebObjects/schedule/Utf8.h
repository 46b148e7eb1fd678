// Utf8: the shape of UTF-8 sequences, shared by the decoding of schedule files.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vell {

/// SequenceLength's answer when the bytes end inside a sequence that is well-formed so far.
inline constexpr size_t kUtf8CutShort = static_cast<size_t>(-1);

/// Length of the well-formed sequence that starts at bytes[i] (1 for ASCII), 0 when it is
/// malformed (no overlong forms, surrogates or values past U+10FFFF), or kUtf8CutShort.
size_t Utf8SequenceLength(std::string_view bytes, size_t i) noexcept;

/// Appends the code point as UTF-8.
void AppendUtf8(std::string& out, char32_t code);

}  // namespace vell
