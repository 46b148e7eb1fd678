// ConsoleMessages: the message boxes of a command shown on standard error, while it lives.
#pragma once

#include "VellTidemarkBuilder/cli/TerminalProgressBar.h"

namespace vell::cli {

/// Prints every message box with its caption, on a line of its own.
class ConsoleMessages {
public:
    ConsoleMessages();
    ~ConsoleMessages();
    ConsoleMessages(const ConsoleMessages&) = delete;
    ConsoleMessages& operator=(const ConsoleMessages&) = delete;

    /// The bar being drawn on standard error, if any.
    void SetProgressBar(TerminalProgressBar* bar) { bar_ = bar; }

private:
    TerminalProgressBar* bar_ = nullptr;
};

}  // namespace vell::cli
