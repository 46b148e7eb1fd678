// Each member forwards to the core object through one of six small adapters, inside the guard.
#include "VellWebObjects/automation/DaywheelObject.h"

#include <algorithm>
#include <optional>

#include "VellWebObjects/automation/Guard.h"
#include "VellWebObjects/automation/HostMessageBox.h"
#include "VellWebObjects/automation/Invokers.h"

namespace vell::automation {

namespace {

using Wheel = VellWebObjects::_VellDaywheel;
using Wheel2 = VellWebObjects::_VellDaywheel2;
using Wheel3 = VellWebObjects::_VellDaywheel3;
using Wheel4 = VellWebObjects::_VellDaywheel4;
using Wheel5 = VellWebObjects::_VellDaywheel5;

constexpr const char* kGenerationTypeHelp =
    "Generation Type: 1 - Single Day, 2 - Determined by Spreadsheet Input, 3 - User defined Range.";

constexpr MemberName kAddBreaksAfter{"AddBreaksAfter", 0x68030012};
constexpr MemberName kAddBreaksBefore{"AddBreaksBefore", 0x68030011};
constexpr MemberName kPostCalHTML{"PostCalHTML", 0x68030010};
constexpr MemberName kPreCalHTML{"PreCalHTML", 0x6803000F};
constexpr MemberName kLastDate{"GetLastDateOnSpreadsheet", 0x6803000E};
constexpr MemberName kFirstDate{"GetFirstDateOnSpreadsheet", 0x6803000D};
constexpr MemberName kGenerationType{"GenerationType", 0x6803000C, kGenerationTypeHelp};
constexpr MemberName kEndDate{"GenerationEndDate", 0x6803000B, "User defined end date for generating HTML."};
constexpr MemberName kStartDate{"GenerationStartDate", 0x6803000A, "User Defined Start Date for generating HTML"};
constexpr MemberName kAllDays{"GenerateAllDays", 0x68030009,
                              "Generate All Days (even for days that do not have scheduled items)."};
constexpr MemberName kPrefix{"HTMLPrefix", 0x68030008, "Prefix for all HTML Generated Pages.  Default is blank."};
constexpr MemberName kHeadingText{"HeadingTextColor", 0x68030007,
                                  "HeadingTextColor - Format #000000 - default is white"};
constexpr MemberName kBackgroundURL{"BackgroundURL", 0x68030006, "Background URL"};
constexpr MemberName kBackGround{"BackGroundColor", 0x68030005,
                                 "Background Color - Format #000000 - default is white."};
constexpr MemberName kHeadingBack{"HeadingBackgroundColor", 0x68030004,
                                  "Background color of Date Heading - Format #000000 - default is light grey"};
constexpr MemberName kCalColor{"CalColor", 0x68030003, "Calendar Color - Format #000000 - default is light blue"};
constexpr MemberName kShadeColor{"ShadeColor", 0x68030002,
                                 "HTML Color for Shaded Line Items - Format #000000 - defaults to grey"};
constexpr MemberName kFileName{"SpreadsheetFileName", 0x68030001, "File Name of Schedule spreadsheet for input"};
constexpr MemberName kCollection{"ScheduleCollection", 0x68030000};
constexpr MemberName kGetHTML{"GetHTML", 0x60030017};
constexpr MemberName kRefPage{"IsThereRefPage", 0x60030023};

// clang-format off: one row per property, its put beside its get
constexpr Member kWheelMembers[] = {
    Put<&Wheel::put_AddBreaksAfter>(kAddBreaksAfter),
    Get<&Wheel::get_AddBreaksAfter>(kAddBreaksAfter),
    Put<&Wheel::put_AddBreaksBefore>(kAddBreaksBefore),
    Get<&Wheel::get_AddBreaksBefore>(kAddBreaksBefore),
    Put<&Wheel::put_PostCalHTML>(kPostCalHTML),
    Get<&Wheel::get_PostCalHTML>(kPostCalHTML),
    Put<&Wheel::put_PreCalHTML>(kPreCalHTML),
    Get<&Wheel::get_PreCalHTML>(kPreCalHTML),
    Get<&Wheel::get_GetLastDateOnSpreadsheet>(kLastDate),
    Get<&Wheel::get_GetFirstDateOnSpreadsheet>(kFirstDate),
    Put<&Wheel::put_GenerationType>(kGenerationType),
    Get<&Wheel::get_GenerationType>(kGenerationType),
    Put<&Wheel::put_GenerationEndDate>(kEndDate),
    Get<&Wheel::get_GenerationEndDate>(kEndDate),
    Put<&Wheel::put_GenerationStartDate>(kStartDate),
    Get<&Wheel::get_GenerationStartDate>(kStartDate),
    Put<&Wheel::put_GenerateAllDays>(kAllDays),
    Get<&Wheel::get_GenerateAllDays>(kAllDays),
    Put<&Wheel::put_HTMLPrefix>(kPrefix),
    Get<&Wheel::get_HTMLPrefix>(kPrefix),
    Put<&Wheel::put_HeadingTextColor>(kHeadingText),
    Get<&Wheel::get_HeadingTextColor>(kHeadingText),
    Put<&Wheel::put_BackgroundURL>(kBackgroundURL),
    Get<&Wheel::get_BackgroundURL>(kBackgroundURL),
    Put<&Wheel::put_BackGroundColor>(kBackGround),
    Get<&Wheel::get_BackGroundColor>(kBackGround),
    Put<&Wheel::put_HeadingBackgroundColor>(kHeadingBack),
    Get<&Wheel::get_HeadingBackgroundColor>(kHeadingBack),
    Put<&Wheel::put_CalColor>(kCalColor),
    Get<&Wheel::get_CalColor>(kCalColor),
    Put<&Wheel::put_ShadeColor>(kShadeColor),
    Get<&Wheel::get_ShadeColor>(kShadeColor),
    Put<&Wheel::put_SpreadsheetFileName>(kFileName),
    Get<&Wheel::get_SpreadsheetFileName>(kFileName),
    Get<&Wheel::get_ScheduleCollection>(kCollection),
    Method<&Wheel::GetHTML>(kGetHTML, {"dtShow"}),
    Method<&Wheel::IsThereRefPage>(kRefPage, {"dtShow"}),
};
// clang-format on

constexpr MemberName kDateOrder{"DateOrder", 0x68030013,
                                "Date order of the schedule: 0 - month first, 1 - day first, 2 - year first."};
constexpr MemberName kFieldSeparator{"FieldSeparator", 0x68030014,
                                     "Field separator: 0 - comma, 1 - semicolon, 2 - tab, 3 - detect."};
constexpr MemberName kHeaderLine{"HeaderLine", 0x68030015, "Skip the first line of the schedule as a header."};
constexpr MemberName kSheetName{"SheetName", 0x6803001D, "Worksheet of a workbook schedule; empty for the first."};

constexpr MemberName kPageFormat{"PageFormat", 0x68030016, "Page format: 0 - classic, 1 - html5."};
constexpr MemberName kLocale{"Locale", 0x68030017, "Language of the html5 pages, a BCP 47 tag - default is en-US."};
constexpr MemberName kFirstDayOfWeek{"FirstDayOfWeek", 0x68030018,
                                     "First day of the week: 0 - the locale's, 1 - Sunday ... 7 - Saturday."};
constexpr MemberName kStyleSheet{"StyleSheet", 0x68030019,
                                 "Style sheet file the html5 pages link to - default is the prefix and tidemark.css."};
constexpr MemberName kSiteTitle{"SiteTitle", 0x6803001A, "Site title of the html5 pages."};
constexpr MemberName kStyleSheetFileName{"StyleSheetFileName", 0x6803001B, "Style sheet file name in effect."};
constexpr MemberName kStyleSheetText{"StyleSheetText", 0x6803001C,
                                     "Text of the html5 style sheet, to be written beside the pages."};

constexpr Member kWheel2OwnMembers[] = {
    Put<&Wheel2::put_DateOrder>(kDateOrder),
    Get<&Wheel2::get_DateOrder>(kDateOrder),
    Put<&Wheel2::put_FieldSeparator>(kFieldSeparator),
    Get<&Wheel2::get_FieldSeparator>(kFieldSeparator),
    Put<&Wheel2::put_HeaderLine>(kHeaderLine),
    Get<&Wheel2::get_HeaderLine>(kHeaderLine),
    Put<&Wheel2::put_PageFormat>(kPageFormat),
    Get<&Wheel2::get_PageFormat>(kPageFormat),
    Put<&Wheel2::put_Locale>(kLocale),
    Get<&Wheel2::get_Locale>(kLocale),
    Put<&Wheel2::put_FirstDayOfWeek>(kFirstDayOfWeek),
    Get<&Wheel2::get_FirstDayOfWeek>(kFirstDayOfWeek),
    Put<&Wheel2::put_StyleSheet>(kStyleSheet),
    Get<&Wheel2::get_StyleSheet>(kStyleSheet),
    Put<&Wheel2::put_SiteTitle>(kSiteTitle),
    Get<&Wheel2::get_SiteTitle>(kSiteTitle),
    Get<&Wheel2::get_StyleSheetFileName>(kStyleSheetFileName),
    Get<&Wheel2::get_StyleSheetText>(kStyleSheetText),
    Put<&Wheel2::put_SheetName>(kSheetName),
    Get<&Wheel2::get_SheetName>(kSheetName),
};

// Late binding on the object reaches every member, so the extended table repeats the base's
// rows first, in function-table order.
constexpr auto kWheel2Members = [] {
    std::array<Member, std::size(kWheelMembers) + std::size(kWheel2OwnMembers)> all{};
    std::ranges::copy(kWheelMembers, all.begin());
    std::ranges::copy(kWheel2OwnMembers, all.begin() + std::size(kWheelMembers));
    return all;
}();

constexpr MemberName kPageFileName{"PageFileName", 0x60030024,
                                   "File name of the day's page: the prefix, the day as yyyymmdd, .htm."};

constexpr Member kWheel3OwnMembers[] = {
    Method<&Wheel3::PageFileName>(kPageFileName, {"day"}),
};

constexpr auto kWheel3Members = [] {
    std::array<Member, std::size(kWheel2Members) + std::size(kWheel3OwnMembers)> all{};
    std::ranges::copy(kWheel2Members, all.begin());
    std::ranges::copy(kWheel3OwnMembers, all.begin() + std::size(kWheel2Members));
    return all;
}();

constexpr MemberName kUpcomingDays{"UpcomingDays", 0x6803001E,
                                  "Coming days with items the html5 start page lists: 1 to 366 - default is 30."};
constexpr MemberName kUpcomingFrom{"UpcomingFrom", 0x6803001F,
                                   "Day the start page's coming events start from: the run's day."};
constexpr MemberName kFeedFileName{"FeedFileName", 0x68030020,
                                   "Calendar feed the html5 pages offer to subscribe to - default is none."};
constexpr MemberName kSiteUrl{"SiteUrl", 0x68030021, "Public address of the site - default is blank."};
constexpr MemberName kStartPageFileName{"StartPageFileName", 0x68030022,
                                        "File name of the html5 start page: the prefix, index.html."};
constexpr MemberName kGetStartPage{"GetStartPage", 0x60030025, "The html5 start page: the coming events and the months."};

constexpr Member kWheel4OwnMembers[] = {
    Put<&Wheel4::put_UpcomingDays>(kUpcomingDays),
    Get<&Wheel4::get_UpcomingDays>(kUpcomingDays),
    Put<&Wheel4::put_UpcomingFrom>(kUpcomingFrom),
    Get<&Wheel4::get_UpcomingFrom>(kUpcomingFrom),
    Put<&Wheel4::put_FeedFileName>(kFeedFileName),
    Get<&Wheel4::get_FeedFileName>(kFeedFileName),
    Put<&Wheel4::put_SiteUrl>(kSiteUrl),
    Get<&Wheel4::get_SiteUrl>(kSiteUrl),
    Get<&Wheel4::get_StartPageFileName>(kStartPageFileName),
    Method<&Wheel4::GetStartPage>(kGetStartPage, {}),
};

constexpr auto kWheel4Members = [] {
    std::array<Member, std::size(kWheel3Members) + std::size(kWheel4OwnMembers)> all{};
    std::ranges::copy(kWheel3Members, all.begin());
    std::ranges::copy(kWheel4OwnMembers, all.begin() + std::size(kWheel3Members));
    return all;
}();

constexpr MemberName kTimeZone{"TimeZone", 0x68030023,
                               "Time zone of the items' times, e.g. Europe/Berlin - default is blank (local times)."};

constexpr Member kWheel5OwnMembers[] = {
    Put<&Wheel5::put_TimeZone>(kTimeZone),
    Get<&Wheel5::get_TimeZone>(kTimeZone),
};

constexpr auto kWheel5Members = [] {
    std::array<Member, std::size(kWheel4Members) + std::size(kWheel5OwnMembers)> all{};
    std::ranges::copy(kWheel4Members, all.begin());
    std::ranges::copy(kWheel5OwnMembers, all.begin() + std::size(kWheel4Members));
    return all;
}();

// An enumeration value given as a number: only the values of its vocabulary are accepted.
template <typename E>
E EnumFromNumber(int32_t value) {
    if (const std::optional<E> known = ValueOfNumber<E>(value)) return *known;
    throw AutomationError::InvalidProcedureCall();
}

}  // namespace

template <>
const MemberTable& MembersOf<Wheel>() noexcept {
    static constexpr MemberTable table{"_VellDaywheel", kWheelMembers};
    return table;
}

template <>
const MemberTable& MembersOf<Wheel2>() noexcept {
    static constexpr MemberTable table{"_VellDaywheel2", kWheel2Members};
    return table;
}

template <>
const MemberTable& MembersOf<Wheel3>() noexcept {
    static constexpr MemberTable table{"_VellDaywheel3", kWheel3Members};
    return table;
}

template <>
const MemberTable& MembersOf<Wheel4>() noexcept {
    static constexpr MemberTable table{"_VellDaywheel4", kWheel4Members};
    return table;
}

template <>
const MemberTable& MembersOf<Wheel5>() noexcept {
    static constexpr MemberTable table{"_VellDaywheel5", kWheel5Members};
    return table;
}

DaywheelObject::DaywheelObject()
    : core_(std::make_unique<vell::VellDaywheel>(HostMessageBox())),
      collection_(make<CollectionObject>(core_->ScheduleCollection())) {}

HRESULT DaywheelObject::SetString(StringSetter set, BSTR value) noexcept {
    return Guard([&] { ((*core_).*set)(ToString(value)); });
}
HRESULT DaywheelObject::GetString(StringGetter get, BSTR* result) noexcept {
    return GuardResult(result, [&] { return Bstr(((*core_).*get)()); });
}
HRESULT DaywheelObject::SetDate(DateSetter set, DATE value) noexcept {
    return Guard([&] { ((*core_).*set)(vell::DATE(value)); });
}
HRESULT DaywheelObject::GetDate(DateGetter get, DATE* result) noexcept {
    return GuardResult(result, [&] { return ((*core_).*get)().Serial(); });
}
HRESULT DaywheelObject::SetBool(BoolSetter set, VARIANT_BOOL value) noexcept {
    return Guard([&] { ((*core_).*set)(value != VARIANT_FALSE); });
}
HRESULT DaywheelObject::GetBool(BoolGetter get, VARIANT_BOOL* result) noexcept {
    return GuardResult(result, [&] { return ToVariantBool(((*core_).*get)()); });
}

using Core = vell::VellDaywheel;
// clang-format off
HRESULT DaywheelObject::put_AddBreaksAfter(VARIANT_BOOL v) noexcept { return SetBool(&Core::SetAddBreaksAfter, v); }
HRESULT DaywheelObject::get_AddBreaksAfter(VARIANT_BOOL* r) noexcept { return GetBool(&Core::AddBreaksAfter, r); }
HRESULT DaywheelObject::put_AddBreaksBefore(VARIANT_BOOL v) noexcept { return SetBool(&Core::SetAddBreaksBefore, v); }
HRESULT DaywheelObject::get_AddBreaksBefore(VARIANT_BOOL* r) noexcept { return GetBool(&Core::AddBreaksBefore, r); }
HRESULT DaywheelObject::put_PostCalHTML(BSTR v) noexcept { return SetString(&Core::SetPostCalHTML, v); }
HRESULT DaywheelObject::get_PostCalHTML(BSTR* r) noexcept { return GetString(&Core::PostCalHTML, r); }
HRESULT DaywheelObject::put_PreCalHTML(BSTR v) noexcept { return SetString(&Core::SetPreCalHTML, v); }
HRESULT DaywheelObject::get_PreCalHTML(BSTR* r) noexcept { return GetString(&Core::PreCalHTML, r); }
HRESULT DaywheelObject::get_GetLastDateOnSpreadsheet(DATE* r) noexcept { return GetDate(&Core::GetLastDateOnSpreadsheet, r); }
HRESULT DaywheelObject::get_GetFirstDateOnSpreadsheet(DATE* r) noexcept { return GetDate(&Core::GetFirstDateOnSpreadsheet, r); }
HRESULT DaywheelObject::put_GenerationType(DATE v) noexcept { return SetDate(&Core::SetGenerationType, v); }
HRESULT DaywheelObject::get_GenerationType(DATE* r) noexcept { return GetDate(&Core::GenerationType, r); }
HRESULT DaywheelObject::put_GenerationEndDate(DATE v) noexcept { return SetDate(&Core::SetGenerationEndDate, v); }
HRESULT DaywheelObject::get_GenerationEndDate(DATE* r) noexcept { return GetDate(&Core::GenerationEndDate, r); }
HRESULT DaywheelObject::put_GenerationStartDate(DATE v) noexcept { return SetDate(&Core::SetGenerationStartDate, v); }
HRESULT DaywheelObject::get_GenerationStartDate(DATE* r) noexcept { return GetDate(&Core::GenerationStartDate, r); }
HRESULT DaywheelObject::put_GenerateAllDays(VARIANT_BOOL v) noexcept { return SetBool(&Core::SetGenerateAllDays, v); }
HRESULT DaywheelObject::get_GenerateAllDays(VARIANT_BOOL* r) noexcept { return GetBool(&Core::GenerateAllDays, r); }
HRESULT DaywheelObject::put_HTMLPrefix(BSTR v) noexcept { return SetString(&Core::SetHTMLPrefix, v); }
HRESULT DaywheelObject::get_HTMLPrefix(BSTR* r) noexcept { return GetString(&Core::HTMLPrefix, r); }
HRESULT DaywheelObject::put_HeadingTextColor(BSTR v) noexcept { return SetString(&Core::SetHeadingTextColor, v); }
HRESULT DaywheelObject::get_HeadingTextColor(BSTR* r) noexcept { return GetString(&Core::HeadingTextColor, r); }
HRESULT DaywheelObject::put_BackgroundURL(BSTR v) noexcept { return SetString(&Core::SetBackgroundURL, v); }
HRESULT DaywheelObject::get_BackgroundURL(BSTR* r) noexcept { return GetString(&Core::BackgroundURL, r); }
HRESULT DaywheelObject::put_BackGroundColor(BSTR v) noexcept { return SetString(&Core::SetBackGroundColor, v); }
HRESULT DaywheelObject::get_BackGroundColor(BSTR* r) noexcept { return GetString(&Core::BackGroundColor, r); }
HRESULT DaywheelObject::put_HeadingBackgroundColor(BSTR v) noexcept { return SetString(&Core::SetHeadingBackgroundColor, v); }
HRESULT DaywheelObject::get_HeadingBackgroundColor(BSTR* r) noexcept { return GetString(&Core::HeadingBackgroundColor, r); }
HRESULT DaywheelObject::put_CalColor(BSTR v) noexcept { return SetString(&Core::SetCalColor, v); }
HRESULT DaywheelObject::get_CalColor(BSTR* r) noexcept { return GetString(&Core::CalColor, r); }
HRESULT DaywheelObject::put_ShadeColor(BSTR v) noexcept { return SetString(&Core::SetShadeColor, v); }
HRESULT DaywheelObject::get_ShadeColor(BSTR* r) noexcept { return GetString(&Core::ShadeColor, r); }
HRESULT DaywheelObject::put_SpreadsheetFileName(BSTR v) noexcept { return SetString(&Core::SetSpreadsheetFileName, v); }
HRESULT DaywheelObject::get_SpreadsheetFileName(BSTR* r) noexcept { return GetString(&Core::SpreadsheetFileName, r); }
// clang-format on

HRESULT DaywheelObject::put_DateOrder(int32_t value) noexcept {
    return Guard([&] { core_->SetDateOrder(EnumFromNumber<vell::DateOrder>(value)); });
}
HRESULT DaywheelObject::get_DateOrder(int32_t* result) noexcept {
    return GuardResult(result, [&] { return static_cast<int32_t>(core_->DateOrder()); });
}
HRESULT DaywheelObject::put_FieldSeparator(int32_t value) noexcept {
    return Guard([&] { core_->SetFieldSeparator(EnumFromNumber<vell::FieldSeparator>(value)); });
}
HRESULT DaywheelObject::get_FieldSeparator(int32_t* result) noexcept {
    return GuardResult(result, [&] { return static_cast<int32_t>(core_->FieldSeparator()); });
}
HRESULT DaywheelObject::put_HeaderLine(VARIANT_BOOL v) noexcept { return SetBool(&Core::SetHeaderLine, v); }
HRESULT DaywheelObject::get_HeaderLine(VARIANT_BOOL* r) noexcept { return GetBool(&Core::HeaderLine, r); }
HRESULT DaywheelObject::put_SheetName(BSTR v) noexcept { return SetString(&Core::SetSheetName, v); }
HRESULT DaywheelObject::get_SheetName(BSTR* r) noexcept { return GetString(&Core::SheetName, r); }

HRESULT DaywheelObject::put_PageFormat(int32_t value) noexcept {
    return Guard([&] { core_->SetPageFormat(EnumFromNumber<vell::PageFormat>(value)); });
}
HRESULT DaywheelObject::get_PageFormat(int32_t* result) noexcept {
    return GuardResult(result, [&] { return static_cast<int32_t>(core_->PageFormat()); });
}
HRESULT DaywheelObject::put_FirstDayOfWeek(int32_t value) noexcept {
    return Guard([&] { core_->SetFirstDayOfWeek(value); });
}
HRESULT DaywheelObject::get_FirstDayOfWeek(int32_t* result) noexcept {
    return GuardResult(result, [&] { return core_->FirstDayOfWeek(); });
}
// clang-format off
HRESULT DaywheelObject::put_Locale(BSTR v) noexcept { return SetString(&Core::SetLocale, v); }
HRESULT DaywheelObject::get_Locale(BSTR* r) noexcept { return GetString(&Core::Locale, r); }
HRESULT DaywheelObject::put_StyleSheet(BSTR v) noexcept { return SetString(&Core::SetStyleSheet, v); }
HRESULT DaywheelObject::get_StyleSheet(BSTR* r) noexcept { return GetString(&Core::StyleSheet, r); }
HRESULT DaywheelObject::put_SiteTitle(BSTR v) noexcept { return SetString(&Core::SetSiteTitle, v); }
HRESULT DaywheelObject::get_SiteTitle(BSTR* r) noexcept { return GetString(&Core::SiteTitle, r); }
// clang-format on
HRESULT DaywheelObject::get_StyleSheetFileName(BSTR* result) noexcept {
    return GuardResult(result, [&] { return Bstr(core_->StyleSheetFileName()); });
}
HRESULT DaywheelObject::get_StyleSheetText(BSTR* result) noexcept {
    return GuardResult(result, [&] { return Bstr(core_->StyleSheetText()); });
}

HRESULT DaywheelObject::PageFileName(DATE day, BSTR* result) noexcept {
    return GuardResult(result, [&] { return Bstr(core_->PageFileName(vell::DATE(day))); });
}

HRESULT DaywheelObject::put_UpcomingDays(int32_t value) noexcept {
    return Guard([&] { core_->SetUpcomingDays(value); });
}
HRESULT DaywheelObject::get_UpcomingDays(int32_t* result) noexcept {
    return GuardResult(result, [&] { return core_->UpcomingDays(); });
}
// clang-format off
HRESULT DaywheelObject::put_UpcomingFrom(DATE v) noexcept { return SetDate(&Core::SetUpcomingFrom, v); }
HRESULT DaywheelObject::get_UpcomingFrom(DATE* r) noexcept { return GetDate(&Core::UpcomingFrom, r); }
HRESULT DaywheelObject::put_FeedFileName(BSTR v) noexcept { return SetString(&Core::SetFeedFileName, v); }
HRESULT DaywheelObject::get_FeedFileName(BSTR* r) noexcept { return GetString(&Core::FeedFileName, r); }
HRESULT DaywheelObject::put_SiteUrl(BSTR v) noexcept { return SetString(&Core::SetSiteUrl, v); }
HRESULT DaywheelObject::get_SiteUrl(BSTR* r) noexcept { return GetString(&Core::SiteUrl, r); }
// clang-format on
HRESULT DaywheelObject::get_StartPageFileName(BSTR* result) noexcept {
    return GuardResult(result, [&] { return Bstr(core_->StartPageFileName()); });
}
HRESULT DaywheelObject::GetStartPage(BSTR* result) noexcept {
    return GuardResult(result, [&] { return Bstr(core_->GetStartPage()); });
}

// Any text is kept, as by the core object: an unknown zone fails the html5 pages that need it.
HRESULT DaywheelObject::put_TimeZone(BSTR v) noexcept { return SetString(&Core::SetTimeZone, v); }
HRESULT DaywheelObject::get_TimeZone(BSTR* r) noexcept { return GetString(&Core::TimeZone, r); }

HRESULT DaywheelObject::get_ScheduleCollection(VellWebObjects::SchedObjectColl** result) noexcept {
    return GuardResult(result, [&] { return collection_; });
}

HRESULT DaywheelObject::GetHTML(DATE* dtShow, BSTR* result) noexcept {
    return GuardResult(result, [&] { return Bstr(core_->GetHTML(vell::DATE(Require(dtShow)))); });
}

HRESULT DaywheelObject::IsThereRefPage(DATE* dtShow, VARIANT_BOOL* result) noexcept {
    return GuardResult(result, [&] { return ToVariantBool(core_->IsThereRefPage(vell::DATE(Require(dtShow)))); });
}

}  // namespace vell::automation
