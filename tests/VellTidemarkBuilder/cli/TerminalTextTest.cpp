// What tidemark prints never carries a schedule's control characters to the terminal: check (text
// and JSON) and generate, through the real program; the stream filter's handling of a carriage
// return or a C1 lead byte at the end of one write.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "../builder/BuilderFakes.h"
#include "TidemarkProcess.h"
#include "VellTidemarkBuilder/cli/TerminalText.h"

namespace vell::test {
namespace {

using ::testing::HasSubstr;

// A window title sequence with its BEL in a start time, a screen clear in the file's name, a tab,
// a DEL, a C1 CSI (U+009B) and a line break inside the quoted description.
const std::string kSchedule =
    "3/15/1999,9:00\x1b]0;pwned\x07,,\"tab\there\x7f del \xc2\x9b c1\nsecond line\"\n3/16/1999,,,fine\n";
const std::string kFileName = "plan\x1b[2J.csv";
const std::string kShownName = "plan\\x1b[2J.csv";
const std::string kShownFinding =
    ":1: the start time field \"9:00\\x1b]0;pwned\\x07\" is not a time\n"
    "    3/15/1999,9:00\\x1b]0;pwned\\x07,,tab\there\\x7f del \\u009b c1\nsecond line\n"
    "    hint: ";

/// The first control character a terminal would act on (tab and line feed are text), or none.
std::string FirstControl(const std::string& printed) {
    for (size_t i = 0; i < printed.size(); ++i) {
        const auto c = static_cast<unsigned char>(printed[i]);
        const bool c1 = c == 0xC2 && i + 1 < printed.size() && (static_cast<unsigned char>(printed[i + 1]) & 0xE0) == 0x80;
        if ((c < 0x20 && c != '\t' && c != '\n') || c == 0x7F || c1)
            return "byte " + std::to_string(c) + " at " + std::to_string(i) + ": " + printed.substr(i > 20 ? i - 20 : 0, 40);
    }
    return "";
}

TEST(TerminalTextTest, ScheduleTextIsPrintedWithItsControlCharactersEscaped) {
    ScratchDir dir;
    const std::string schedule = dir / kFileName;
    const std::string shown = dir / kShownName;
    WriteFile(schedule, kSchedule);

    const ProcessResult check = RunTidemark({"check", schedule});
    EXPECT_EQ(check.exitCode, 3);
    EXPECT_THAT(check.out, HasSubstr(shown + kShownFinding));
    EXPECT_EQ(FirstControl(check.out), "");

    const ProcessResult generate = RunTidemark({"generate", schedule, "--output", dir / "site"});
    EXPECT_EQ(generate.exitCode, 3);
    EXPECT_THAT(generate.err, HasSubstr(shown + kShownFinding));
    EXPECT_EQ(FirstControl(generate.err), "");
    EXPECT_EQ(FirstControl(generate.out), "");

    // JSON keeps its own escapes, and so is valid JSON with nothing a terminal acts on.
    const ProcessResult json = RunTidemark({"check", schedule, "--json"});
    EXPECT_THAT(json.out, HasSubstr("\"text\": \"3/15/1999,9:00\\u001b]0;pwned\\u0007,,tab\\there\\u007f del "
                                    "\\u009b c1\\nsecond line\""));
    EXPECT_THAT(json.out, HasSubstr("plan\\u001b[2J.csv"));
    EXPECT_EQ(FirstControl(json.out), "");
}

// The filter sees the text in pieces as the program writes it: what a byte at a piece's end means
// is told by the next piece, or by the end.
TEST(TerminalTextTest, APieceEndingInACarriageReturnOrALeadByteWaitsForTheNext) {
    const struct {
        std::vector<std::string> pieces;
        std::string shown;
    } cases[] = {
        {{"a\r", "\nb"}, "a\r\nb"},             // a Windows line end kept whole
        {{"a\r", "b"}, "a\\x0db"},              // a lone CR would let b overwrite a
        {{"end\r"}, "end\\x0d"},                // at the end, a CR is alone
        {{"\xc2", "\x9b[2J"}, "\\u009b[2J"},    // a C1 CSI in two pieces
        {{"\xc2", "\xa9 2024"}, "\xc2\xa9 2024"},  // the lead byte of a copyright sign
        {{"\x1b", "[", "31m"}, "\\x1b[31m"},
    };
    for (const auto& c : cases) {
        std::stringbuf target;
        {
            cli::TerminalTextBuffer buffer(&target);
            std::ostream out(&buffer);
            for (const std::string& piece : c.pieces) out << piece << std::flush;
        }
        EXPECT_EQ(target.str(), c.shown);
    }
}

}  // namespace
}  // namespace vell::test
