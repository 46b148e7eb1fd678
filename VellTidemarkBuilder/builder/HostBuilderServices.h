// The host's message box and event pump as builder services, shared by both calendar adapters.
#pragma once

#include <string>
#include <utility>

#include "VellTidemarkBuilder/builder/HTMLBuilder.h"
#include "platform/HostServices.h"

namespace vell {

/// Forwards to whatever message box the host program installed.
class HostMessageBox final : public MessageBoxService {
public:
    void ShowMessage(const std::string& text, const std::string& caption) override {
        platform::ShowMessageBox(text, caption);
    }

    static HostMessageBox& Instance() {
        static HostMessageBox messages;
        return messages;
    }
};

/// Services that create calendars with createCalendar and reach the user through the host.
inline BuilderServices HostBuilderServices(CalendarFactory createCalendar) {
    BuilderServices services;
    services.createCalendar = std::move(createCalendar);
    services.messages = &HostMessageBox::Instance();
    services.processEvents = [] { platform::ProcessPendingEvents(); };
    return services;
}

}  // namespace vell
