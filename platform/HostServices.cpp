// The installed handlers live here, in the shared platform library, so that a handler installed
// by the program also serves the modules it loads.
#include "platform/HostServices.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <utility>

namespace vell::platform {

namespace {

MessageBoxHandler& MessageBox() {
    static MessageBoxHandler handler;
    return handler;
}

struct CaptionCounts {
    std::mutex lock;
    std::map<std::string, int> shown;
};

CaptionCounts& Counts() {
    static CaptionCounts counts;
    return counts;
}

EventPumpHandler& EventPump() {
    static EventPumpHandler handler;
    return handler;
}

}  // namespace

void InstallMessageBox(MessageBoxHandler handler) { MessageBox() = std::move(handler); }

MessageBoxHandler InstalledMessageBox() { return MessageBox(); }

void ShowMessageBox(const std::string& text, const std::string& caption) {
    {
        const std::lock_guard<std::mutex> hold(Counts().lock);
        ++Counts().shown[caption];
    }
    if (MessageBox()) {
        MessageBox()(text, caption);
        return;
    }
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
}

int MessagesShown(const std::string& caption) {
    const std::lock_guard<std::mutex> hold(Counts().lock);
    const auto found = Counts().shown.find(caption);
    return found == Counts().shown.end() ? 0 : found->second;
}

void InstallEventPump(EventPumpHandler handler) { EventPump() = std::move(handler); }

void ProcessPendingEvents() {
    if (EventPump()) EventPump()();
}

}  // namespace vell::platform
