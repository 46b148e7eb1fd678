/*
 * Escapes control characters so that printed text cannot act as a terminal command.
 * ControlCharacterAt recognises the one-byte C0 controls and DEL, and the two-byte UTF-8 C1
 * controls. TerminalText walks the text, copies ordinary bytes and writes the rest as escape
 * codes. TerminalTextBuffer sends every stream write through TerminalText. It holds back a
 * trailing CR or C1 lead byte until the next write shows what follows it. TerminalSafeOutput swaps
 * the three standard streams onto such buffers and gives back the original buffers when it goes.
 */
#include "VellTidemarkBuilder/cli/TerminalText.h"

#include <cstdio>
#include <iostream>

namespace vell::cli {
namespace {

constexpr unsigned char kDelete = 0x7F;
constexpr unsigned char kC1Lead = 0xC2;  // U+0080 to U+00BF in UTF-8: C2 80 to C2 BF

void AppendCode(std::string& out, const char* form, unsigned code) {
    char text[8];
    std::snprintf(text, sizeof text, form, code);
    out += text;
}

}  // namespace

std::optional<ControlCharacter> ControlCharacterAt(std::string_view text, size_t at) {
    const auto c = static_cast<unsigned char>(text[at]);
    if (c < 0x20 || c == kDelete) return ControlCharacter{c, 1};
    // A C2 byte at the very end is passed through as text, because no second byte can make it a
    // control.
    if (c != kC1Lead || at + 1 >= text.size()) return std::nullopt;
    const auto second = static_cast<unsigned char>(text[at + 1]);
    if (second < 0x80 || second > 0x9F) return std::nullopt;
    return ControlCharacter{second, 2};
}

std::string TerminalText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const std::optional<ControlCharacter> control = ControlCharacterAt(text, i);
        const bool lineBreak = text[i] == '\n' || (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n');
        if (!control || text[i] == '\t' || lineBreak) {
            out += text[i++];
            continue;
        }
        AppendCode(out, control->length == 1 ? "\\x%02x" : "\\u%04x", control->code);
        i += control->length;
    }
    return out;
}

// The final write escapes any held byte, so a CR left at the end shows as "\x0d" rather than being
// lost.
TerminalTextBuffer::~TerminalTextBuffer() { Write({}, true); }

bool TerminalTextBuffer::Write(std::string_view bytes, bool final) {
    std::string text = held_;
    text.append(bytes);
    held_.clear();
    // What the next byte decides: a CR before a line feed or not, a lead byte of a C1 control or not.
    if (!final && !text.empty() && (text.back() == '\r' || static_cast<unsigned char>(text.back()) == kC1Lead)) {
        held_ = text.back();
        text.pop_back();
    }
    const std::string shown = TerminalText(text);
    return target_->sputn(shown.data(), static_cast<std::streamsize>(shown.size())) ==
           static_cast<std::streamsize>(shown.size());
}

TerminalTextBuffer::int_type TerminalTextBuffer::overflow(int_type c) {
    // An EOF write is a no-op that reports success.
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    return Write(std::string_view(&byte, 1), false) ? c : traits_type::eof();
}

std::streamsize TerminalTextBuffer::xsputn(const char* s, std::streamsize n) {
    return Write(std::string_view(s, static_cast<size_t>(n)), false) ? n : 0;
}

// Only the target is synced: a held byte stays held until more text or destruction.
int TerminalTextBuffer::sync() { return target_->pubsync(); }

TerminalSafeOutput::TerminalSafeOutput() = default;

TerminalSafeOutput::~TerminalSafeOutput() {
    // Each stream is flushed into its filter buffer before its original buffer is put back. The
    // filter, and any byte it holds, is released after the streams are restored.
    for (Redirect* redirect : {&log_, &err_, &out_}) {
        redirect->stream.flush();
        redirect->stream.rdbuf(redirect->original);
    }
}

}  // namespace vell::cli
