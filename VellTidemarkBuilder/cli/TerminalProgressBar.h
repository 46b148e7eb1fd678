// TerminalProgressBar: a run's Max/Value shown as a one-line bar on a terminal.
#pragma once

#include <cstdio>

#include "VellTidemarkBuilder/builder/ProgressBar.h"

namespace vell::cli {

/// Draws on the given stream (standard error) and ends the line when destroyed.
class TerminalProgressBar final : public ProgressBar {
public:
    explicit TerminalProgressBar(std::FILE* out) : out_(out) {}
    ~TerminalProgressBar() override;
    TerminalProgressBar(const TerminalProgressBar&) = delete;
    TerminalProgressBar& operator=(const TerminalProgressBar&) = delete;

    void SetMax(int16_t value) override;
    int16_t Max() const override { return max_; }
    void SetValue(int16_t value) override;
    int16_t Value() const override { return value_; }

    /// Ends the bar's line so that other text starts on a line of its own; the next change
    /// draws the bar again below it.
    void BreakLine();

private:
    void Draw();

    std::FILE* out_;
    int16_t max_ = 100;
    int16_t value_ = 0;
    int drawnFilled_ = -1;  // redrawn only when the bar or the counts change width
    int drawnPercent_ = -1;
};

}  // namespace vell::cli
