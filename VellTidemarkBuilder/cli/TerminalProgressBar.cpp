/*
 * Shows a run's Max and Value as a bar of kWidth characters followed by a percentage, rewritten in
 * place on one line with a carriage return. Draw skips printing when neither the filled width nor
 * the percentage has changed. BreakLine and the destructor end the line only if a bar has been
 * drawn.
 */
#include "VellTidemarkBuilder/cli/TerminalProgressBar.h"

#include <algorithm>
#include <string>

namespace vell::cli {
namespace {
constexpr int kWidth = 40;
}

TerminalProgressBar::~TerminalProgressBar() {
    // A newline is written only when a bar is on the line, so nothing is printed if no bar was
    // ever drawn.
    if (drawnFilled_ >= 0) std::fputc('\n', out_);
}

void TerminalProgressBar::BreakLine() {
    if (drawnFilled_ < 0) return;
    std::fputc('\n', out_);
    std::fflush(out_);
    // Resetting both counts to -1 makes the next Draw print even when the numbers are unchanged,
    // so the bar reappears below the new text.
    drawnFilled_ = -1;
    drawnPercent_ = -1;
}

void TerminalProgressBar::SetMax(int16_t value) {
    max_ = value;
    Draw();
}

void TerminalProgressBar::SetValue(int16_t value) {
    value_ = value;
    Draw();
}

void TerminalProgressBar::Draw() {
    // Max may drop below Value (the fallback page of a run): the bar is then simply full.
    const int max = std::max<int>(max_, 1);
    // A negative value gives an empty bar, and a value above max gives a full one.
    const int value = std::clamp<int>(value_, 0, max);
    // With max 200 and value 50, filled is 50 * 40 / 200 = 10 cells and percent is 25.
    const int filled = value * kWidth / max;
    const int percent = value * 100 / max;
    if (filled == drawnFilled_ && percent == drawnPercent_) return;
    drawnFilled_ = filled;
    drawnPercent_ = percent;
    const std::string bar = std::string(filled, '#') + std::string(kWidth - filled, '.');
    std::fprintf(out_, "\r[%s] %3d%%", bar.c_str(), percent);
    std::fflush(out_);
}

}  // namespace vell::cli
