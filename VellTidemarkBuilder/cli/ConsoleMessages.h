// ConsoleMessages: the message boxes of a command shown on standard error, while it lives.
#pragma once

#include "VellTidemarkBuilder/cli/TerminalProgressBar.h"

namespace vell::cli {

/// Prints every message box with its caption and counts the messages in which the calendar
/// library reported a problem with the schedule file.
class ConsoleMessages {
public:
    ConsoleMessages();
    ~ConsoleMessages();
    ConsoleMessages(const ConsoleMessages&) = delete;
    ConsoleMessages& operator=(const ConsoleMessages&) = delete;

    bool LibraryMessageShown() const { return libraryMessages_ > 0; }
    /// The bar being drawn on standard error, if any.
    void SetProgressBar(TerminalProgressBar* bar) { bar_ = bar; }

private:
    int libraryMessages_ = 0;
    TerminalProgressBar* bar_ = nullptr;
};

}  // namespace vell::cli
