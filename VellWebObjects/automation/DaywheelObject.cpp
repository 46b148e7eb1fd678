// The calendar object's members. A setting's row in a member table takes its name, DISPID and help
// from the settings table; its put and get hand the value to the core's Set and Get of that row.
#include "VellWebObjects/automation/DaywheelObject.h"

#include "VellWebObjects/automation/Guard.h"
#include "VellWebObjects/automation/HostMessageBox.h"
#include "VellWebObjects/automation/Invokers.h"
#include "VellWebObjects/automation/NamedValues.h"
#include "VellWebObjects/automation/ProblemObjects.h"

namespace vell::automation {

namespace {

using Wheel = VellWebObjects::_VellDaywheel;
using Wheel2 = VellWebObjects::_VellDaywheel2;
using Wheel3 = VellWebObjects::_VellDaywheel3;
using Wheel4 = VellWebObjects::_VellDaywheel4;
using Wheel5 = VellWebObjects::_VellDaywheel5;
using vell::SettingNamed;

/// A setting's name, DISPID and help string, from its row.
consteval MemberName Setting(std::string_view name) {
    // Setting is evaluated at compile time, so each name given to it must be found in the settings
    // table while the member tables are being built.
    const vell::SettingRow& row = SettingNamed(name);
    return MemberName{row.name.data(), row.dispid, row.help.data()};
}

// Members with no row in the settings table carry their own names and DISPIDs; these five have no
// help string.
constexpr MemberName kLastDate{"GetLastDateOnSpreadsheet", 0x6803000E};
constexpr MemberName kFirstDate{"GetFirstDateOnSpreadsheet", 0x6803000D};
constexpr MemberName kCollection{"ScheduleCollection", 0x68030000};
constexpr MemberName kGetHTML{"GetHTML", 0x60030017};
constexpr MemberName kRefPage{"IsThereRefPage", 0x60030023};

// clang-format off: one row per property, its put beside its get
constexpr std::array kWheelMembers{
    Put<&Wheel::put_AddBreaksAfter>(Setting("AddBreaksAfter")),
    Get<&Wheel::get_AddBreaksAfter>(Setting("AddBreaksAfter")),
    Put<&Wheel::put_AddBreaksBefore>(Setting("AddBreaksBefore")),
    Get<&Wheel::get_AddBreaksBefore>(Setting("AddBreaksBefore")),
    Put<&Wheel::put_PostCalHTML>(Setting("PostCalHTML")),
    Get<&Wheel::get_PostCalHTML>(Setting("PostCalHTML")),
    Put<&Wheel::put_PreCalHTML>(Setting("PreCalHTML")),
    Get<&Wheel::get_PreCalHTML>(Setting("PreCalHTML")),
    Get<&Wheel::get_GetLastDateOnSpreadsheet>(kLastDate),
    Get<&Wheel::get_GetFirstDateOnSpreadsheet>(kFirstDate),
    Put<&Wheel::put_GenerationType>(Setting("GenerationType")),
    Get<&Wheel::get_GenerationType>(Setting("GenerationType")),
    Put<&Wheel::put_GenerationEndDate>(Setting("GenerationEndDate")),
    Get<&Wheel::get_GenerationEndDate>(Setting("GenerationEndDate")),
    Put<&Wheel::put_GenerationStartDate>(Setting("GenerationStartDate")),
    Get<&Wheel::get_GenerationStartDate>(Setting("GenerationStartDate")),
    Put<&Wheel::put_GenerateAllDays>(Setting("GenerateAllDays")),
    Get<&Wheel::get_GenerateAllDays>(Setting("GenerateAllDays")),
    Put<&Wheel::put_HTMLPrefix>(Setting("HTMLPrefix")),
    Get<&Wheel::get_HTMLPrefix>(Setting("HTMLPrefix")),
    Put<&Wheel::put_HeadingTextColor>(Setting("HeadingTextColor")),
    Get<&Wheel::get_HeadingTextColor>(Setting("HeadingTextColor")),
    Put<&Wheel::put_BackgroundURL>(Setting("BackgroundURL")),
    Get<&Wheel::get_BackgroundURL>(Setting("BackgroundURL")),
    Put<&Wheel::put_BackGroundColor>(Setting("BackGroundColor")),
    Get<&Wheel::get_BackGroundColor>(Setting("BackGroundColor")),
    Put<&Wheel::put_HeadingBackgroundColor>(Setting("HeadingBackgroundColor")),
    Get<&Wheel::get_HeadingBackgroundColor>(Setting("HeadingBackgroundColor")),
    Put<&Wheel::put_CalColor>(Setting("CalColor")),
    Get<&Wheel::get_CalColor>(Setting("CalColor")),
    Put<&Wheel::put_ShadeColor>(Setting("ShadeColor")),
    Get<&Wheel::get_ShadeColor>(Setting("ShadeColor")),
    Put<&Wheel::put_SpreadsheetFileName>(Setting("SpreadsheetFileName")),
    Get<&Wheel::get_SpreadsheetFileName>(Setting("SpreadsheetFileName")),
    Get<&Wheel::get_ScheduleCollection>(kCollection),
    Method<&Wheel::GetHTML>(kGetHTML, {"dtShow"}),
    Method<&Wheel::IsThereRefPage>(kRefPage, {"dtShow"}),
};

// These are read-only values of the second interface, named here because they have no setting row.
constexpr MemberName kStyleSheetFileName{"StyleSheetFileName", 0x6803001B, "Style sheet file name in effect."};
constexpr MemberName kStyleSheetText{"StyleSheetText", 0x6803001C,
                                     "Text of the html5 style sheet, to be written beside the pages."};

// These rows belong to the second interface only; kWheel2Members joins them after the first
// interface's rows.
constexpr std::array kWheel2OwnMembers{
    Put<&Wheel2::put_DateOrder>(Setting("DateOrder")),
    Get<&Wheel2::get_DateOrder>(Setting("DateOrder")),
    Put<&Wheel2::put_FieldSeparator>(Setting("FieldSeparator")),
    Get<&Wheel2::get_FieldSeparator>(Setting("FieldSeparator")),
    Put<&Wheel2::put_HeaderLine>(Setting("HeaderLine")),
    Get<&Wheel2::get_HeaderLine>(Setting("HeaderLine")),
    Put<&Wheel2::put_PageFormat>(Setting("PageFormat")),
    Get<&Wheel2::get_PageFormat>(Setting("PageFormat")),
    Put<&Wheel2::put_Locale>(Setting("Locale")),
    Get<&Wheel2::get_Locale>(Setting("Locale")),
    Put<&Wheel2::put_FirstDayOfWeek>(Setting("FirstDayOfWeek")),
    Get<&Wheel2::get_FirstDayOfWeek>(Setting("FirstDayOfWeek")),
    Put<&Wheel2::put_StyleSheet>(Setting("StyleSheet")),
    Get<&Wheel2::get_StyleSheet>(Setting("StyleSheet")),
    Put<&Wheel2::put_SiteTitle>(Setting("SiteTitle")),
    Get<&Wheel2::get_SiteTitle>(Setting("SiteTitle")),
    Get<&Wheel2::get_StyleSheetFileName>(kStyleSheetFileName),
    Get<&Wheel2::get_StyleSheetText>(kStyleSheetText),
    Put<&Wheel2::put_SheetName>(Setting("SheetName")),
    Get<&Wheel2::get_SheetName>(Setting("SheetName")),
};

// The third interface adds one method, which takes its day by value.
constexpr MemberName kPageFileName{"PageFileName", 0x60030024,
                                   "File name of the day's page: the prefix, the day as yyyymmdd, .htm."};

constexpr std::array kWheel3OwnMembers{
    Method<&Wheel3::PageFileName>(kPageFileName, {"day"}),
};

// These are the fourth interface's read-only start page name and its start page method, beside its
// four setting pairs.
constexpr MemberName kStartPageFileName{"StartPageFileName", 0x68030022,
                                        "File name of the html5 start page: the prefix, index.html."};
constexpr MemberName kGetStartPage{"GetStartPage", 0x60030025, "The html5 start page: the coming events and the months."};

constexpr std::array kWheel4OwnMembers{
    Put<&Wheel4::put_UpcomingDays>(Setting("UpcomingDays")),
    Get<&Wheel4::get_UpcomingDays>(Setting("UpcomingDays")),
    Put<&Wheel4::put_UpcomingFrom>(Setting("UpcomingFrom")),
    Get<&Wheel4::get_UpcomingFrom>(Setting("UpcomingFrom")),
    Put<&Wheel4::put_FeedFileName>(Setting("FeedFileName")),
    Get<&Wheel4::get_FeedFileName>(Setting("FeedFileName")),
    Put<&Wheel4::put_SiteUrl>(Setting("SiteUrl")),
    Get<&Wheel4::get_SiteUrl>(Setting("SiteUrl")),
    Get<&Wheel4::get_StartPageFileName>(kStartPageFileName),
    Method<&Wheel4::GetStartPage>(kGetStartPage, {}),
};

// The fifth interface adds only the time zone pair.
constexpr std::array kWheel5OwnMembers{
    Put<&Wheel5::put_TimeZone>(Setting("TimeZone")),
    Get<&Wheel5::get_TimeZone>(Setting("TimeZone")),
};
// clang-format on

// Late binding on an extended interface reaches every member: its table repeats the base's rows
// first, in function-table order.
constexpr auto kWheel2Members = Joined(kWheelMembers, kWheel2OwnMembers);
// Each join starts from the whole previous table, so kWheel5Members holds the rows of all five
// interfaces, oldest first.
constexpr auto kWheel3Members = Joined(kWheel2Members, kWheel3OwnMembers);
constexpr auto kWheel4Members = Joined(kWheel3Members, kWheel4OwnMembers);
constexpr auto kWheel5Members = Joined(kWheel4Members, kWheel5OwnMembers);

/// What the object reports by name only: read-only values, made when asked.
struct NamedQuery {
    // The name, DISPID and help are taken as the member rows take them; resultType is the type
    // text passed to NamedGetRow.
    const char* name;
    DISPID dispid;
    const char* help;
    const char* resultType;
    // value is called on each request, so each query reports the core's state at that moment.
    Variant (*value)(const vell::VellDaywheel&);
};

constexpr NamedQuery kQueries[] = {
    {"LoadProblems", 0x68030024, "Problems that ended the loads of the schedule: Kind, Place, Record, Text.",
     "ScheduleProblems**",
     [](const vell::VellDaywheel& core) {
         // The problems are built into a new shared, const list, so the returned object keeps its
         // own list rather than reading core later.
         auto problems = std::make_shared<const ProblemsObject::Problems>(core.LoadProblems());
         ComPtr<VellWebObjects::ScheduleProblems> object = make<ProblemsObject>(std::move(problems));
         // The query's value is the problems object as a dispatch interface.
         return Variant::Dispatch(object.get());
     }},
    {"FeedText", 0x68030025, "The calendar feed of the items read: the text of the file the pages offer.", "BSTR*",
     [](const vell::VellDaywheel& core) { return Variant::String(core.FeedText()); }},
    {"WordsNote", 0x68030026, "For pages in a language without the format's words, the note naming it.", "BSTR*",
     [](const vell::VellDaywheel& core) { return Variant::String(core.WordsNote()); }},
};

// Builds the member rows for the queries at compile time from kQueries, so the names the object
// reports and those FindQuery accepts come from one list.
constexpr auto kQueryMembers = [] {
    std::array<Member, std::size(kQueries)> rows{};
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] = NamedGetRow(kQueries[i].name, kQueries[i].dispid, kQueries[i].help, kQueries[i].resultType);
    return rows;
}();

// The late-bound table holds all the interface rows, then a by-name row for each calendar setting,
// then the query rows.
constexpr auto kObjectMembers =
    Joined(kWheel5Members, Joined(ByNameMembers<vell::kCalendarSettings>(), kQueryMembers));

// One DISPID, one name: a property's put and get share theirs, nothing else does.
static_assert([] {
    // Compares every row with every row at compile time. A put and get of one property pass with
    // the same DISPID and name, but two different names on one DISPID stop the build.
    for (const Member& a : kObjectMembers)
        for (const Member& b : kObjectMembers)
            if (a.dispid == b.dispid && std::string_view(a.name) != b.name) return false;
    return true;
}());

// Returns the first query whose name SameWord matches, or null when none does.
const NamedQuery* FindQuery(std::string_view name) {
    for (const NamedQuery& query : kQueries)
        if (vell::SameWord(query.name, name)) return &query;
    return nullptr;
}

// These overloads turn each interface type into the core's NamedValue. Any VARIANT_BOOL other than
// VARIANT_FALSE counts as true, so 1 gives true as well as VARIANT_TRUE does.
vell::NamedValue CoreValue(BSTR value) { return ToString(value); }
vell::NamedValue CoreValue(VARIANT_BOOL value) { return value != VARIANT_FALSE; }
vell::NamedValue CoreValue(DATE value) { return vell::DATE(value); }
vell::NamedValue CoreValue(int32_t value) { return value; }

// The unused pointer only picks the overload from the get's result type; std::get throws
// std::bad_variant_access when the row's value holds another alternative.
Bstr InterfaceValue(const vell::NamedValue& value, BSTR*) { return Bstr(std::get<std::string>(value)); }
VARIANT_BOOL InterfaceValue(const vell::NamedValue& value, VARIANT_BOOL*) { return ToVariantBool(std::get<bool>(value)); }
DATE InterfaceValue(const vell::NamedValue& value, DATE*) { return std::get<vell::DATE>(value).Serial(); }
int32_t InterfaceValue(const vell::NamedValue& value, int32_t*) { return std::get<int32_t>(value); }

}  // namespace

// Each interface's table is a function-local constexpr static, built at compile time and returned
// by reference.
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

// This is the object's own table for late binding by name, wider than any one interface's table.
const MemberTable& DaywheelObject::LateBoundMembers() noexcept {
    static constexpr MemberTable table{"VellDaywheel", kObjectMembers};
    return table;
}

// collection_ is built from core_'s collection, so core_ must be declared before collection_ for
// this order of initialisation to hold.
DaywheelObject::DaywheelObject()
    : core_(std::make_unique<vell::VellDaywheel>(HostMessageBox())),
      collection_(make<CollectionObject>(core_->ScheduleCollection())) {}

template <typename V>
HRESULT DaywheelObject::Put(const vell::SettingRow& row, V value) noexcept {
    return Guard([&] { core_->Set(row, CoreValue(value)); });
}

template <typename V>
HRESULT DaywheelObject::Get(const vell::SettingRow& row, V* result) noexcept {
    return GuardResult(result, [&] { return InterfaceValue(row.get(core_->Settings()), result); });
}

// Defines one put_ and get_ pair per setting, looking its row up by the stringized name. For
// example, VELL_SETTING_MEMBERS(Locale, BSTR) gives put_Locale(BSTR) and get_Locale(BSTR*), both
// working on the row named Locale.
#define VELL_SETTING_MEMBERS(Name, Type)                                                                 \
    HRESULT DaywheelObject::put_##Name(Type value) noexcept { return Put(SettingNamed(#Name), value); } \
    HRESULT DaywheelObject::get_##Name(Type* result) noexcept { return Get(SettingNamed(#Name), result); }

// The type given for each setting decides which CoreValue and InterfaceValue overloads are used,
// so a get must name the type that the row's value holds.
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

#undef VELL_SETTING_MEMBERS

HRESULT DaywheelObject::get_GetLastDateOnSpreadsheet(DATE* result) noexcept {
    // Serial turns the core's date into the interface's DATE number.
    return GuardResult(result, [&] { return core_->GetLastDateOnSpreadsheet().Serial(); });
}
HRESULT DaywheelObject::get_GetFirstDateOnSpreadsheet(DATE* result) noexcept {
    return GuardResult(result, [&] { return core_->GetFirstDateOnSpreadsheet().Serial(); });
}
HRESULT DaywheelObject::get_ScheduleCollection(VellWebObjects::SchedObjectColl** result) noexcept {
    // Returns the collection made once in the constructor, so every call gives the same object.
    return GuardResult(result, [&] { return collection_; });
}
HRESULT DaywheelObject::GetHTML(DATE* dtShow, BSTR* result) noexcept {
    // dtShow, the method's one listed parameter, arrives by pointer and is read through Require
    // before being made a core date.
    return GuardResult(result, [&] { return Bstr(core_->GetHTML(vell::DATE(Require(dtShow)))); });
}
HRESULT DaywheelObject::IsThereRefPage(DATE* dtShow, VARIANT_BOOL* result) noexcept {
    return GuardResult(result, [&] { return ToVariantBool(core_->IsThereRefPage(vell::DATE(Require(dtShow)))); });
}
HRESULT DaywheelObject::get_StyleSheetFileName(BSTR* result) noexcept {
    return GuardResult(result, [&] { return Bstr(core_->StyleSheetFileName()); });
}
HRESULT DaywheelObject::get_StyleSheetText(BSTR* result) noexcept {
    return GuardResult(result, [&] { return Bstr(core_->StyleSheetText()); });
}
// Unlike GetHTML, this takes its day by value, as the third interface's row lists it.
HRESULT DaywheelObject::PageFileName(DATE day, BSTR* result) noexcept {
    return GuardResult(result, [&] { return Bstr(core_->PageFileName(vell::DATE(day))); });
}
HRESULT DaywheelObject::get_StartPageFileName(BSTR* result) noexcept {
    return GuardResult(result, [&] { return Bstr(core_->StartPageFileName()); });
}
HRESULT DaywheelObject::GetStartPage(BSTR* result) noexcept {
    return GuardResult(result, [&] { return Bstr(core_->GetStartPage()); });
}

HRESULT DaywheelObject::GetValue(BSTR name, VARIANT* result) noexcept {
    // The null check must come before VariantInit, which needs a target; result then stays empty
    // until a lookup succeeds.
    if (!result) return ReportFailure(E_POINTER, kErrorSource, "Invalid pointer");
    VariantInit(result);
    return Guard([&] {
        const std::string wanted = ToString(name);
        // Settings are looked up before queries, so a name found in both tables reads the setting;
        // a name in neither throws UnknownName.
        if (const vell::SettingRow* row = vell::FindSetting(wanted))
            *result = VariantOf(row->get(core_->Settings())).Detach();
        else if (const NamedQuery* query = FindQuery(wanted))
            *result = query->value(*core_).Detach();
        else
            throw UnknownName(wanted);
    });
}

HRESULT DaywheelObject::PutValue(BSTR name, VARIANT* value) noexcept {
    return Guard([&] {
        const std::string wanted = ToString(name);
        const vell::SettingRow* row = vell::FindSetting(wanted);
        // Only settings can be written. A query name gets the same error with (read only) added,
        // so writing LoadProblems fails as LoadProblems (read only).
        if (!row) throw FindQuery(wanted) ? UnknownName(wanted + " (read only)") : UnknownName(wanted);
        // The variant is converted to the row's declared type before Set.
        core_->Set(*row, ValueOfVariant(Require(value), row->type));
    });
}

HRESULT DaywheelObject::get_NameCount(int32_t* result) noexcept {
    // The count of names NameAt can return: the settings first, then the three queries.
    return GuardResult(result, [&] { return static_cast<int32_t>(vell::kCalendarSettings.size() + std::size(kQueries)); });
}

HRESULT DaywheelObject::NameAt(int32_t index, BSTR* result) noexcept {
    return GuardResult(result, [&] {
        const size_t settings = vell::kCalendarSettings.size();
        // Indexes below the settings count name settings, and the next three name the queries.
        // With S settings, S gives LoadProblems and S + 2 gives WordsNote; S + 3 or any negative
        // index throws SubscriptOutOfRange.
        if (index < 0 || static_cast<size_t>(index) >= settings + std::size(kQueries))
            throw AutomationError::SubscriptOutOfRange();
        const auto at = static_cast<size_t>(index);
        // Once at is past the settings, at - settings indexes kQueries from zero.
        return Bstr(at < settings ? std::string(vell::kCalendarSettings[at].name) : kQueries[at - settings].name);
    });
}

}  // namespace vell::automation
