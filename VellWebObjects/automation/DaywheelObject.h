// DaywheelObject: the creatable calendar object over the core VellDaywheel: its numbered interfaces
// (the newest extends every older one) and INamedValues, all made from the settings table.
#pragma once

#include <memory>

#include "VellWebObjects/automation/Dual.h"
#include "VellWebObjects/automation/ScheduleObjects.h"
#include "VellWebObjects/automation/include/VellWebObjects_i.h"
#include "VellWebObjects/calendar/VellDaywheel.h"

namespace vell::automation {

// Each specialization gives TypeOf<I**> in Invokers.h the IDL name for an out parameter of that
// numbered interface, so a member whose result is one of these interfaces can build its
// member-table row.
template <>
inline constexpr const char* kInterfaceOutName<VellWebObjects::_VellDaywheel> = "_VellDaywheel**";
template <>
inline constexpr const char* kInterfaceOutName<VellWebObjects::_VellDaywheel2> = "_VellDaywheel2**";
template <>
inline constexpr const char* kInterfaceOutName<VellWebObjects::_VellDaywheel3> = "_VellDaywheel3**";
template <>
inline constexpr const char* kInterfaceOutName<VellWebObjects::_VellDaywheel4> = "_VellDaywheel4**";
template <>
inline constexpr const char* kInterfaceOutName<VellWebObjects::_VellDaywheel5> = "_VellDaywheel5**";

/// The newest numbered interface; late binding reaches its members and every setting by name.
using NewestWheel = VellWebObjects::_VellDaywheel5;

// Each setting of a numbered interface: its put and get, both forwarding to the settings table.
#define VELL_SETTING_MEMBERS(Name, Type)                     \
    HRESULT put_##Name(Type value) noexcept override;        \
    HRESULT get_##Name(Type* result) noexcept override;

// Dual takes its late-bound members from LateBoundMembers(), which this class declares.
// QueryInterface answers any iid found by walking NewestWheel and its Base chain, and also
// INamedValues.
class DaywheelObject : public Dual<DaywheelObject, NewestWheel, VellWebObjects::INamedValues> {
public:
    DaywheelObject();

    /// The interface's members, then the settings reached by name only.
    static const MemberTable& LateBoundMembers() noexcept;

    // Each line expands to a put_ and a get_ override, and both forward to the settings table. The
    // macro is undefined right after the class, so it goes no further than this header.
    VELL_SETTING_MEMBERS(AddBreaksAfter, VARIANT_BOOL)
    VELL_SETTING_MEMBERS(AddBreaksBefore, VARIANT_BOOL)
    VELL_SETTING_MEMBERS(PostCalHTML, BSTR)
    VELL_SETTING_MEMBERS(PreCalHTML, BSTR)
    VELL_SETTING_MEMBERS(GenerationType, DATE)
    VELL_SETTING_MEMBERS(GenerationEndDate, DATE)
    VELL_SETTING_MEMBERS(GenerationStartDate, DATE)
    VELL_SETTING_MEMBERS(GenerateAllDays, VARIANT_BOOL)
    VELL_SETTING_MEMBERS(HTMLPrefix, BSTR)
    VELL_SETTING_MEMBERS(HeadingTextColor, BSTR)
    VELL_SETTING_MEMBERS(BackgroundURL, BSTR)
    VELL_SETTING_MEMBERS(BackGroundColor, BSTR)
    VELL_SETTING_MEMBERS(HeadingBackgroundColor, BSTR)
    VELL_SETTING_MEMBERS(CalColor, BSTR)
    VELL_SETTING_MEMBERS(ShadeColor, BSTR)
    VELL_SETTING_MEMBERS(SpreadsheetFileName, BSTR)
    VELL_SETTING_MEMBERS(DateOrder, int32_t)
    VELL_SETTING_MEMBERS(FieldSeparator, int32_t)
    VELL_SETTING_MEMBERS(HeaderLine, VARIANT_BOOL)
    VELL_SETTING_MEMBERS(PageFormat, int32_t)
    VELL_SETTING_MEMBERS(Locale, BSTR)
    VELL_SETTING_MEMBERS(FirstDayOfWeek, int32_t)
    VELL_SETTING_MEMBERS(StyleSheet, BSTR)
    VELL_SETTING_MEMBERS(SiteTitle, BSTR)
    VELL_SETTING_MEMBERS(SheetName, BSTR)
    VELL_SETTING_MEMBERS(UpcomingDays, int32_t)
    VELL_SETTING_MEMBERS(UpcomingFrom, DATE)
    VELL_SETTING_MEMBERS(FeedFileName, BSTR)
    VELL_SETTING_MEMBERS(SiteUrl, BSTR)
    VELL_SETTING_MEMBERS(TimeZone, BSTR)

    HRESULT get_GetLastDateOnSpreadsheet(DATE* result) noexcept override;
    HRESULT get_GetFirstDateOnSpreadsheet(DATE* result) noexcept override;
    HRESULT get_ScheduleCollection(VellWebObjects::SchedObjectColl** result) noexcept override;
    // Because dtShow is a DATE*, a late-bound call that passes a by-reference DATE variant hands
    // the member the caller's own storage. Any other argument is first converted into a local
    // copy, and the member gets that copy.
    HRESULT GetHTML(DATE* dtShow, BSTR* result) noexcept override;
    HRESULT IsThereRefPage(DATE* dtShow, VARIANT_BOOL* result) noexcept override;
    HRESULT get_StyleSheetFileName(BSTR* result) noexcept override;
    HRESULT get_StyleSheetText(BSTR* result) noexcept override;
    HRESULT PageFileName(DATE day, BSTR* result) noexcept override;
    HRESULT get_StartPageFileName(BSTR* result) noexcept override;
    HRESULT GetStartPage(BSTR* result) noexcept override;

    // INamedValues reaches settings by name and passes them as VARIANTs. get_NameCount and NameAt
    // let a caller walk through the names.
    HRESULT GetValue(BSTR name, VARIANT* result) noexcept override;
    HRESULT PutValue(BSTR name, VARIANT* value) noexcept override;
    HRESULT get_NameCount(int32_t* result) noexcept override;
    HRESULT NameAt(int32_t index, BSTR* result) noexcept override;

private:
    // Put and Get are shared by every put_ and get_ setting member. Each call passes the
    // settings-table row of the setting it handles.
    template <typename V>
    HRESULT Put(const vell::SettingRow& row, V value) noexcept;
    template <typename V>
    HRESULT Get(const vell::SettingRow& row, V* result) noexcept;

    // Owned only by this object, so the core is destroyed together with it.
    std::unique_ptr<vell::VellDaywheel> core_;
    // The ComPtr holds one reference and gives it up in the object's destructor.
    ComPtr<CollectionObject> collection_;  // the one collection, released with the object
};

#undef VELL_SETTING_MEMBERS

}  // namespace vell::automation
