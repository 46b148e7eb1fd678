// The installed handlers live here, in the shared platform library, so that a handler installed
// by the program also serves the modules it loads.
#include "platform/HostServices.h"

#include <cstdio>
#include <utility>

namespace vell::platform {

namespace {

MessageBoxHandler& MessageBox() {
    static MessageBoxHandler handler;
    return handler;
}

EventPumpHandler& EventPump() {
    static EventPumpHandler handler;
    return handler;
}

}  // namespace

void InstallMessageBox(MessageBoxHandler handler) { MessageBox() = std::move(handler); }

MessageBoxHandler InstalledMessageBox() { return MessageBox(); }

void ShowMessageBox(const std::string& text, const std::string& caption) {
    if (MessageBox()) {
        MessageBox()(text, caption);
        return;
    }
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
}

void InstallEventPump(EventPumpHandler handler) { EventPump() = std::move(handler); }

void ProcessPendingEvents() {
    if (EventPump()) EventPump()();
}

}  // namespace vell::platform
