// The layers under the reader: decoding a file's bytes and splitting the text into fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VellWebObjects/schedule/FieldSplitter.h"
#include "VellWebObjects/schedule/TextDecoding.h"
#include "VellWebObjects/schedule/Utf8.h"

namespace vell {
namespace {

// The whole text of bytes at once, fed to the decoder as one piece.
std::string DecodeScheduleText(std::string_view bytes) {
    ScheduleDecoder decoder;
    std::string text;
    decoder.Feed(bytes, text);
    decoder.Finish(text);
    return text;
}

// Well-formed UTF-8 throughout: every sequence Utf8SequenceLength reads is whole.
bool IsValidUtf8(std::string_view bytes) {
    for (size_t i = 0; i < bytes.size();) {
        const size_t length = Utf8SequenceLength(bytes, i);
        if (length == 0 || length == kUtf8CutShort) return false;
        i += length;
    }
    return true;
}

TEST(TextDecodingTest, Utf8Validity) {
    struct Case {
        std::string bytes;
        bool valid;
    };
    const Case cases[] = {
        {"plain ASCII", true},
        {"Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x93\x85", true},  // 2-, 3- and 4-byte sequences
        {"Caf\xE9", false},                                   // a Windows-1252 é
        {"\xC3", false},                                      // cut short at the end
        {"\xC0\xAF", false},                                  // overlong "/"
        {"\xE0\x80\xAF", false},                              // overlong, three bytes
        {"\xED\xA0\x80", false},                              // a surrogate
        {"\xF4\x90\x80\x80", false},                          // past U+10FFFF
        {"\x80", false},                                      // a lone continuation byte
    };
    for (const Case& c : cases) EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << c.bytes;
}

TEST(TextDecodingTest, DecodedTextIsUtf8WithLineFeeds) {
    struct Case {
        std::string bytes, text;
    };
    const Case cases[] = {
        {"\xEF\xBB\xBF"
         "a\r\nb",
         "a\nb"},
        {"a\rb\r\rc\r\n", "a\nb\n\nc\n"},
        {"\xEF\xBB\xBF"
         "Caf\xE9",
         "Caf\xC3\xA9"},  // mark dropped, the rest is legacy text
        {"\x80 \x93q\x94 \x81",
         "\xE2\x82\xAC \xE2\x80\x9Cq\xE2\x80\x9D \xC2\x81"},  // euro, curly quotes, undefined byte
        {"Caf\xC3\xA9", "Caf\xC3\xA9"},                       // already UTF-8: unchanged
        {"", ""},
        {"\xEF\xBB", "\xC3\xAF\xC2\xBB"},  // half a mark is legacy text
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeScheduleText(c.bytes), c.text) << c.bytes;
}

// UTF-8 wins when its well-formed multi-byte sequences outnumber the malformed bytes.
TEST(TextDecodingTest, DamagedUtf8StaysUtf8) {
    const std::string kReplacement = "\xEF\xBF\xBD";
    struct Case {
        std::string bytes, text;
    };
    const Case cases[] = {
        {"Caf\xC3\xA9 na\xC3\xAFve \xFF", "Caf\xC3\xA9 na\xC3\xAFve " + kReplacement},  // 2 against 1
        {"Caf\xC3\xA9 \xFF", "Caf\xC3\x83\xC2\xA9 \xC3\xBF"},                           // a tie is legacy text
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xE2\x82",
         "\xC3\xA9\xC3\xA9\xC3\xA9" + kReplacement + kReplacement},  // a FFFD a byte
        {"\xC3\xA9\xC3\xA9\xE9\r\n", "\xC3\xA9\xC3\xA9" + kReplacement + "\n"},
        // The window starts at the first byte that is not ASCII and decides for the whole text.
        {std::string(100000, 'a') + "\xC3\xA9" + std::string(kEncodingWindowBytes, 'b') + "\xE9",
         std::string(100000, 'a') + "\xC3\xA9" + std::string(kEncodingWindowBytes, 'b') + kReplacement},
        {"\xE9" + std::string(kEncodingWindowBytes, 'b') + "\xC3\xA9\xC3\xA9",
         "\xC3\xA9" + std::string(kEncodingWindowBytes, 'b') + "\xC3\x83\xC2\xA9\xC3\x83\xC2\xA9"},
    };
    for (const Case& c : cases) EXPECT_TRUE(DecodeScheduleText(c.bytes) == c.text) << c.bytes.substr(0, 40);
}

// However the bytes arrive, in single bytes or in pieces that split sequences, marks and CR LF
// pairs, the text is the same.
TEST(TextDecodingTest, TextDoesNotDependOnHowTheBytesArrive) {
    const std::string inputs[] = {
        "\xEF\xBB\xBF"
        "a\r\nb\r",
        "Caf\xC3\xA9 \xF0\x9F\x93\x85\r\n\xE2\x82\xAC \xFF",
        "\x80 \x93q\x94 \x81\r\r\n",
        std::string(kEncodingWindowBytes - 2, 'a') + "\xC3\xA9" + std::string(kEncodingWindowBytes, '\xE9'),
        std::string("\xFF\xFE" "a\0\r\0\n\0\x3D\xD8\x05\xDE", 12),  // UTF-16 LE with a surrogate pair
        "\xEF\xBB\xBF\xFE\xFF\0a",  // after a UTF-8 mark, FE FF is text, not a second mark
    };
    for (const std::string& bytes : inputs) {
        const std::string whole = DecodeScheduleText(bytes);
        for (size_t piece : {1, 2, 3, 5, 4096}) {
            MemoryByteSource source(bytes, piece);
            TextStream stream(source);
            std::string text;
            for (int c = stream.Peek(); c != TextStream::kEnd; c = stream.Peek()) {
                text += static_cast<char>(c);
                stream.Skip();
            }
            EXPECT_TRUE(text == whole) << "pieces of " << piece << ": " << bytes.substr(0, 40);
        }
    }
}

std::vector<std::string> AllFields(std::string_view text) {
    MemoryByteSource source(text);
    TextStream stream(source);
    FieldSplitter splitter(stream);
    std::vector<std::string> fields;
    while (!splitter.AtEnd()) {
        auto field = splitter.NextField();
        if (!field) {
            fields.push_back("<end inside a field>");
            break;
        }
        fields.push_back(*field);
    }
    return fields;
}

TEST(FieldSplitterTest, SplitsOnCommasAndLineBreaks) {
    using Fields = std::vector<std::string>;
    struct Case {
        std::string text;
        Fields fields;
    };
    const Case cases[] = {
        {"a,b\nc,d\n", {"a", "b", "c", "d"}},
        {"a,b\nc,d", {"a", "b", "c", "d"}},               // no line end after the last field
        {"a,,b,\n", {"a", "", "b", ""}},                  // empty fields, also at a line end
        {"a,b,", {"a", "b", ""}},                         // a comma promises one more field
        {"\n\n \t\na\n\n\nb\n \n", {"a", "b"}},           // blank lines anywhere
        {" a ,\tb\t, c d ", {"a", "b", "c d"}},           // blanks around, not inside
        {"\"x, y\",\" z \"", {"x, y", " z "}},            // quotes keep commas and blanks
        {"\"say \"\"hi\"\"\"", {"say \"hi\""}},           // doubled quote
        {"\"two\nlines\",next", {"two\nlines", "next"}},  // line break inside quotes
        {"\"\",x", {"", "x"}},                            // empty quoted field
        {"\"ab\" cd,e",
         {"ab"
          "cd",
          "e"}},                    // stray text after the quote is kept
        {"a\"b,c", {"a\"b", "c"}},  // quote inside an unquoted field
        {"\"open,x\n", {"<end inside a field>"}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(AllFields(c.text), c.fields) << c.text;
}

TEST(FieldSplitterTest, NoFieldPastTheEnd) {
    MemoryByteSource source("a\n\n");
    TextStream stream(source);
    FieldSplitter splitter(stream);
    EXPECT_EQ(splitter.NextField(), "a");
    EXPECT_TRUE(splitter.AtEnd());
    EXPECT_EQ(splitter.NextField(), std::nullopt);
}

}  // namespace
}  // namespace vell
