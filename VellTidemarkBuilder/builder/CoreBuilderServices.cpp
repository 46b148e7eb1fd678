// Builder services over the core calendar object, without the component layer.
#include <memory>

#include "VellTidemarkBuilder/builder/HostBuilderServices.h"
#include "VellWebObjects/calendar/VellDaywheel.h"

namespace vell {
namespace {

class CoreCalendar final : public CalendarPort {
public:
    CoreCalendar() : calendar_(automation::HostMessageBox()) {}

    void SetHTMLPrefix(const std::string& value) override { calendar_.SetHTMLPrefix(value); }
    void SetGenerationStartDate(DATE value) override { calendar_.SetGenerationStartDate(value); }
    void SetGenerationEndDate(DATE value) override { calendar_.SetGenerationEndDate(value); }
    void SetGenerateAllDays(bool value) override { calendar_.SetGenerateAllDays(value); }
    void SetGenerationType(DATE value) override { calendar_.SetGenerationType(value); }
    void SetPreCalHTML(const std::string& value) override { calendar_.SetPreCalHTML(value); }
    void SetPostCalHTML(const std::string& value) override { calendar_.SetPostCalHTML(value); }
    void SetAddBreaksAfter(bool value) override { calendar_.SetAddBreaksAfter(value); }
    void SetAddBreaksBefore(bool value) override { calendar_.SetAddBreaksBefore(value); }
    void SetDateOrder(DateOrder value) override { calendar_.SetDateOrder(value); }
    void SetFieldSeparator(FieldSeparator value) override { calendar_.SetFieldSeparator(value); }
    void SetHeaderLine(bool value) override { calendar_.SetHeaderLine(value); }
    void SetPageFormat(PageFormat value) override { calendar_.SetPageFormat(value); }
    void SetLocale(const std::string& value) override { calendar_.SetLocale(value); }
    void SetFirstDayOfWeek(int32_t value) override { calendar_.SetFirstDayOfWeek(value); }
    void SetSiteTitle(const std::string& value) override { calendar_.SetSiteTitle(value); }
    void SetUpcomingDays(int32_t value) override { calendar_.SetUpcomingDays(value); }
    void SetUpcomingFrom(DATE value) override { calendar_.SetUpcomingFrom(value); }
    void SetFeedFileName(const std::string& value) override { calendar_.SetFeedFileName(value); }
    void SetSiteUrl(const std::string& value) override { calendar_.SetSiteUrl(value); }
    std::string StartPageFileName() override { return calendar_.StartPageFileName(); }
    PageHTML GetStartPage() override { return calendar_.GetStartPage(); }
    void SetTimeZone(const std::string& value) override { calendar_.SetTimeZone(value); }
    std::string StyleSheetFileName() override { return calendar_.StyleSheetFileName(); }
    std::string PageFileName(DATE day) override { return calendar_.PageFileName(day); }
    std::string StyleSheetText() override { return calendar_.StyleSheetText(); }
    void SetSheetName(const std::string& value) override { calendar_.SetSheetName(value); }
    void SetSpreadsheetFileName(const std::string& value) override { calendar_.SetSpreadsheetFileName(value); }
    DATE GetFirstDateOnSpreadsheet() override { return calendar_.GetFirstDateOnSpreadsheet(); }
    DATE GetLastDateOnSpreadsheet() override { return calendar_.GetLastDateOnSpreadsheet(); }
    std::vector<ScheduleItem> ScheduleItems() override {
        const std::shared_ptr<SchedObjectColl> collection = calendar_.ScheduleCollection();
        std::vector<ScheduleItem> items;
        items.reserve(static_cast<size_t>(collection->Count()));
        for (const SchedObjectColl::ItemPtr& item : *collection)
            items.push_back({item->DateStart(), item->DateEnd(), item->Description()});
        return items;
    }
    bool IsThereRefPage(DATE& dtShow) override { return calendar_.IsThereRefPage(dtShow); }
    PageHTML GetHTML(DATE& dtShow) override { return calendar_.GetHTML(dtShow); }

private:
    VellDaywheel calendar_;
};

}  // namespace

BuilderServices CoreBuilderServices() {
    return HostBuilderServices([] { return std::make_unique<CoreCalendar>(); });
}

}  // namespace vell
