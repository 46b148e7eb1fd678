// HtmlText: schedule texts and file names made safe for html5 pages.
#pragma once

#include <string>
#include <string_view>

namespace vell {

/// The text with &, <, >, " and ' as character references; good in content and quoted attributes.
void AppendEscaped(std::string& out, std::string_view text);

/// A description as page text: escaped, each line break (CR LF, LF or CR) as <br>, and every
/// http:// or https:// address as a link to itself. Closing punctuation after an address stays text.
void AppendDescription(std::string& out, std::string_view text);

/// A file name as a relative URL: unreserved characters and '/' as they are, every other byte as %XX.
void AppendUrlPath(std::string& out, std::string_view name);

}  // namespace vell
