// PageFiles: how a page's text becomes a file's bytes.
#pragma once

#include <string_view>

namespace vell {

/// Every page file and the preview file starts with it: the pages declare no encoding, and
/// without it browsers read UTF-8 text from a server that names no character set as Windows-1252.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace vell
