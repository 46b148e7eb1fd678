// Builder services over the core calendar object, without the component layer.
#include <memory>

#include "VellTidemarkBuilder/builder/HTMLBuilder.h"
#include "VellWebObjects/calendar/VellDaywheel.h"
#include "platform/HostServices.h"

namespace vell {
namespace {

/// Forwards to whatever message box the host program installed.
class PlatformMessages final : public MessageBoxService {
public:
    void ShowMessage(const std::string& text, const std::string& caption) override {
        platform::ShowMessageBox(text, caption);
    }
};

PlatformMessages& SharedMessages() {
    static PlatformMessages messages;
    return messages;
}

class CoreCalendar final : public CalendarPort {
public:
    CoreCalendar() : calendar_(SharedMessages()) {}

    void SetHTMLPrefix(const std::string& value) override { calendar_.SetHTMLPrefix(value); }
    void SetGenerationStartDate(DATE value) override { calendar_.SetGenerationStartDate(value); }
    void SetGenerationEndDate(DATE value) override { calendar_.SetGenerationEndDate(value); }
    void SetGenerateAllDays(bool value) override { calendar_.SetGenerateAllDays(value); }
    void SetGenerationType(DATE value) override { calendar_.SetGenerationType(value); }
    void SetPreCalHTML(const std::string& value) override { calendar_.SetPreCalHTML(value); }
    void SetPostCalHTML(const std::string& value) override { calendar_.SetPostCalHTML(value); }
    void SetAddBreaksAfter(bool value) override { calendar_.SetAddBreaksAfter(value); }
    void SetAddBreaksBefore(bool value) override { calendar_.SetAddBreaksBefore(value); }
    void SetSpreadsheetFileName(const std::string& value) override { calendar_.SetSpreadsheetFileName(value); }
    DATE GetFirstDateOnSpreadsheet() override { return calendar_.GetFirstDateOnSpreadsheet(); }
    DATE GetLastDateOnSpreadsheet() override { return calendar_.GetLastDateOnSpreadsheet(); }
    bool IsThereRefPage(DATE& dtShow) override { return calendar_.IsThereRefPage(dtShow); }
    std::string GetHTML(DATE& dtShow) override { return calendar_.GetHTML(dtShow); }

private:
    VellDaywheel calendar_;
};

}  // namespace

BuilderServices CoreBuilderServices() {
    BuilderServices services;
    services.createCalendar = [] { return std::make_unique<CoreCalendar>(); };
    services.messages = &SharedMessages();
    services.processEvents = [] { platform::ProcessPendingEvents(); };
    return services;
}

}  // namespace vell
