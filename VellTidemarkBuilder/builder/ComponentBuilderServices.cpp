// Builder services over the component layer: calendar objects created by class identity, their
// settings put by name (INamedValues), their pages and queries through the numbered interfaces'
// function tables (early binding). The objects come from the module the program was built or
// installed with, whatever the registration says.
#include <filesystem>
#include <memory>
#include <string>

#include "VellTidemarkBuilder/builder/HostBuilderServices.h"
#include "VellWebObjects/automation/include/VellWebObjects_i.h"
#include "VellWebObjects/calendar/PageFileName.h"
#include "VellWebObjects/calendar/SettingsTable.h"
#include "errors/AutomationError.h"
#include "platform/Creation.h"
#include "platform/Strings.h"
#include "platform/Variant.h"

namespace vell {
namespace {

using platform::Bstr;
using platform::BSTR;
using platform::CheckResult;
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

/// A value as the variant a component takes.
platform::Variant VariantOf(const NamedValue& value) {
    switch (TypeOfValue(value)) {
        case ValueType::Boolean: return platform::Variant::Bool(std::get<bool>(value));
        case ValueType::Number: return platform::Variant::Int32(std::get<int32_t>(value));
        case ValueType::Date: return platform::Variant::Date(std::get<DATE>(value).Serial());
        default: return platform::Variant::String(std::get<std::string>(value));
    }
}

/// Every failure result becomes an AutomationError with the server's number and description.
class ComponentCalendar final : public CalendarPort {
public:
    ComponentCalendar()
        : wheel_(platform::CreateObject<VellWebObjects::_VellDaywheel>(VellWebObjects::CLSID_VellDaywheel,
                                                                       ProgramsModule())),
          named_(wheel_.query<VellWebObjects::INamedValues>()),
          format_(wheel_.query<VellWebObjects::_VellDaywheel2>()),
          names_(wheel_.query<VellWebObjects::_VellDaywheel3>()),
          site_(wheel_.query<VellWebObjects::_VellDaywheel4>()) {}

    /// Only the values that differ from a fresh calendar's are put, so a module that lacks a
    /// setting still writes what it knows; the schedule file goes last, always: it reads the file.
    void Configure(const CalendarSettings& settings) override {
        const CalendarSettings fresh;
        for (const SettingRow& row : kCalendarSettings)
            if (row.effect != SettingEffect::LoadsSchedule && row.get(settings) != row.get(fresh))
                Put(row.name, row.get(settings));
        for (const SettingRow& row : kCalendarSettings)
            if (row.effect == SettingEffect::LoadsSchedule) Put(row.name, row.get(settings));
    }
    void CheckSetting(std::string_view name, const NamedValue& value) override { Put(name, value); }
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
    std::vector<LoadProblem> LoadProblems() override {
        platform::Variant value = Get("LoadProblems");
        platform::ComPtr<VellWebObjects::ScheduleProblems> problems;
        if (value->vt != platform::VT_DISPATCH || !value->dispatchVal ||
            platform::Failed(value->dispatchVal->QueryInterface(VellWebObjects::ScheduleProblems::iid,
                                                                 problems.put_void())))
            throw NotOnThisInterface("LoadProblems");
        int32_t count = 0;
        CheckResult(problems->get_Count(&count));
        std::vector<LoadProblem> all;
        for (int32_t position = 1; position <= count; ++position) {
            platform::ComPtr<VellWebObjects::ScheduleProblem> problem;
            CheckResult(problems->get_Item(position, problem.put()));
            all.push_back(ProblemOf(*problem.get()));
        }
        return all;
    }
    std::string FeedText() override { return TextOf(Get("FeedText"), "FeedText"); }
    std::string WordsNote() override { return TextOf(Get("WordsNote"), "WordsNote"); }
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
    static LoadProblem ProblemOf(VellWebObjects::ScheduleProblem& problem) {
        Bstr kind, place, record, text;
        CheckResult(problem.get_Kind(kind.put()));
        CheckResult(problem.get_Place(place.put()));
        CheckResult(problem.get_Record(record.put()));
        CheckResult(problem.get_Text(text.put()));
        return {ParseWord<LoadProblemKind>(kind.view()).value_or(LoadProblemKind::Reading), place.str(), record.str(),
                text.str()};
    }

    static std::string TextOf(const platform::Variant& value, const std::string& name) {
        if (value->vt != platform::VT_BSTR) throw NotOnThisInterface(name);
        return std::string(platform::View(value->bstrVal));
    }

    static ScheduleItem ItemOf(VellWebObjects::SchedObject& item) {
        platform::DATE start = 0, end = 0;
        Bstr description;
        CheckResult(item.get_DateStart(&start));
        CheckResult(item.get_DateEnd(&end));
        CheckResult(item.get_Description(description.put()));
        return {DATE(start), DATE(end), description.str()};
    }

    // A module without the extended interface has no style sheet to give.
    VellWebObjects::_VellDaywheel2& Format(const std::string& property) const {
        if (!format_) throw NotOnThisInterface(property);
        return *format_.get();
    }

    // A module without the start page cannot write the html5 site's.
    VellWebObjects::_VellDaywheel4& Site(const std::string& property) const {
        if (!site_) throw NotOnThisInterface(property);
        return *site_.get();
    }

    /// A value the object reports by name; a module without INamedValues has none of them.
    platform::Variant Get(std::string_view name) {
        if (!named_) throw NotOnThisInterface(std::string(name));
        Bstr text(name);
        platform::Variant value;
        CheckResult(named_->GetValue(text.get(), value.put()));
        return value;
    }

    /// Through INamedValues; a module older than it is asked by name through IDispatch, which
    /// answers 438 for a setting it does not know, as INamedValues does.
    void Put(std::string_view name, const NamedValue& value) {
        Bstr text(name);
        platform::Variant variant = VariantOf(value);
        if (named_) {
            CheckResult(named_->PutValue(text.get(), variant.get()));
            return;
        }
        const char* names[] = {text.get()};
        platform::DISPID id = platform::DISPID_UNKNOWN;
        if (platform::Failed(wheel_->GetIDsOfNames({}, names, 1, 0, &id))) throw NotOnThisInterface(std::string(name));
        platform::DISPID putId = platform::DISPID_PROPERTYPUT;
        platform::DISPPARAMS params{variant.get(), &putId, 1, 1};
        platform::EXCEPINFO exception{};
        const platform::HRESULT hr =
            wheel_->Invoke(id, {}, 0, platform::DISPATCH_PROPERTYPUT, &params, nullptr, &exception, nullptr);
        const std::string description = exception.description ? exception.description : "";
        SysFreeString(exception.source);
        SysFreeString(exception.description);
        SysFreeString(exception.helpFile);
        if (platform::Failed(hr))
            throw AutomationError(platform::ErrorNumberFromResult(exception.scode ? exception.scode : hr),
                                  description.empty() ? platform::DescribeResult(hr) : description);
    }

    platform::ComPtr<VellWebObjects::_VellDaywheel> wheel_;
    platform::ComPtr<VellWebObjects::INamedValues> named_;     // the same object; null from an older module
    platform::ComPtr<VellWebObjects::_VellDaywheel2> format_;  // the same object; null from an older module
    platform::ComPtr<VellWebObjects::_VellDaywheel3> names_;   // the same object; null from an older module
    platform::ComPtr<VellWebObjects::_VellDaywheel4> site_;    // the same object; null from an older module
};

}  // namespace

BuilderServices ComponentBuilderServices() {
    return HostBuilderServices([] { return std::make_unique<ComponentCalendar>(); });
}

}  // namespace vell
