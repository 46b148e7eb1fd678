#include "VellWebObjects/calendar/html5/HtmlText.h"

namespace vell {
namespace {

constexpr std::string_view kSchemes[] = {"https://", "http://"};

/// Where an address starting at text[start] ends: at a blank, a control character or a character
/// that cannot stand in a URL, less the punctuation that usually closes the sentence around it.
size_t AddressEnd(std::string_view text, size_t start) {
    size_t end = start;
    while (end < text.size()) {
        const auto c = static_cast<unsigned char>(text[end]);
        if (c <= ' ' || c == '<' || c == '>' || c == '"' || c == '\'' || c == '`' || c == 0x7F) break;
        ++end;
    }
    while (end > start && std::string_view(".,;:!?)]}").find(text[end - 1]) != std::string_view::npos) --end;
    return end;
}

/// The length of the scheme an address at text[at] starts with, 0 if none.
size_t SchemeAt(std::string_view text, size_t at) {
    for (const std::string_view scheme : kSchemes) {
        if (text.size() - at < scheme.size()) continue;
        bool same = true;
        for (size_t i = 0; i < scheme.size() && same; ++i) {
            const char c = text[at + i];
            same = (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) == scheme[i];
        }
        if (same) return scheme.size();
    }
    return 0;
}

/// Escaped text with each line break as <br>.
void AppendLines(std::string& out, std::string_view text) {
    for (;;) {
        const size_t lineEnd = text.find_first_of("\r\n");
        AppendEscaped(out, text.substr(0, lineEnd));
        if (lineEnd == std::string_view::npos) return;
        const bool pair = text[lineEnd] == '\r' && lineEnd + 1 < text.size() && text[lineEnd + 1] == '\n';
        out.append("<br>\n");
        text.remove_prefix(lineEnd + (pair ? 2 : 1));
    }
}

}  // namespace

void AppendEscaped(std::string& out, std::string_view text) {
    size_t plain = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        std::string_view reference;
        switch (text[i]) {
            case '&': reference = "&amp;"; break;
            case '<': reference = "&lt;"; break;
            case '>': reference = "&gt;"; break;
            case '"': reference = "&quot;"; break;
            case '\'': reference = "&#39;"; break;
            default: continue;
        }
        out.append(text, plain, i - plain).append(reference);
        plain = i + 1;
    }
    out.append(text, plain);
}

void AppendDescription(std::string& out, std::string_view text) {
    size_t written = 0;
    for (size_t at = text.find_first_of("hH"); at < text.size(); at = text.find_first_of("hH", at + 1)) {
        const size_t scheme = SchemeAt(text, at);
        if (scheme == 0) continue;
        const size_t end = AddressEnd(text, at + scheme);
        if (end == at + scheme) continue;  // a scheme with nothing after it is only text
        const std::string_view address = text.substr(at, end - at);
        AppendLines(out, text.substr(written, at - written));
        out.append("<a href=\"");
        AppendEscaped(out, address);
        out.append("\">");
        AppendEscaped(out, address);
        out.append("</a>");
        written = end;
        at = end - 1;
    }
    AppendLines(out, text.substr(written));
}

void AppendPercentEncoded(std::string& out, std::string_view text, const UrlPlainBytes& plain) {
    constexpr char kHex[] = "0123456789ABCDEF";
    size_t plainFrom = 0;  // runs of plain characters are copied whole
    for (size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (plain[byte]) continue;
        out.append(text, plainFrom, at - plainFrom);
        const char escaped[3] = {'%', kHex[byte >> 4], kHex[byte & 0xF]};
        out.append(escaped, 3);
        plainFrom = at + 1;
    }
    out.append(text, plainFrom, text.size() - plainFrom);
}

void AppendUrlPath(std::string& out, std::string_view name) {
    static constexpr UrlPlainBytes kPathBytes = UrlPlainBytesWith("/");
    AppendPercentEncoded(out, name, kPathBytes);
}

}  // namespace vell
