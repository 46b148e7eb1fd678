// JsonText: a JSON string literal for a UTF-8 text, for the command's --json output.
#pragma once

#include <string>
#include <string_view>

namespace vell::cli {

/// The text in double quotes, with quotes, backslashes and control characters (C0, DEL and C1)
/// escaped, so that the JSON holds no character a terminal would act on.
std::string JsonString(std::string_view text);

}  // namespace vell::cli
