// ConsoleMessages: the message boxes of a command shown on standard error, while it lives.
#pragma once

#include <string>
#include <vector>

#include "VellTidemarkBuilder/cli/TerminalProgressBar.h"

namespace vell::cli {

/// Prints every message box with its caption, on a line of its own. A generation run holds the
/// calendar library's boxes (its schedule problems) instead, for the command to report them in
/// the check's form; every other box is printed as it comes.
class ConsoleMessages {
public:
    enum class Library { Print, Hold };

    explicit ConsoleMessages(Library library = Library::Print);
    ~ConsoleMessages();
    ConsoleMessages(const ConsoleMessages&) = delete;
    ConsoleMessages& operator=(const ConsoleMessages&) = delete;

    /// The bar being drawn on standard error, if any.
    void SetProgressBar(TerminalProgressBar* bar) { bar_ = bar; }
    /// The library's message texts held back, in the order shown.
    const std::vector<std::string>& Held() const noexcept { return held_; }

private:
    TerminalProgressBar* bar_ = nullptr;
    std::vector<std::string> held_;
};

}  // namespace vell::cli
