/*
 * Routes message boxes to standard error while the object lives: the handler captures this, and
 * the destructor installs an empty handler in its place.
 */
#include "VellTidemarkBuilder/cli/ConsoleMessages.h"

#include <iostream>

#include "VellWebObjects/schedule/ScheduleReader.h"
#include "platform/HostServices.h"

namespace vell::cli {

ConsoleMessages::ConsoleMessages(Library library) {
    platform::InstallMessageBox([this, library](const std::string& text, const std::string& caption) {
        // In Hold mode only boxes with the library's caption are held back.
        if (library == Library::Hold && caption == kLibraryCaption) {
            held_.push_back(text);
            return;
        }
        if (bar_) bar_->BreakLine();  // a message must not run on from the bar's line
        std::cerr << caption << ": " << text << '\n';
    });
}

ConsoleMessages::~ConsoleMessages() { platform::InstallMessageBox({}); }

}  // namespace vell::cli
