// Builder services over the component layer: calendar objects created by class identity and
// called through _VellDaywheel's function table (early binding), the schedule and page formats
// through _VellDaywheel2's, the page file names through _VellDaywheel3's, the start page through
// _VellDaywheel4's, the items' time zone through _VellDaywheel5's. The objects come from the module
// the program was built or installed with, whatever the registration says.
#include <filesystem>
#include <memory>
#include <string>

#include "VellTidemarkBuilder/builder/HostBuilderServices.h"
#include "VellWebObjects/automation/include/VellWebObjects_i.h"
#include "VellWebObjects/calendar/PageFileName.h"
#include "errors/AutomationError.h"
#include "platform/Creation.h"
#include "platform/Strings.h"
#include "platform/Variant.h"

namespace vell {
namespace {

using platform::Bstr;
using platform::BSTR;
using platform::CheckResult;
using platform::ToVariantBool;
using platform::VARIANT_BOOL;

// The programs' module, relative to the program: beside it in the build tree, in the private
// library folder once installed (the build fills in both).
const platform::PrivateModule& ProgramsModule() {
    static const platform::PrivateModule module{{
        std::filesystem::path(TIDEMARK_MODULE_FOLDER_BUILT) / TIDEMARK_MODULE_FILE,
        std::filesystem::path(TIDEMARK_MODULE_FOLDER_INSTALLED) / TIDEMARK_MODULE_FILE,
    }};
    return module;
}

AutomationError NotOnThisInterface(const std::string& property) {
    return {errnum::NotSupported, "Object doesn't support this property or method: " + property};
}

/// Every failure result becomes an AutomationError with the server's number and description.
class ComponentCalendar final : public CalendarPort {
public:
    ComponentCalendar()
        : wheel_(platform::CreateObject<VellWebObjects::_VellDaywheel>(VellWebObjects::CLSID_VellDaywheel,
                                                                       ProgramsModule())),
          format_(wheel_.query<VellWebObjects::_VellDaywheel2>()),
          names_(wheel_.query<VellWebObjects::_VellDaywheel3>()),
          site_(wheel_.query<VellWebObjects::_VellDaywheel4>()),
          zone_(wheel_.query<VellWebObjects::_VellDaywheel5>()) {}

    void SetHTMLPrefix(const std::string& value) override { CheckResult(wheel_->put_HTMLPrefix(Bstr(value).get())); }
    void SetGenerationStartDate(DATE value) override { CheckResult(wheel_->put_GenerationStartDate(value.Serial())); }
    void SetGenerationEndDate(DATE value) override { CheckResult(wheel_->put_GenerationEndDate(value.Serial())); }
    void SetGenerateAllDays(bool value) override { CheckResult(wheel_->put_GenerateAllDays(ToVariantBool(value))); }
    void SetGenerationType(DATE value) override { CheckResult(wheel_->put_GenerationType(value.Serial())); }
    void SetPreCalHTML(const std::string& value) override { CheckResult(wheel_->put_PreCalHTML(Bstr(value).get())); }
    void SetPostCalHTML(const std::string& value) override { CheckResult(wheel_->put_PostCalHTML(Bstr(value).get())); }
    void SetAddBreaksAfter(bool value) override { CheckResult(wheel_->put_AddBreaksAfter(ToVariantBool(value))); }
    void SetAddBreaksBefore(bool value) override { CheckResult(wheel_->put_AddBreaksBefore(ToVariantBool(value))); }
    void SetDateOrder(DateOrder value) override {
        CheckResult(Format("DateOrder").put_DateOrder(static_cast<int32_t>(value)));
    }
    void SetFieldSeparator(FieldSeparator value) override {
        CheckResult(Format("FieldSeparator").put_FieldSeparator(static_cast<int32_t>(value)));
    }
    void SetHeaderLine(bool value) override { CheckResult(Format("HeaderLine").put_HeaderLine(ToVariantBool(value))); }
    void SetPageFormat(PageFormat value) override {
        CheckResult(Format("PageFormat").put_PageFormat(static_cast<int32_t>(value)));
    }
    void SetLocale(const std::string& value) override { CheckResult(Format("Locale").put_Locale(Bstr(value).get())); }
    void SetFirstDayOfWeek(int32_t value) override { CheckResult(Format("FirstDayOfWeek").put_FirstDayOfWeek(value)); }
    void SetSiteTitle(const std::string& value) override {
        CheckResult(Format("SiteTitle").put_SiteTitle(Bstr(value).get()));
    }
    void SetUpcomingDays(int32_t value) override { CheckResult(Site("UpcomingDays").put_UpcomingDays(value)); }
    void SetUpcomingFrom(DATE value) override { CheckResult(Site("UpcomingFrom").put_UpcomingFrom(value.Serial())); }
    void SetFeedFileName(const std::string& value) override {
        CheckResult(Site("FeedFileName").put_FeedFileName(Bstr(value).get()));
    }
    void SetSiteUrl(const std::string& value) override { CheckResult(Site("SiteUrl").put_SiteUrl(Bstr(value).get())); }
    std::string StartPageFileName() override {
        Bstr name;
        CheckResult(Site("StartPageFileName").get_StartPageFileName(name.put()));
        return name.str();
    }
    PageHTML GetStartPage() override {
        Bstr page;
        CheckResult(Site("GetStartPage").GetStartPage(page.put()));
        const std::string_view text = page.view();
        return PageHTML(text, page.Detach(), [](void* s) noexcept { SysFreeString(static_cast<BSTR>(s)); });
    }
    void SetTimeZone(const std::string& value) override {
        CheckResult(Zone("TimeZone").put_TimeZone(Bstr(value).get()));
    }
    /// A module without _VellDaywheel3 names its pages by the same rule, under the prefix it holds.
    std::string PageFileName(DATE day) override {
        Bstr name;
        if (names_) {
            CheckResult(names_->PageFileName(day.Serial(), name.put()));
            return name.str();
        }
        CheckResult(wheel_->get_HTMLPrefix(name.put()));
        return vell::PageFileName(name.str(), day);
    }
    std::string StyleSheetFileName() override {
        Bstr name;
        CheckResult(Format("StyleSheetFileName").get_StyleSheetFileName(name.put()));
        return name.str();
    }
    std::string StyleSheetText() override {
        Bstr text;
        CheckResult(Format("StyleSheetText").get_StyleSheetText(text.put()));
        return text.str();
    }
    void SetSheetName(const std::string& value) override {
        CheckResult(Format("SheetName").put_SheetName(Bstr(value).get()));
    }
    void SetSpreadsheetFileName(const std::string& value) override {
        CheckResult(wheel_->put_SpreadsheetFileName(Bstr(value).get()));
    }
    DATE GetFirstDateOnSpreadsheet() override {
        platform::DATE result = 0;
        CheckResult(wheel_->get_GetFirstDateOnSpreadsheet(&result));
        return DATE(result);
    }
    DATE GetLastDateOnSpreadsheet() override {
        platform::DATE result = 0;
        CheckResult(wheel_->get_GetLastDateOnSpreadsheet(&result));
        return DATE(result);
    }
    std::vector<ScheduleItem> ScheduleItems() override {
        platform::ComPtr<VellWebObjects::SchedObjectColl> collection;
        CheckResult(wheel_->get_ScheduleCollection(collection.put()));
        int32_t count = 0;
        CheckResult(collection->get_Count(&count));
        std::vector<ScheduleItem> items;
        items.reserve(static_cast<size_t>(count));
        for (int32_t position = 1; position <= count; ++position) {
            platform::Variant index = platform::Variant::Int32(position);
            platform::ComPtr<VellWebObjects::SchedObject> item;
            CheckResult(collection->get_Item(index.get(), item.put()));
            items.push_back(ItemOf(*item.get()));
        }
        return items;
    }
    bool IsThereRefPage(DATE& dtShow) override {
        platform::DATE day = dtShow.Serial();
        VARIANT_BOOL result = platform::VARIANT_FALSE;
        CheckResult(wheel_->IsThereRefPage(&day, &result));
        dtShow = DATE(day);
        return result != platform::VARIANT_FALSE;
    }
    PageHTML GetHTML(DATE& dtShow) override {
        platform::DATE day = dtShow.Serial();
        Bstr page;
        CheckResult(wheel_->GetHTML(&day, page.put()));
        dtShow = DATE(day);
        // The server's string is kept as it came, not copied: pages are the bulk of a run's text.
        const std::string_view text = page.view();
        return PageHTML(text, page.Detach(), [](void* s) noexcept { SysFreeString(static_cast<BSTR>(s)); });
    }

private:
    static ScheduleItem ItemOf(VellWebObjects::SchedObject& item) {
        platform::DATE start = 0, end = 0;
        Bstr description;
        CheckResult(item.get_DateStart(&start));
        CheckResult(item.get_DateEnd(&end));
        CheckResult(item.get_Description(description.put()));
        return {DATE(start), DATE(end), description.str()};
    }

    // A module without the extended interface refuses a file written otherwise, or a page format
    // other than the classic one, rather than going on the default way.
    VellWebObjects::_VellDaywheel2& Format(const std::string& property) const {
        if (!format_) throw NotOnThisInterface(property);
        return *format_.get();
    }

    // A module without the start page refuses the html5 site's settings: its pages would link to a
    // start page it cannot write.
    VellWebObjects::_VellDaywheel4& Site(const std::string& property) const {
        if (!site_) throw NotOnThisInterface(property);
        return *site_.get();
    }

    // A module without the zone refuses it rather than writing floating times into the one-event
    // files of a site whose feed is in that zone.
    VellWebObjects::_VellDaywheel5& Zone(const std::string& property) const {
        if (!zone_) throw NotOnThisInterface(property);
        return *zone_.get();
    }

    platform::ComPtr<VellWebObjects::_VellDaywheel> wheel_;
    platform::ComPtr<VellWebObjects::_VellDaywheel2> format_;  // the same object; null from an older module
    platform::ComPtr<VellWebObjects::_VellDaywheel3> names_;   // the same object; null from an older module
    platform::ComPtr<VellWebObjects::_VellDaywheel4> site_;    // the same object; null from an older module
    platform::ComPtr<VellWebObjects::_VellDaywheel5> zone_;    // the same object; null from an older module
};

}  // namespace

BuilderServices ComponentBuilderServices() {
    return HostBuilderServices([] { return std::make_unique<ComponentCalendar>(); });
}

}  // namespace vell
