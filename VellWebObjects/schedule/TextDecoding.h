// TextDecoding: turns the bytes of a spreadsheet export into UTF-8 text with "\n" line ends.
#pragma once

#include <string>
#include <string_view>

namespace vell {

/// True when bytes are well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool IsValidUtf8(std::string_view bytes) noexcept;

/// Windows-1252 to UTF-8; the five bytes that code page leaves undefined map to U+0081 etc.
std::string Windows1252ToUtf8(std::string_view bytes);

/// Drops a leading UTF-8 byte-order mark, reads the rest as Windows-1252 when it is not valid
/// UTF-8, and turns CR LF and lone CR into LF.
std::string DecodeScheduleText(std::string_view bytes);

}  // namespace vell
