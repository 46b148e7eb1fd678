// HtmlText: schedule texts and file names made safe for html5 pages.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vell {

/// The text with &, <, >, " and ' as character references; good in content and quoted attributes.
void AppendEscaped(std::string& out, std::string_view text);

/// A description as page text: escaped, each line break (CR LF, LF or CR) as <br>, and every
/// http:// or https:// address as a link to itself. Closing punctuation after an address stays text.
void AppendDescription(std::string& out, std::string_view text);

/// The bytes a percent-encoding leaves as they are: the unreserved characters (letters, digits,
/// "-._~") and those of extra.
using UrlPlainBytes = std::array<bool, 256>;
constexpr UrlPlainBytes UrlPlainBytesWith(std::string_view extra) {
    UrlPlainBytes plain{};
    for (int c = '0'; c <= '9'; ++c) plain[c] = true;
    for (int c = 'a'; c <= 'z'; ++c) plain[c] = plain[c - 'a' + 'A'] = true;
    for (const char c : std::string_view("-._~")) plain[static_cast<unsigned char>(c)] = true;
    for (const char c : extra) plain[static_cast<unsigned char>(c)] = true;
    return plain;
}

/// The text with every byte that plain does not hold as %XX.
void AppendPercentEncoded(std::string& out, std::string_view text, const UrlPlainBytes& plain);

/// A file name as a relative URL: unreserved characters and '/' as they are, every other byte as %XX.
void AppendUrlPath(std::string& out, std::string_view name);

}  // namespace vell
