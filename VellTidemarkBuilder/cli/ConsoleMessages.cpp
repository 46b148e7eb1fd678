#include "VellTidemarkBuilder/cli/ConsoleMessages.h"

#include <iostream>

#include "platform/HostServices.h"

namespace vell::cli {

ConsoleMessages::ConsoleMessages() {
    platform::InstallMessageBox([this](const std::string& text, const std::string& caption) {
        if (bar_) bar_->BreakLine();  // a message must not run on from the bar's line
        std::cerr << caption << ": " << text << '\n';
    });
}

ConsoleMessages::~ConsoleMessages() { platform::InstallMessageBox({}); }

}  // namespace vell::cli
