// The calendar object's numbered interfaces, _VellDaywheel to _VellDaywheel5, as one table: each
// extends the one before it on the same object, is described so in the type library, and reaches
// its own members through its function table and by name. Then what the members of the later
// interfaces do: the schedule's format, the page formats' file names, the page file names, the
// start page and the items' time zone. Each setting's values and checks are walked from the
// settings table in NamedValuesTest and SettingRulesTest.
#include <gmock/gmock.h>

#include <fstream>
#include <vector>

#include "platform/ErrorInfo.h"
#include "tests/VellWebObjects/automation/NamedValueTables.h"
#include "tests/VellWebObjects/automation/ValueWays.h"

namespace vell::test {
namespace {

using automation::InterfaceEntry;
using automation::Member;
using automation::MemberKind;
using VellWebObjects::_VellDaywheel2;
using VellWebObjects::_VellDaywheel3;
using VellWebObjects::_VellDaywheel4;
using VellWebObjects::_VellDaywheel5;

// The HRESULT for library error 5. The library returns it for an unknown time zone put below and
// for a start page asked of the classic format.
constexpr HRESULT kInvalidCall = ResultFromErrorNumber(5);

/// A value a new calendar answers, as the interface's comment documents it.
struct Documented {
    // The member name as the settings table and ValueWays know it.
    const char* member;
    // The value a new object must report through its function table.
    vell::NamedValue value;
};

// One row per numbered interface; kInterfaces lists the rows, and they drive the parameterised
// suite.
struct InterfaceCase {
    const char* name;
    GUID iid;
    GUID base;                            // the interface it extends
    // Compared element by element with OwnNames, so spelling and order must follow the type
    // library's rows.
    std::vector<const char*> ownMembers;  // its own members, in function-table order
    // May be empty, as for _VellDaywheel and _VellDaywheel3; then only the names, dispids and
    // round trips are checked.
    std::vector<Documented> documented;
};

// gtest calls PrintTo to show a parameter in failure messages, and the name alone identifies the
// row.
void PrintTo(const InterfaceCase& c, std::ostream* os) { *os << c.name; }

// Each row's base is the iid of the row before it, so the chain runs from IDispatch through
// _VellDaywheel to _VellDaywheel5. A further interface would be a new last row whose base is
// _VellDaywheel5.
const InterfaceCase kInterfaces[] = {
    {"_VellDaywheel",
     _VellDaywheel::iid,
     IDispatch::iid,
     {"AddBreaksAfter",
      "AddBreaksBefore",
      "PostCalHTML",
      "PreCalHTML",
      "GetLastDateOnSpreadsheet",
      "GetFirstDateOnSpreadsheet",
      "GenerationType",
      "GenerationEndDate",
      "GenerationStartDate",
      "GenerateAllDays",
      "HTMLPrefix",
      "HeadingTextColor",
      "BackgroundURL",
      "BackGroundColor",
      "HeadingBackgroundColor",
      "CalColor",
      "ShadeColor",
      "SpreadsheetFileName",
      "ScheduleCollection",
      "GetHTML",
      "IsThereRefPage"},
     {}},  // its values after creation: DaywheelTest
    {"_VellDaywheel2",
     _VellDaywheel2::iid,
     _VellDaywheel::iid,
     {"DateOrder", "FieldSeparator", "HeaderLine", "PageFormat", "Locale", "FirstDayOfWeek", "StyleSheet", "SiteTitle",
      "StyleSheetFileName", "StyleSheetText", "SheetName"},
     {{"DateOrder", 0},       // month first
      {"FieldSeparator", 0},  // comma
      {"HeaderLine", false},
      {"PageFormat", 0},  // classic
      {"Locale", std::string("en-US")},
      {"FirstDayOfWeek", 0},  // the locale's
      {"StyleSheet", std::string()},
      {"SiteTitle", std::string()},
      {"StyleSheetFileName", std::string("tidemark.css")},
      {"SheetName", std::string()}}},  // the first worksheet
    {"_VellDaywheel3", _VellDaywheel3::iid, _VellDaywheel2::iid, {"PageFileName"}, {}},
    {"_VellDaywheel4",
     _VellDaywheel4::iid,
     _VellDaywheel3::iid,
     {"UpcomingDays", "UpcomingFrom", "FeedFileName", "SiteUrl", "StartPageFileName", "GetStartPage"},
     {{"UpcomingDays", 30},
      {"FeedFileName", std::string()},
      {"SiteUrl", std::string()},
      {"StartPageFileName", std::string("index.html")}}},
    {"_VellDaywheel5", _VellDaywheel5::iid, _VellDaywheel4::iid, {"TimeZone"}, {{"TimeZone", std::string()}}},
};

// The suite runs once per kInterfaces row, with ModuleTest's module and helpers.
class AutomationInterfaceTable : public ModuleTest, public testing::WithParamInterface<InterfaceCase> {};

// The names of an entry's rows past its base's, each once (a property's put and get share one).
std::vector<std::string> OwnNames(const InterfaceEntry& entry) {
    // A derived entry repeats its base's rows first (checked in
    // TheTypeLibraryListsTheBasesMembersThenItsOwn), so that many rows are skipped to reach its
    // own.
    const size_t inherited = entry.base ? entry.base->members.size() : 0;
    std::vector<std::string> names;
    for (const Member& m : entry.members->members.subspan(inherited))
        if (names.empty() || names.back() != m.name) names.emplace_back(m.name);
    return names;
}

// Scans every row, inherited ones too, so a put declared on a base interface also counts.
bool HasPut(const InterfaceEntry& entry, const char* name) {
    for (const Member& m : entry.members->members)
        if (m.kind == MemberKind::PropertyPut && std::string_view(m.name) == name) return true;
    return false;
}

TEST_P(AutomationInterfaceTable, QueryInterfaceAnswersTheNewestPointerForItAndItsBase) {
    const InterfaceCase& c = GetParam();
    auto wheel = NewWheel();
    // Every later query is compared against the newest interface's pointer.
    ComPtr<_VellDaywheel5> newest = wheel.query<_VellDaywheel5>();
    ASSERT_TRUE(newest);
    ComPtr<IUnknown> it;
    ASSERT_EQ(wheel->QueryInterface(c.iid, it.put_void()), S_OK);
    EXPECT_TRUE(SameObject(wheel.get(), it.get()));
    // Single inheritance: every older interface is the newest one's pointer as it stands.
    EXPECT_EQ(static_cast<void*>(it.get()), static_cast<void*>(newest.get()));
    // Asking that pointer back for its base, or for IUnknown, gives the same pointer again; for
    // _VellDaywheel the base is IDispatch.
    for (const GUID& other : {c.base, IUnknown::iid}) {
        ComPtr<IUnknown> answer;
        ASSERT_EQ(it->QueryInterface(other, answer.put_void()), S_OK) << GuidToString(other);
        EXPECT_EQ(answer.get(), it.get()) << GuidToString(other);
    }
}

TEST_P(AutomationInterfaceTable, TheTypeLibraryListsTheBasesMembersThenItsOwn) {
    const InterfaceCase& c = GetParam();
    const InterfaceEntry* entry = TypeLibraryEntryOf(c.iid);
    ASSERT_TRUE(entry);
    EXPECT_STREQ(entry->members->interfaceName, c.name);
    // For _VellDaywheel the lookup of IDispatch finds no entry, so the else branch expects a null
    // base pointer and the base name "IDispatch".
    if (const InterfaceEntry* base = TypeLibraryEntryOf(c.base)) {
        // The base must be the very member table of the base's entry, a pointer comparison, and
        // its leading rows must repeat the base's names and dispids.
        ASSERT_EQ(entry->base, base->members);
        const auto inherited = entry->members->members.first(base->members->members.size());
        for (size_t i = 0; i < inherited.size(); ++i) {
            EXPECT_STREQ(inherited[i].name, base->members->members[i].name) << i;
            EXPECT_EQ(inherited[i].dispid, base->members->members[i].dispid) << i;
        }
    } else {
        EXPECT_EQ(entry->base, nullptr);
        EXPECT_STREQ(entry->baseName, "IDispatch");
    }
    EXPECT_THAT(OwnNames(*entry), testing::ElementsAreArray(c.ownMembers));
}

TEST_P(AutomationInterfaceTable, ItsOwnMembersAnswerByNameAsThroughTheFunctionTable) {
    const InterfaceCase& c = GetParam();
    const InterfaceEntry& entry = *TypeLibraryEntryOf(c.iid);
    auto wheel = NewWheel();
    // ValueWays reaches each member of the object either through c.iid's function table or by name
    // through IDispatch.
    ValueWays ways(wheel.get(), c.iid);
    ComPtr<IUnknown> it;
    ASSERT_EQ(wheel->QueryInterface(c.iid, it.put_void()), S_OK);
    for (const Documented& d : c.documented)
        EXPECT_TRUE(Holds(ways.Get(Way::FunctionTable, d.member), d.value)) << d.member;

    // Inherited rows are skipped here because each is checked under the interface that declares
    // it.
    const size_t inherited = entry.base ? entry.base->members.size() : 0;
    for (size_t i = inherited; i < entry.members->members.size(); ++i) {
        const Member& row = entry.members->members[i];
        SCOPED_TRACE(row.name);
        // The lower-case name shows that GetIDsOfNames ignores case for every member, not just the
        // samples in DispatchTest.
        const std::string lower = Lower(row.name);
        const char* names[] = {lower.c_str()};
        DISPID id = DISPID_UNKNOWN;
        EXPECT_EQ(wheel->GetIDsOfNames(GUID{}, names, 1, 0, &id), S_OK);
        EXPECT_EQ(id, row.dispid);
        // The put row stands for the property; the get row of the same name is covered by this
        // round trip.
        if (row.kind == MemberKind::PropertyPut) {
            // A setting: put through this interface's function table, read by name, and back.
            const vell::SettingRow& setting = *vell::FindSetting(row.name);
            // Good picks a value the setting accepts. Stored is what a get returns after it is
            // stored, which need not equal the value put.
            const vell::NamedValue value = CalendarSettingsTable::Good(setting);
            const vell::NamedValue stored = CalendarSettingsTable::Stored(setting, value);
            ASSERT_TRUE(Succeeds(ways.Put(Way::FunctionTable, row.name, value)));
            EXPECT_TRUE(Holds(ways.Get(Way::Dispatch, lower), stored));
            // The default goes back in by name and is read through the table, so each way is used
            // for both put and get.
            ASSERT_TRUE(Succeeds(ways.Put(Way::Dispatch, lower, setting.Default())));
            EXPECT_TRUE(Holds(ways.Get(Way::FunctionTable, row.name), setting.Default()));
        } else if (HasValueResult(row) && row.paramCount == 0 && !HasPut(entry, row.name)) {
            // Read only: the same answer by name, and no put to find.
            const Answer table = GetThroughTable(it.get(), *SlotOf(entry, i), row);
            const Answer byName = ways.Get(Way::Dispatch, lower);
            EXPECT_EQ(byName.result, table.result) << table.description;
            EXPECT_EQ(byName.value, table.value) << Describe(byName.value) << " by name, " << Describe(table.value);
            // A member with no put row anywhere in the entry is not found when put by name.
            EXPECT_TRUE(FailsWith(ways.PutVariant(Way::Dispatch, lower, Variant::String("x")), DISP_E_MEMBERNOTFOUND));
        }
    }
}

// The name generator gives each case its interface name, for example
// Numbered/AutomationInterfaceTable.TheTypeLibraryListsTheBasesMembersThenItsOwn/_VellDaywheel3.
INSTANTIATE_TEST_SUITE_P(Numbered, AutomationInterfaceTable, testing::ValuesIn(kInterfaces),
                         [](const testing::TestParamInfo<InterfaceCase>& info) {
                             return std::string(info.param.name);
                         });

using AutomationExtendedInterface = ModuleTest;

TEST_F(AutomationExtendedInterface, DayFirstSemicolonFileWithHeaderLoadsThroughTheObject) {
    const std::string file = store_.Folder().string() + "/european.csv";
    // The file has a header line and semicolons, and dates are day first: 05/03/2024 is 5 March
    // and 15/03/2024 is 15 March. The second row's times are blank.
    std::ofstream(file) << "Date;Start;End;What\n05/03/2024;08:00;09:00;Breakfast\n15/03/2024;;;Away\n";
    auto extended = NewWheel().query<_VellDaywheel2>();
    ASSERT_TRUE(extended);
    // The format settings come before SpreadsheetFileName because loading problems are already
    // reported during that put.
    ASSERT_EQ(extended->put_DateOrder(1), S_OK);
    ASSERT_EQ(extended->put_FieldSeparator(1), S_OK);
    ASSERT_EQ(extended->put_HeaderLine(VARIANT_TRUE), S_OK);
    ASSERT_EQ(extended->put_SpreadsheetFileName(Bstr(file).get()), S_OK);
    DATE first = 0, last = 0;
    EXPECT_EQ(extended->get_GetFirstDateOnSpreadsheet(&first), S_OK);
    EXPECT_EQ(extended->get_GetLastDateOnSpreadsheet(&last), S_OK);
    EXPECT_EQ(first, Day(2024, 3, 5).Serial());
    EXPECT_EQ(last, Day(2024, 3, 15).Serial());
    DATE show = first;
    Bstr page;
    ASSERT_EQ(extended->GetHTML(&show, page.put()), S_OK);
    EXPECT_NE(page.str().find("Breakfast"), std::string::npos);
}

TEST_F(AutomationExtendedInterface, StyleSheetFileNameFollowsThePrefixUntilAStyleSheetIsNamed) {
    auto wheel = NewWheel();
    auto extended = wheel.query<_VellDaywheel2>();
    ASSERT_TRUE(extended);
    Bstr name;
    ASSERT_EQ(extended->put_HTMLPrefix(Bstr("club").get()), S_OK);
    ASSERT_EQ(extended->get_StyleSheetFileName(name.put()), S_OK);
    // The prefix "club" joined to the default "tidemark.css".
    EXPECT_EQ(name.str(), "clubtidemark.css");  // two calendars with their own prefixes do not clash
    ASSERT_EQ(extended->put_StyleSheet(Bstr("site.css").get()), S_OK);
    ASSERT_EQ(extended->get_StyleSheetFileName(name.put()), S_OK);
    EXPECT_EQ(name.str(), "site.css");
    // A put by name is seen by the same property's by-name get as one through the table.
    ASSERT_EQ(PutByName(wheel.get(), "StyleSheet", Variant::String("agenda.css")), S_OK);
    Variant byName;
    ASSERT_EQ(CallByName(wheel.get(), "StyleSheetFileName", DISPATCH_PROPERTYGET, {}, byName.get()), S_OK);
    EXPECT_EQ(View(byName->bstrVal), "agenda.css");
    Bstr text;
    ASSERT_EQ(extended->get_StyleSheetText(text.put()), S_OK);
    // The generated stylesheet text includes a print media rule.
    EXPECT_NE(text.str().find("@media print"), std::string::npos);
}

TEST_F(AutomationExtendedInterface, LateBindingReportsARefusedColourInTheLibrarysWords) {
    auto wheel = NewWheel();
    ASSERT_EQ(PutByName(wheel.get(), "PageFormat", Variant::Int32(1)), S_OK);
    // The put accepts any text. The colour is checked only when the html5 stylesheet text is
    // built, which fails with error 5 and a message naming the property and the value.
    ASSERT_EQ(PutByName(wheel.get(), "CalColor", Variant::String("light blue")), S_OK);
    Variant text;
    ExceptionInfo exception;
    EXPECT_EQ(CallByName(wheel.get(), "StyleSheetText", DISPATCH_PROPERTYGET, {}, text.get(), &exception),
              DISP_E_EXCEPTION);
    EXPECT_EQ(exception.scode, kInvalidCall);
    EXPECT_NE(View(exception.description).find("CalColor \"light blue\" is not a CSS colour"), std::string_view::npos);
}

TEST_F(AutomationExtendedInterface, PageFileNameFollowsThePrefixThroughTheTableAndByName) {
    auto wheel = NewWheel();
    ComPtr<_VellDaywheel3> named = wheel.query<_VellDaywheel3>();
    ASSERT_TRUE(named);
    ASSERT_EQ(wheel->put_HTMLPrefix(Bstr("club-").get()), S_OK);
    // 20:00 on 10 March 1999. The time is dropped, and the name is prefix, yyyymmdd and ".htm":
    // "club-" + "19990310" + ".htm".
    const DATE evening = Day(1999, 3, 10, 20).Serial();
    Bstr name;
    ASSERT_EQ(named->PageFileName(evening, name.put()), S_OK);
    EXPECT_EQ(name.str(), "club-19990310.htm");

    Variant day = Variant::Date(evening), byName;
    ASSERT_EQ(CallByName(wheel.get(), "PageFileName", DISPATCH_METHOD, {day.get()}, byName.get()), S_OK);
    EXPECT_EQ(View(byName->bstrVal), "club-19990310.htm");
}

TEST_F(AutomationExtendedInterface, StartPageFollowsThePrefixAndLinksTheFeedAtTheSiteAddress) {
    auto wheel = NewWheel();
    ComPtr<_VellDaywheel4> site = wheel.query<_VellDaywheel4>();
    ASSERT_TRUE(site);
    ASSERT_EQ(PutByName(wheel.get(), "FeedFileName", Variant::String("club.ics")), S_OK);
    ASSERT_EQ(site->put_SiteUrl(Bstr("https://example.org/").get()), S_OK);
    ASSERT_EQ(wheel->put_HTMLPrefix(Bstr("club-").get()), S_OK);
    Bstr name;
    ASSERT_EQ(site->get_StartPageFileName(name.put()), S_OK);
    // The prefix is joined to the default "index.html".
    EXPECT_EQ(name.str(), "club-index.html");

    // The classic format has no start page; the html5 one links the feed at the site's address.
    Bstr page;
    EXPECT_EQ(site->GetStartPage(page.put()), kInvalidCall);
    ASSERT_EQ(site->put_PageFormat(1), S_OK);
    Variant byName;
    ASSERT_EQ(CallByName(wheel.get(), "GetStartPage", DISPATCH_METHOD, {}, byName.get()), S_OK);
    EXPECT_NE(View(byName->bstrVal).find("href=\"https://example.org/club.ics\""), std::string_view::npos);
}

// A zone the calendar library does not know is refused where it is stored, with error 5 and the
// zone named, and the value stays; an html5 page of a timed item gives its event in UTC.
TEST_F(AutomationExtendedInterface, TimeZoneIsCheckedWhereStoredAndGivesTheEventsInUtc) {
    const std::string file = store_.Folder().string() + "/berlin.csv";
    // No format is set, so the defaults apply: commas and month first, so 3/5/2024 is 5 March.
    std::ofstream(file) << "3/5/2024,08:00,09:00,Breakfast\n";
    auto wheel = NewWheel();
    ComPtr<_VellDaywheel5> zone = wheel.query<_VellDaywheel5>();
    ASSERT_TRUE(zone);
    Bstr name;
    // Any earlier error record is cleared, so TakeErrorInfo returns the one this put leaves.
    SetErrorInfo(std::nullopt);
    EXPECT_EQ(zone->put_TimeZone(Bstr("Atlantis/Capital").get()), kInvalidCall);
    EXPECT_EQ(TakeErrorInfo()->description, "Unknown time zone: Atlantis/Capital");
    ASSERT_EQ(zone->get_TimeZone(name.put()), S_OK);
    // The refused zone is not stored, and the default empty zone remains.
    EXPECT_EQ(name.str(), "");

    ASSERT_EQ(zone->put_PageFormat(1), S_OK);
    ASSERT_EQ(zone->put_SpreadsheetFileName(Bstr(file).get()), S_OK);
    const DATE day = Day(2024, 3, 5).Serial();
    struct Case {
        const char* zone;
        const char* start;  // in the page's data: link, where ":" may be escaped
    };
    // 08:00 local time on 5 March 2024: Berlin at UTC+1 gives 07:00Z, and New York at UTC-5 gives
    // 13:00Z. An empty zone gives 080000 with no Z. The regex allows ":" escaped as %3A, and
    // %0D%0A ends the line inside the link.
    const Case cases[] = {
        {"Europe/Berlin", "DTSTART(:|%3A)20240305T070000Z%0D%0A"},
        {"America/New_York", "DTSTART(:|%3A)20240305T130000Z%0D%0A"},
        {"", "DTSTART(:|%3A)20240305T080000%0D%0A"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(zone->put_TimeZone(Bstr(c.zone).get()), S_OK);
        DATE show = day;
        Bstr page;
        ASSERT_EQ(zone->GetHTML(&show, page.put()), S_OK) << c.zone;
        EXPECT_THAT(page.str(), testing::ContainsRegex(c.start)) << c.zone;
    }
}

}  // namespace
}  // namespace vell::test
