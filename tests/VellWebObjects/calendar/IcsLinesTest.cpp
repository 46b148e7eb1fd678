// Content lines as calendar programs read them: folded lines unfold to the value written, a fold
// never splits a character, TEXT escaping survives libical's reading, and control characters a
// hostile schedule may hold never reach the file.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <libical/ical.h>

#include "VellWebObjects/calendar/feed/IcsLines.h"

namespace vell::test {
namespace {

/// The lines as a reader sees them: CR LF followed by a space joins two lines.
std::string Unfolded(std::string text) {
    for (size_t at = text.find("\r\n "); at != std::string::npos; at = text.find("\r\n ", at)) text.erase(at, 3);
    return text;
}

/// The SUMMARY's value as libical reads it back from the line.
std::string ReadSummary(const std::string& line) {
    const std::string text = "BEGIN:VEVENT\r\n" + line + "END:VEVENT\r\n";
    std::unique_ptr<icalcomponent, void (*)(icalcomponent*)> event(icalparser_parse_string(text.c_str()),
                                                                   icalcomponent_free);
    if (!event) return "<unreadable>";
    icalproperty* summary = icalcomponent_get_first_property(event.get(), ICAL_SUMMARY_PROPERTY);
    return summary ? icalproperty_get_summary(summary) : "<none>";
}

struct LineCase {
    const char* label;
    std::string text;      // the value written
    std::string readBack;  // what a reader gets
};

TEST(IcsLines, TextLinesFoldWithinSeventyFiveOctetsAndReadBackWhole) {
    const std::string longUtf8 = std::string(70, 'a') + "\xC3\xA4\xC3\xB6\xE6\x9D\xB1\xE4\xBA\xAC\xF0\x9F\x8E\x89" +
                                 std::string(200, 'b') + "\xE2\x80\x93";
    const LineCase cases[] = {
        {"short", "Harbour tour", "Harbour tour"},
        {"punctuation", "a, b; c: d \\ e", "a, b; c: d \\ e"},
        {"line breaks of every kind", "one\r\ntwo\rthree\nfour", "one\ntwo\nthree\nfour"},
        {"characters across the fold", longUtf8, longUtf8},
        {"control characters left out", std::string("bell\x07 nul-free\x1B[31m red\ttab"), "bell nul-free[31m red\ttab"},
    };
    for (const LineCase& c : cases) {
        std::string line;
        AppendIcsTextLine(line, "SUMMARY", c.text);
        ASSERT_TRUE(line.ends_with("\r\n")) << c.label;
        size_t start = 0;
        for (size_t end = line.find("\r\n"); end != std::string::npos; end = line.find("\r\n", start)) {
            EXPECT_LE(end - start, 75u) << c.label;
            // A line never starts inside a character: its first octet is no continuation byte.
            if (start > 0) {
                EXPECT_NE(static_cast<unsigned char>(line[start + 1]) & 0xC0, 0x80) << c.label;
            }
            start = end + 2;
        }
        EXPECT_EQ(ReadSummary(line), c.readBack) << c.label;
    }
}

TEST(IcsLines, PlainValuesAreWrittenAsGivenWithoutControlCharacters) {
    std::string line;
    AppendIcsLine(line, "URL", "https://example.org/a?b=1,c;d");
    AppendIcsLine(line, "UID", "x\r\nDTSTART:19990101T000000\r\ny@tidemark.invalid");
    EXPECT_EQ(Unfolded(line), "URL:https://example.org/a?b=1,c;d\r\nUID:xDTSTART:19990101T000000y@tidemark.invalid\r\n");
}

}  // namespace
}  // namespace vell::test
