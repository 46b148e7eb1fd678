// VellWebObjects_i.h: the interfaces and identities of the VellWebObjects automation library, for
// clients that bind early (call through the function table rather than by name).
//
// Usage:
//   #include "VellWebObjects/automation/include/VellWebObjects_i.h"
//   #include "platform/Creation.h"
//   auto wheel = vell::platform::CreateObject<VellWebObjects::_VellDaywheel>(VellWebObjects::CLSID_VellDaywheel);
//   vell::platform::CheckResult(wheel->put_HTMLPrefix(vell::platform::Bstr("cal").get()));
//   vell::platform::DATE day = 36230;  // by reference, left unchanged
//   vell::platform::Bstr page;
//   vell::platform::CheckResult(wheel->GetHTML(&day, page.put()));
// Every member returns an HRESULT; on failure the thread's error information holds the number and
// description (CheckResult turns both into vell::AutomationError). Strings passed in stay the
// caller's; strings and interfaces handed out belong to the caller (Bstr, ComPtr release them).
// Properties are put_X then get_X; results come last, through a pointer. The members' DISPIDs and
// help are the member tables' (the type library shows them); this header declares the function
// tables only.
#pragma once

#include "VellWebObjects/calendar/GenerateOptions.h"
#include "platform/Abi.h"

namespace VellWebObjects {

using vell::platform::BSTR;
using vell::platform::DATE;
using vell::platform::GUID;
using vell::platform::HRESULT;
using vell::platform::IDispatch;
using vell::platform::IUnknown;
using vell::platform::VARIANT;
using vell::platform::VARIANT_BOOL;

inline constexpr GUID LIBID_VellWebObjects{
    0xAA34B2AF, 0x54C0, 0x11D2, {0xB0, 0xB5, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
inline constexpr unsigned short kLibraryVersionMajor = 52;
inline constexpr unsigned short kLibraryVersionMinor = 0;
inline constexpr GUID CLSID_VellDaywheel{0xD710DCF2, 0xD7DC, 0x11D2, {0xA5, 0x73, 0x32, 0x98, 0x2E, 0x00, 0x00, 0x00}};
inline constexpr const char* kProgId_VellDaywheel = "VellWebObjects.VellDaywheel";
inline constexpr GUID GUID_GENERATEOPTIONS{
    0xD710DCF3, 0xD7DC, 0x11D2, {0xA5, 0x73, 0x32, 0x98, 0x2E, 0x00, 0x00, 0x00}};

/// The kind of range of a run; GenerationType holds it as the DATE of that serial number.
using vell::GENERATEOPTIONS;
using enum vell::GENERATEOPTIONS;

/// One schedule item.
struct SchedObject : IDispatch {
    static constexpr GUID iid{0xD710DCED, 0xD7DC, 0x11D2, {0xA5, 0x73, 0x32, 0x98, 0x2E, 0x00, 0x00, 0x00}};
    using Base = IDispatch;
    virtual HRESULT IsDateOn(DATE* dtCompare, VARIANT_BOOL* result) noexcept = 0;
    virtual HRESULT put_Description(BSTR value) noexcept = 0;
    virtual HRESULT get_Description(BSTR* result) noexcept = 0;
    virtual HRESULT put_DateEnd(DATE value) noexcept = 0;
    virtual HRESULT get_DateEnd(DATE* result) noexcept = 0;
    virtual HRESULT put_DateStart(DATE value) noexcept = 0;
    virtual HRESULT get_DateStart(DATE* result) noexcept = 0;
};

/// The ordered schedule of a calendar object; positions run from 1.
struct SchedObjectColl : IDispatch {
    static constexpr GUID iid{0xD710DCEF, 0xD7DC, 0x11D2, {0xA5, 0x73, 0x32, 0x98, 0x2E, 0x00, 0x00, 0x00}};
    using Base = IDispatch;
    /// sKey may be null (omitted); a non-empty key must be new to the collection.
    virtual HRESULT Add(DATE* DateStart, DATE* DateEnd, BSTR* Description, BSTR* sKey,
                        SchedObject** result) noexcept = 0;
    virtual HRESULT get_Item(VARIANT* vntIndexKey, SchedObject** result) noexcept = 0;  // 0 (default)
    virtual HRESULT get_Count(int32_t* result) noexcept = 0;
    virtual HRESULT Remove(VARIANT* vntIndexKey) noexcept = 0;
    virtual HRESULT get_NewEnum(IUnknown** result) noexcept = 0;  // -4, an IEnumVARIANT
};

/// The calendar object's default interface (dual, hidden).
struct _VellDaywheel : IDispatch {
    static constexpr GUID iid{0xD710DCF1, 0xD7DC, 0x11D2, {0xA5, 0x73, 0x32, 0x98, 0x2E, 0x00, 0x00, 0x00}};
    using Base = IDispatch;
    virtual HRESULT put_AddBreaksAfter(VARIANT_BOOL value) noexcept = 0;
    virtual HRESULT get_AddBreaksAfter(VARIANT_BOOL* result) noexcept = 0;
    virtual HRESULT put_AddBreaksBefore(VARIANT_BOOL value) noexcept = 0;
    virtual HRESULT get_AddBreaksBefore(VARIANT_BOOL* result) noexcept = 0;
    virtual HRESULT put_PostCalHTML(BSTR value) noexcept = 0;
    virtual HRESULT get_PostCalHTML(BSTR* result) noexcept = 0;
    virtual HRESULT put_PreCalHTML(BSTR value) noexcept = 0;
    virtual HRESULT get_PreCalHTML(BSTR* result) noexcept = 0;
    virtual HRESULT get_GetLastDateOnSpreadsheet(DATE* result) noexcept = 0;
    virtual HRESULT get_GetFirstDateOnSpreadsheet(DATE* result) noexcept = 0;
    virtual HRESULT put_GenerationType(DATE value) noexcept = 0;
    virtual HRESULT get_GenerationType(DATE* result) noexcept = 0;
    virtual HRESULT put_GenerationEndDate(DATE value) noexcept = 0;
    virtual HRESULT get_GenerationEndDate(DATE* result) noexcept = 0;
    virtual HRESULT put_GenerationStartDate(DATE value) noexcept = 0;
    virtual HRESULT get_GenerationStartDate(DATE* result) noexcept = 0;
    virtual HRESULT put_GenerateAllDays(VARIANT_BOOL value) noexcept = 0;
    virtual HRESULT get_GenerateAllDays(VARIANT_BOOL* result) noexcept = 0;
    virtual HRESULT put_HTMLPrefix(BSTR value) noexcept = 0;
    virtual HRESULT get_HTMLPrefix(BSTR* result) noexcept = 0;
    virtual HRESULT put_HeadingTextColor(BSTR value) noexcept = 0;
    virtual HRESULT get_HeadingTextColor(BSTR* result) noexcept = 0;
    virtual HRESULT put_BackgroundURL(BSTR value) noexcept = 0;
    virtual HRESULT get_BackgroundURL(BSTR* result) noexcept = 0;
    virtual HRESULT put_BackGroundColor(BSTR value) noexcept = 0;
    virtual HRESULT get_BackGroundColor(BSTR* result) noexcept = 0;
    virtual HRESULT put_HeadingBackgroundColor(BSTR value) noexcept = 0;
    virtual HRESULT get_HeadingBackgroundColor(BSTR* result) noexcept = 0;
    virtual HRESULT put_CalColor(BSTR value) noexcept = 0;
    virtual HRESULT get_CalColor(BSTR* result) noexcept = 0;
    virtual HRESULT put_ShadeColor(BSTR value) noexcept = 0;
    virtual HRESULT get_ShadeColor(BSTR* result) noexcept = 0;
    virtual HRESULT put_SpreadsheetFileName(BSTR value) noexcept = 0;
    virtual HRESULT get_SpreadsheetFileName(BSTR* result) noexcept = 0;
    virtual HRESULT get_ScheduleCollection(SchedObjectColl** result) noexcept = 0;
    virtual HRESULT GetHTML(DATE* dtShow, BSTR* result) noexcept = 0;
    virtual HRESULT IsThereRefPage(DATE* dtShow, VARIANT_BOOL* result) noexcept = 0;
};

/// _VellDaywheel extended with how the schedule file is written and how the pages are written; the
/// calendar object answers both. DateOrder: 0 month first, 1 day first, 2 year first.
/// FieldSeparator: 0 comma, 1 semicolon, 2 tab, 3 detected from the first record. PageFormat:
/// 0 classic, 1 html5; Locale a BCP 47 tag; FirstDayOfWeek 0 the locale's, 1 Sunday ... 7 Saturday.
/// Other values fail with error 5. SheetName: the worksheet a workbook schedule is read from;
/// empty for the first.
struct _VellDaywheel2 : _VellDaywheel {
    static constexpr GUID iid{0x7F18EDF6, 0x274C, 0x4898, {0xB1, 0xFF, 0xBB, 0x9F, 0x64, 0xA7, 0x48, 0xDB}};
    using Base = _VellDaywheel;
    virtual HRESULT put_DateOrder(int32_t value) noexcept = 0;
    virtual HRESULT get_DateOrder(int32_t* result) noexcept = 0;
    virtual HRESULT put_FieldSeparator(int32_t value) noexcept = 0;
    virtual HRESULT get_FieldSeparator(int32_t* result) noexcept = 0;
    virtual HRESULT put_HeaderLine(VARIANT_BOOL value) noexcept = 0;
    virtual HRESULT get_HeaderLine(VARIANT_BOOL* result) noexcept = 0;
    virtual HRESULT put_PageFormat(int32_t value) noexcept = 0;
    virtual HRESULT get_PageFormat(int32_t* result) noexcept = 0;
    virtual HRESULT put_Locale(BSTR value) noexcept = 0;
    virtual HRESULT get_Locale(BSTR* result) noexcept = 0;
    virtual HRESULT put_FirstDayOfWeek(int32_t value) noexcept = 0;
    virtual HRESULT get_FirstDayOfWeek(int32_t* result) noexcept = 0;
    virtual HRESULT put_StyleSheet(BSTR value) noexcept = 0;
    virtual HRESULT get_StyleSheet(BSTR* result) noexcept = 0;
    virtual HRESULT put_SiteTitle(BSTR value) noexcept = 0;
    virtual HRESULT get_SiteTitle(BSTR* result) noexcept = 0;
    virtual HRESULT get_StyleSheetFileName(BSTR* result) noexcept = 0;
    virtual HRESULT get_StyleSheetText(BSTR* result) noexcept = 0;
    virtual HRESULT put_SheetName(BSTR value) noexcept = 0;
    virtual HRESULT get_SheetName(BSTR* result) noexcept = 0;
};

/// _VellDaywheel2 extended with the page file name rule, so that a client writes its pages under
/// the names the pages link to: PageFileName(day) is HTMLPrefix, the day as yyyymmdd, ".htm".
struct _VellDaywheel3 : _VellDaywheel2 {
    static constexpr GUID iid{0x4712175B, 0x16FA, 0x4EEE, {0x85, 0x6A, 0x19, 0x57, 0x6C, 0x68, 0xF7, 0x8C}};
    using Base = _VellDaywheel2;
    virtual HRESULT PageFileName(DATE day, BSTR* result) noexcept = 0;
};

/// _VellDaywheel3 extended with the html5 site's start page and the links its pages offer.
/// UpcomingDays: how many coming days with items the start page lists (1 to 366, at most 100
/// items); UpcomingFrom: the day they start from, the run's day (0: the first day with items);
/// FeedFileName: the feed the pages offer to subscribe to, empty for none; SiteUrl: the site's
/// public address, empty when not known; StartPageFileName: HTMLPrefix followed by "index.html";
/// GetStartPage: the start page, error 5 for the classic format.
struct _VellDaywheel4 : _VellDaywheel3 {
    static constexpr GUID iid{0x78490F6F, 0x73CE, 0x4E3F, {0xB6, 0xAF, 0x47, 0x02, 0x0A, 0x69, 0xBD, 0xDB}};
    using Base = _VellDaywheel3;
    virtual HRESULT put_UpcomingDays(int32_t value) noexcept = 0;
    virtual HRESULT get_UpcomingDays(int32_t* result) noexcept = 0;
    virtual HRESULT put_UpcomingFrom(DATE value) noexcept = 0;
    virtual HRESULT get_UpcomingFrom(DATE* result) noexcept = 0;
    virtual HRESULT put_FeedFileName(BSTR value) noexcept = 0;
    virtual HRESULT get_FeedFileName(BSTR* result) noexcept = 0;
    virtual HRESULT put_SiteUrl(BSTR value) noexcept = 0;
    virtual HRESULT get_SiteUrl(BSTR* result) noexcept = 0;
    virtual HRESULT get_StartPageFileName(BSTR* result) noexcept = 0;
    virtual HRESULT GetStartPage(BSTR* result) noexcept = 0;
};

/// _VellDaywheel4 extended with the zone of the items' times ("Europe/Berlin"), as the feed's: an
/// html5 item's "Add to calendar" event is in it. Empty (the default): floating local times. A
/// zone the calendar library does not know is refused with error 5.
struct _VellDaywheel5 : _VellDaywheel4 {
    static constexpr GUID iid{0x3F897C04, 0x89E6, 0x4613, {0x92, 0x3F, 0xF9, 0xB7, 0x1E, 0x74, 0xE9, 0xD0}};
    using Base = _VellDaywheel4;
    virtual HRESULT put_TimeZone(BSTR value) noexcept = 0;
    virtual HRESULT get_TimeZone(BSTR* result) noexcept = 0;
};

/// A problem that ended a load of a calendar object's schedule, as its LoadProblems value gives it:
/// Kind ("unreadable", "reading", "format" or "order"), Place (the record's line, or a workbook
/// row's first cell such as "Plan!A6"; empty when no record was being read), Record (its fields
/// joined by the file's separator) and Text (the message the library showed in its box).
struct ScheduleProblem : IDispatch {
    static constexpr GUID iid{0x379F2EED, 0x3075, 0x4ECF, {0xB6, 0x5E, 0x82, 0xA2, 0xEB, 0x6E, 0xA2, 0x00}};
    using Base = IDispatch;
    virtual HRESULT get_Kind(BSTR* result) noexcept = 0;
    virtual HRESULT get_Place(BSTR* result) noexcept = 0;
    virtual HRESULT get_Record(BSTR* result) noexcept = 0;
    virtual HRESULT get_Text(BSTR* result) noexcept = 0;
};

/// The problems of a calendar object's loads, oldest first, as they were when it was asked;
/// positions run from 1. Empty when every load read the whole file.
struct ScheduleProblems : IDispatch {
    static constexpr GUID iid{0xC14E230B, 0xD8B2, 0x449D, {0xB9, 0xD0, 0x56, 0x7D, 0x00, 0x60, 0xCB, 0x7D}};
    using Base = IDispatch;
    virtual HRESULT get_Item(int32_t index, ScheduleProblem** result) noexcept = 0;  // the default member
    virtual HRESULT get_Count(int32_t* result) noexcept = 0;
    virtual HRESULT get_NewEnum(IUnknown** result) noexcept = 0;  // an IEnumVARIANT
};

/// Values reached by name: every setting of the calendar object and what it reports (its load's
/// problems), every field of a schedule item; those of the interfaces above and each one added
/// since, which no numbered interface carries. A client that binds early uses this one interface
/// for all of them; scripting clients reach the same names through IDispatch. A name the object
/// does not know fails with error 438, as it does on an older module.
struct INamedValues : IUnknown {
    static constexpr GUID iid{0xA350AE39, 0xC05E, 0x44D7, {0xAA, 0x4C, 0xBC, 0xE1, 0x17, 0xC4, 0xE6, 0xD7}};
    using Base = IUnknown;
    /// The value, as a variant of its type (BSTR, VARIANT_BOOL, long, DATE, or an object).
    virtual HRESULT GetValue(BSTR name, VARIANT* result) noexcept = 0;
    /// Takes the value, converted to the type of the name (error 13 when it cannot be) and checked
    /// (error 5, with the reason); a value that is only reported fails with error 438.
    virtual HRESULT PutValue(BSTR name, VARIANT* value) noexcept = 0;
    /// How many names the object knows, and the name at a position from 0 (error 9 past the end).
    virtual HRESULT get_NameCount(int32_t* result) noexcept = 0;
    virtual HRESULT NameAt(int32_t index, BSTR* result) noexcept = 0;
};

}  // namespace VellWebObjects
