// WebAddress: the one rule for a site's public address, which every page links and the feed gives
// to every event: an http or https address of a host, without spaces, quotes, angle brackets,
// backslashes or control characters. Header-only, so the calendar (where the value is stored) and
// the builder (which says why in its own words) share it.
#pragma once

#include <algorithm>
#include <string_view>

namespace vell {

/// Whether url is such an address; the empty text is none.
inline bool IsWebAddress(std::string_view url) {
    const auto startsWith = [url](std::string_view scheme) {
        return url.size() > scheme.size() && std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) {
                   return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b);
               });
    };
    if (!startsWith("https://") && !startsWith("http://")) return false;
    const size_t host = url.find("//") + 2;
    if (host >= url.size() || url[host] == '/') return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= ' ' || byte == 0x7F || c == '"' || c == '<' || c == '>' || c == '\\';
    });
}

/// What is said of an address that is not one.
inline constexpr std::string_view kNotAWebAddress = "not a web address starting with https:// or http://";

}  // namespace vell
