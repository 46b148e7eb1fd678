// PagePrefix: the prefix put in front of the date in every page file name is part of a file name
// in the output folder and of every link between the pages, so some characters may not be in it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vell {

/// What is wrong with a page file name prefix, as a short sentence naming the first offending
/// character, e.g. The file name prefix may not contain "/". Nothing when the prefix is fit: no
/// '/' or '\' (the pages would go to another folder), no quote, '#', '?', '%', '<' or '>' (the
/// links to the pages would not resolve), no NUL or other control character; and not "." or ".."
/// (the prefix is typed as a folder, and the files would be hidden ones: ".20240401.htm").
std::optional<std::string> PagePrefixProblem(std::string_view prefix);


}  // namespace vell
