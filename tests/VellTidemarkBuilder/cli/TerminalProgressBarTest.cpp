// The terminal bar follows Max and Value, including a Max that drops below Value.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "VellTidemarkBuilder/cli/TerminalProgressBar.h"

namespace vell::test {
namespace {

using ::testing::EndsWith;

// The bar writes into a temporary file; the inner scope destroys it before the read-back, so
// anything written when it is destroyed is included. The file is closed by fclose when the
// unique_ptr goes.
std::string Drawn(void (*drive)(cli::TerminalProgressBar&)) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::tmpfile(), &std::fclose);
    {
        cli::TerminalProgressBar bar(file.get());
        drive(bar);
    }
    std::rewind(file.get());
    std::string text;
    for (int c; (c = std::fgetc(file.get())) != EOF;) text += static_cast<char>(c);
    return text;
}

TEST(TerminalProgressBarTest, DrawsTheLastStateAndEndsTheLine) {
    const std::string steps = Drawn([](cli::TerminalProgressBar& bar) {
        bar.SetMax(17);
        // Values 1 through 17 of a Max of 17: the last drawing is a full bar of 40 '#' at 100%,
        // and destruction ends the line.
        for (int16_t v = 1; v <= 17; ++v) bar.SetValue(v);
    });
    EXPECT_THAT(steps, EndsWith("\r[" + std::string(40, '#') + "] 100%\n"));
    const std::string dropped = Drawn([](cli::TerminalProgressBar& bar) {
        // Value is left at 30 while Max drops to 1, then Value goes to 0 and Max to 0; the last
        // drawing must be an empty bar at 0%.
        bar.SetMax(30);
        bar.SetValue(30);
        bar.SetMax(1);
        bar.SetValue(0);
        bar.SetMax(0);
    });
    EXPECT_THAT(dropped, EndsWith("\r[" + std::string(40, '.') + "]   0%\n"));
    // With no call made, nothing at all is written, not even a line end.
    EXPECT_EQ(Drawn([](cli::TerminalProgressBar&) {}), "");
}

TEST(TerminalProgressBarTest, BreakLineEndsTheBarsLineOnceAndTheNextChangeRedraws) {
    const std::string text = Drawn([](cli::TerminalProgressBar& bar) {
        bar.BreakLine();  // nothing drawn yet: nothing to end
        bar.SetMax(4);
        bar.BreakLine();
        bar.BreakLine();
        bar.SetValue(2);
        bar.BreakLine();
    });
    // SetMax(4) draws 0%, the second BreakLine ends that line and the third writes nothing;
    // SetValue(2) redraws at 50% (20 of 40), and after the last BreakLine destruction adds no
    // second line end.
    EXPECT_EQ(text,
              "\r[" + std::string(40, '.') + "]   0%\n\r[" + std::string(20, '#') + std::string(20, '.') + "]  50%\n");
}

}  // namespace
}  // namespace vell::test
