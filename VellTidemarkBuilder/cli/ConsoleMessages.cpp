#include "VellTidemarkBuilder/cli/ConsoleMessages.h"

#include <iostream>

#include "VellWebObjects/schedule/ScheduleReader.h"
#include "platform/HostServices.h"

namespace vell::cli {

ConsoleMessages::ConsoleMessages() {
    platform::InstallMessageBox([this](const std::string& text, const std::string& caption) {
        if (bar_) bar_->BreakLine();  // a message must not run on from the bar's line
        std::cerr << caption << ": " << text << '\n';
        if (caption == kLibraryCaption) ++libraryMessages_;
    });
}

ConsoleMessages::~ConsoleMessages() { platform::InstallMessageBox({}); }

}  // namespace vell::cli
