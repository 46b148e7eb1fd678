/*
 * Connects the core's message service to the host: one function-local HostMessages passes each
 * text and caption directly to the platform message box.
 */
#include "VellWebObjects/automation/HostMessageBox.h"

#include "platform/HostServices.h"

namespace vell::automation {

namespace {

class HostMessages final : public MessageBoxService {
public:
    void ShowMessage(const std::string& text, const std::string& caption) override {
        platform::ShowMessageBox(text, caption);
    }
};

}  // namespace

MessageBoxService& HostMessageBox() noexcept {
    // Built on the first call, and every later call returns this same instance.
    static HostMessages messages;
    return messages;
}

}  // namespace vell::automation
