// TerminalText: what tidemark prints, with the control characters a schedule, a file name or a
// library message may carry shown as text, so that none reaches the terminal as a command (an ESC
// sequence retitles the window or rewrites what was printed, BEL rings).
#pragma once

#include <cstddef>
#include <iostream>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

namespace vell::cli {

/// A control character in UTF-8 text: its code (0x00 to 0x1F, 0x7F, 0x80 to 0x9F) and its length in
/// bytes (2 for a C1 control).
struct ControlCharacter {
    unsigned code;
    size_t length;
};

/// The control character that starts at text[at], if one does.
std::optional<ControlCharacter> ControlCharacterAt(std::string_view text, size_t at);

/// The text with each control character escaped: C0 controls and DEL as "\x1b", C1 controls
/// (U+0080 to U+009F in UTF-8) as "\u009b". Tab, line feed and a carriage return directly before a
/// line feed are kept: the record display and the library's messages need their line breaks. A
/// lone carriage return, which would let later text overwrite a line, is escaped ("\x0d").
std::string TerminalText(std::string_view text);

/// A stream buffer that passes everything written through TerminalText to target. A carriage
/// return or a lead byte at the end of a write is held until the next byte tells what it is.
class TerminalTextBuffer final : public std::streambuf {
public:
    explicit TerminalTextBuffer(std::streambuf* target) noexcept : target_(target) {}
    ~TerminalTextBuffer() override;
    TerminalTextBuffer(const TerminalTextBuffer&) = delete;
    TerminalTextBuffer& operator=(const TerminalTextBuffer&) = delete;

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;

private:
    bool Write(std::string_view bytes, bool final);

    std::streambuf* target_;
    std::string held_;
};

/// While it lives, standard output and standard error (std::cout, std::cerr, std::clog) print
/// through TerminalText; the streams get their own buffers back afterwards.
class TerminalSafeOutput {
public:
    TerminalSafeOutput();
    ~TerminalSafeOutput();
    TerminalSafeOutput(const TerminalSafeOutput&) = delete;
    TerminalSafeOutput& operator=(const TerminalSafeOutput&) = delete;

private:
    struct Redirect {
        std::ostream& stream;
        std::streambuf* original;
        TerminalTextBuffer buffer;
        explicit Redirect(std::ostream& s) : stream(s), original(s.rdbuf()), buffer(original) { s.rdbuf(&buffer); }
    };
    Redirect out_{std::cout};
    Redirect err_{std::cerr};
    Redirect log_{std::clog};
};

}  // namespace vell::cli
