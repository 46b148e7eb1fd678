// DaywheelObject: the creatable calendar object, _VellDaywheel5 (and so _VellDaywheel4, _VellDaywheel3,
// _VellDaywheel2 and _VellDaywheel) over the core VellDaywheel.
#pragma once

#include <memory>

#include "VellWebObjects/automation/Dual.h"
#include "VellWebObjects/automation/ScheduleObjects.h"
#include "VellWebObjects/automation/include/VellWebObjects_i.h"
#include "VellWebObjects/calendar/VellDaywheel.h"

namespace vell::automation {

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

class DaywheelObject : public Dual<DaywheelObject, VellWebObjects::_VellDaywheel5> {
public:
    DaywheelObject();

    HRESULT put_AddBreaksAfter(VARIANT_BOOL value) noexcept override;
    HRESULT get_AddBreaksAfter(VARIANT_BOOL* result) noexcept override;
    HRESULT put_AddBreaksBefore(VARIANT_BOOL value) noexcept override;
    HRESULT get_AddBreaksBefore(VARIANT_BOOL* result) noexcept override;
    HRESULT put_PostCalHTML(BSTR value) noexcept override;
    HRESULT get_PostCalHTML(BSTR* result) noexcept override;
    HRESULT put_PreCalHTML(BSTR value) noexcept override;
    HRESULT get_PreCalHTML(BSTR* result) noexcept override;
    HRESULT get_GetLastDateOnSpreadsheet(DATE* result) noexcept override;
    HRESULT get_GetFirstDateOnSpreadsheet(DATE* result) noexcept override;
    HRESULT put_GenerationType(DATE value) noexcept override;
    HRESULT get_GenerationType(DATE* result) noexcept override;
    HRESULT put_GenerationEndDate(DATE value) noexcept override;
    HRESULT get_GenerationEndDate(DATE* result) noexcept override;
    HRESULT put_GenerationStartDate(DATE value) noexcept override;
    HRESULT get_GenerationStartDate(DATE* result) noexcept override;
    HRESULT put_GenerateAllDays(VARIANT_BOOL value) noexcept override;
    HRESULT get_GenerateAllDays(VARIANT_BOOL* result) noexcept override;
    HRESULT put_HTMLPrefix(BSTR value) noexcept override;
    HRESULT get_HTMLPrefix(BSTR* result) noexcept override;
    HRESULT put_HeadingTextColor(BSTR value) noexcept override;
    HRESULT get_HeadingTextColor(BSTR* result) noexcept override;
    HRESULT put_BackgroundURL(BSTR value) noexcept override;
    HRESULT get_BackgroundURL(BSTR* result) noexcept override;
    HRESULT put_BackGroundColor(BSTR value) noexcept override;
    HRESULT get_BackGroundColor(BSTR* result) noexcept override;
    HRESULT put_HeadingBackgroundColor(BSTR value) noexcept override;
    HRESULT get_HeadingBackgroundColor(BSTR* result) noexcept override;
    HRESULT put_CalColor(BSTR value) noexcept override;
    HRESULT get_CalColor(BSTR* result) noexcept override;
    HRESULT put_ShadeColor(BSTR value) noexcept override;
    HRESULT get_ShadeColor(BSTR* result) noexcept override;
    HRESULT put_SpreadsheetFileName(BSTR value) noexcept override;
    HRESULT get_SpreadsheetFileName(BSTR* result) noexcept override;
    HRESULT get_ScheduleCollection(VellWebObjects::SchedObjectColl** result) noexcept override;
    HRESULT GetHTML(DATE* dtShow, BSTR* result) noexcept override;
    HRESULT IsThereRefPage(DATE* dtShow, VARIANT_BOOL* result) noexcept override;

    HRESULT put_DateOrder(int32_t value) noexcept override;
    HRESULT get_DateOrder(int32_t* result) noexcept override;
    HRESULT put_FieldSeparator(int32_t value) noexcept override;
    HRESULT get_FieldSeparator(int32_t* result) noexcept override;
    HRESULT put_HeaderLine(VARIANT_BOOL value) noexcept override;
    HRESULT get_HeaderLine(VARIANT_BOOL* result) noexcept override;
    HRESULT put_PageFormat(int32_t value) noexcept override;
    HRESULT get_PageFormat(int32_t* result) noexcept override;
    HRESULT put_Locale(BSTR value) noexcept override;
    HRESULT get_Locale(BSTR* result) noexcept override;
    HRESULT put_FirstDayOfWeek(int32_t value) noexcept override;
    HRESULT get_FirstDayOfWeek(int32_t* result) noexcept override;
    HRESULT put_StyleSheet(BSTR value) noexcept override;
    HRESULT get_StyleSheet(BSTR* result) noexcept override;
    HRESULT put_SiteTitle(BSTR value) noexcept override;
    HRESULT get_SiteTitle(BSTR* result) noexcept override;
    HRESULT get_StyleSheetFileName(BSTR* result) noexcept override;
    HRESULT get_StyleSheetText(BSTR* result) noexcept override;
    HRESULT put_SheetName(BSTR value) noexcept override;
    HRESULT get_SheetName(BSTR* result) noexcept override;

    HRESULT PageFileName(DATE day, BSTR* result) noexcept override;

    HRESULT put_UpcomingDays(int32_t value) noexcept override;
    HRESULT get_UpcomingDays(int32_t* result) noexcept override;
    HRESULT put_UpcomingFrom(DATE value) noexcept override;
    HRESULT get_UpcomingFrom(DATE* result) noexcept override;
    HRESULT put_FeedFileName(BSTR value) noexcept override;
    HRESULT get_FeedFileName(BSTR* result) noexcept override;
    HRESULT put_SiteUrl(BSTR value) noexcept override;
    HRESULT get_SiteUrl(BSTR* result) noexcept override;
    HRESULT get_StartPageFileName(BSTR* result) noexcept override;
    HRESULT GetStartPage(BSTR* result) noexcept override;

    HRESULT put_TimeZone(BSTR value) noexcept override;
    HRESULT get_TimeZone(BSTR* result) noexcept override;

private:
    using StringSetter = void (vell::VellDaywheel::*)(std::string);
    using StringGetter = const std::string& (vell::VellDaywheel::*)() const;
    using DateSetter = void (vell::VellDaywheel::*)(vell::DATE);
    using DateGetter = vell::DATE (vell::VellDaywheel::*)() const;
    using BoolSetter = void (vell::VellDaywheel::*)(bool);
    using BoolGetter = bool (vell::VellDaywheel::*)() const;
    HRESULT SetString(StringSetter set, BSTR value) noexcept;
    HRESULT GetString(StringGetter get, BSTR* result) noexcept;
    HRESULT SetDate(DateSetter set, DATE value) noexcept;
    HRESULT GetDate(DateGetter get, DATE* result) noexcept;
    HRESULT SetBool(BoolSetter set, VARIANT_BOOL value) noexcept;
    HRESULT GetBool(BoolGetter get, VARIANT_BOOL* result) noexcept;

    std::unique_ptr<vell::VellDaywheel> core_;
    ComPtr<CollectionObject> collection_;  // the one collection, released with the object
};

}  // namespace vell::automation
