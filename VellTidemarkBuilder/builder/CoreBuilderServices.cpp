// Builder services over the core calendar object, without the component layer.
#include <memory>

#include "VellTidemarkBuilder/builder/HostBuilderServices.h"
#include "VellWebObjects/calendar/VellDaywheel.h"

namespace vell {
namespace {

// Passes each CalendarPort call straight to one core calendar object, with no conversion of values
// and no catching, so whatever the core object returns or throws reaches the caller unchanged.
class CoreCalendar final : public CalendarPort {
public:
    CoreCalendar() : calendar_(automation::HostMessageBox()) {}

    void Configure(const CalendarSettings& settings) override { calendar_.Configure(settings); }
    // A refused value surfaces as the exception Set throws. Unlike the component path, no
    // interface is checked first.
    void CheckSetting(std::string_view name, const NamedValue& value) override { calendar_.Set(name, value); }
    DATE GetFirstDateOnSpreadsheet() override { return calendar_.GetFirstDateOnSpreadsheet(); }
    DATE GetLastDateOnSpreadsheet() override { return calendar_.GetLastDateOnSpreadsheet(); }
    std::vector<ScheduleItem> ScheduleItems() override { return calendar_.ScheduleItems(); }
    std::vector<LoadProblem> LoadProblems() override { return calendar_.LoadProblems(); }
    std::string FeedText() override { return calendar_.FeedText(); }
    std::string WordsNote() override { return calendar_.WordsNote(); }
    // The day is passed by reference, so any change the core calendar makes to it is seen by the
    // caller.
    bool IsThereRefPage(DATE& dtShow) override { return calendar_.IsThereRefPage(dtShow); }
    std::string PageFileName(DATE day) override { return calendar_.PageFileName(day); }
    PageHTML GetHTML(DATE& dtShow) override { return calendar_.GetHTML(dtShow); }
    std::string StartPageFileName() override { return calendar_.StartPageFileName(); }
    PageHTML GetStartPage() override { return calendar_.GetStartPage(); }
    std::string StyleSheetFileName() override { return calendar_.StyleSheetFileName(); }
    std::string StyleSheetText() override { return calendar_.StyleSheetText(); }

private:
    // Held by value: each port owns its own calendar, which lives and dies with it.
    VellDaywheel calendar_;
};

}  // namespace

// Each call of the factory HostBuilderServices receives builds a new CoreCalendar, so every run or
// preview starts from fresh settings.
BuilderServices CoreBuilderServices() {
    return HostBuilderServices([] { return std::make_unique<CoreCalendar>(); });
}

}  // namespace vell
