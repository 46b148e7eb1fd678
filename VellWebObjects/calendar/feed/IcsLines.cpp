#include "VellWebObjects/calendar/feed/IcsLines.h"

#include <algorithm>

namespace vell {
namespace {

constexpr size_t kMaxLineOctets = 75;  // without the CR LF

bool IsLeftOut(unsigned char byte) { return (byte < 0x20 && byte != '\t') || byte == 0x7F; }

/// A character a TEXT value holds as it is.
bool IsPlainText(unsigned char byte) {
    return !IsLeftOut(byte) && byte != '\\' && byte != ';' && byte != ',' && byte != '\r' && byte != '\n';
}

/// Folds the line that starts at out[lineStart] (not yet ended) and ends it with CR LF. A fold
/// never splits a UTF-8 character: it steps back over continuation bytes.
void EndLine(std::string& out, size_t lineStart) {
    if (out.size() - lineStart > kMaxLineOctets) {
        std::string line = out.substr(lineStart);
        out.resize(lineStart);
        size_t at = 0;
        size_t room = kMaxLineOctets;
        while (line.size() - at > room) {
            size_t cut = at + room;
            while (cut > at + 1 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
            out.append(line, at, cut - at);
            out.append("\r\n ");
            at = cut;
            room = kMaxLineOctets - 1;  // a continuation line starts with the space
        }
        out.append(line, at, std::string::npos);
    }
    out.append("\r\n");
}

}  // namespace

void IcsDateTime::Digits(int value, int width) {
    for (int place = width - 1; place >= 0; --place, value /= 10)
        text_[size_ + place] = static_cast<char>('0' + value % 10);
    size_ += width;
}

IcsDateTime IcsDateTime::Date(int year, int month, int day) {
    IcsDateTime value;
    value.Digits(year, 4);
    value.Digits(month, 2);
    value.Digits(day, 2);
    return value;
}

IcsDateTime IcsDateTime::Time(int year, int month, int day, int secondsOfDay, bool utc) {
    IcsDateTime value = Date(year, month, day);
    value.text_[value.size_++] = 'T';
    value.Digits(secondsOfDay / 3600, 2);
    value.Digits(secondsOfDay / 60 % 60, 2);
    value.Digits(secondsOfDay % 60, 2);
    if (utc) value.text_[value.size_++] = 'Z';
    return value;
}

void AppendIcsLine(std::string& out, std::string_view nameAndParameters, std::string_view value) {
    const size_t lineStart = out.size();
    out.append(nameAndParameters);
    out.push_back(':');
    const size_t valueStart = out.size();
    out.append(value);
    // A control character is rare: the value is copied whole and any taken out after.
    const auto leftOut = std::remove_if(out.begin() + static_cast<std::ptrdiff_t>(valueStart), out.end(),
                                        [](char c) { return IsLeftOut(static_cast<unsigned char>(c)); });
    out.erase(leftOut, out.end());
    EndLine(out, lineStart);
}

void AppendIcsTextLine(std::string& out, std::string_view name, std::string_view text) {
    const size_t lineStart = out.size();
    out.append(name);
    out.push_back(':');
    for (size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (IsPlainText(static_cast<unsigned char>(c))) {  // the common case: a run copied whole
            size_t end = at + 1;
            while (end < text.size() && IsPlainText(static_cast<unsigned char>(text[end]))) ++end;
            out.append(text, at, end - at);
            at = end - 1;
            continue;
        }
        switch (c) {
        case '\\': out.append("\\\\"); break;
        case ';': out.append("\\;"); break;
        case ',': out.append("\\,"); break;
        case '\r':
            if (at + 1 < text.size() && text[at + 1] == '\n') ++at;
            [[fallthrough]];
        case '\n': out.append("\\n"); break;
        default:
            if (!IsLeftOut(static_cast<unsigned char>(c))) out.push_back(c);
        }
    }
    EndLine(out, lineStart);
}

}  // namespace vell
