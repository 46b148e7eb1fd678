// JsonText: a JSON string literal for a UTF-8 text, for the command's --json output.
#pragma once

#include <string>
#include <string_view>

namespace vell::cli {

/// The text in double quotes, with quotes, backslashes and control characters escaped.
std::string JsonString(std::string_view text);

}  // namespace vell::cli
