// _VellDaywheel2 to _VellDaywheel5: the schedule, the page formats, the page file names, the start
// page and the items' time zone on the interfaces that extend _VellDaywheel, through the function
// table and by name, on the same object as the default interface.
#include <gmock/gmock.h>

#include <fstream>

#include "platform/ErrorInfo.h"
#include "tests/VellWebObjects/automation/ModuleTestSupport.h"

namespace vell::test {
namespace {

using VellWebObjects::_VellDaywheel2;
using VellWebObjects::_VellDaywheel3;
using VellWebObjects::_VellDaywheel4;
using VellWebObjects::_VellDaywheel5;
using AutomationExtendedInterface = ModuleTest;

constexpr HRESULT kInvalidCall = ResultFromErrorNumber(5);

TEST_F(AutomationExtendedInterface, BothInterfacesAreTheSameObject) {
    auto wheel = NewWheel();
    ComPtr<_VellDaywheel2> extended = wheel.query<_VellDaywheel2>();
    ASSERT_TRUE(extended);
    EXPECT_TRUE(SameObject(wheel.get(), extended.get()));
    // Single inheritance: the extended interface is usable as the base one as it stands.
    EXPECT_EQ(static_cast<_VellDaywheel*>(extended.get()), wheel.get());
    EXPECT_EQ(extended.query<_VellDaywheel>().get(), wheel.get());
}

TEST_F(AutomationExtendedInterface, FormatRoundTripsAndOutOfRangeValuesAreRefused) {
    auto extended = NewWheel().query<_VellDaywheel2>();
    ASSERT_TRUE(extended);
    int32_t order = -1, separator = -1;
    VARIANT_BOOL header = VARIANT_TRUE;
    ASSERT_EQ(extended->get_DateOrder(&order), S_OK);
    ASSERT_EQ(extended->get_FieldSeparator(&separator), S_OK);
    ASSERT_EQ(extended->get_HeaderLine(&header), S_OK);
    EXPECT_EQ(order, 0);
    EXPECT_EQ(separator, 0);
    EXPECT_EQ(header, VARIANT_FALSE);

    EXPECT_EQ(extended->put_DateOrder(2), S_OK);
    EXPECT_EQ(extended->put_FieldSeparator(3), S_OK);
    EXPECT_EQ(extended->put_HeaderLine(1), S_OK);  // any non-zero value is True
    for (int32_t bad : {-1, 3}) EXPECT_EQ(extended->put_DateOrder(bad), kInvalidCall) << bad;
    for (int32_t bad : {-1, 4}) EXPECT_EQ(extended->put_FieldSeparator(bad), kInvalidCall) << bad;
    ASSERT_EQ(extended->get_DateOrder(&order), S_OK);
    ASSERT_EQ(extended->get_FieldSeparator(&separator), S_OK);
    ASSERT_EQ(extended->get_HeaderLine(&header), S_OK);
    EXPECT_EQ(order, 2);  // a refused value leaves the last good one
    EXPECT_EQ(separator, 3);
    EXPECT_EQ(header, VARIANT_TRUE);
    EXPECT_EQ(extended->get_DateOrder(nullptr), E_POINTER);
}

TEST_F(AutomationExtendedInterface, SheetNameRoundTrips) {
    auto extended = NewWheel().query<_VellDaywheel2>();
    ASSERT_TRUE(extended);
    Bstr name;
    ASSERT_EQ(extended->get_SheetName(name.put()), S_OK);
    EXPECT_EQ(name.str(), "");  // the first worksheet
    ASSERT_EQ(extended->put_SheetName(Bstr("Later").get()), S_OK);
    ASSERT_EQ(extended->get_SheetName(name.put()), S_OK);
    EXPECT_EQ(name.str(), "Later");
}

TEST_F(AutomationExtendedInterface, DayFirstSemicolonFileWithHeaderLoadsThroughTheObject) {
    const std::string file = store_.Folder().string() + "/european.csv";
    std::ofstream(file) << "Date;Start;End;What\n05/03/2024;08:00;09:00;Breakfast\n15/03/2024;;;Away\n";
    auto extended = NewWheel().query<_VellDaywheel2>();
    ASSERT_TRUE(extended);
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

TEST_F(AutomationExtendedInterface, LateBindingReachesNewAndOldMembers) {
    auto wheel = NewWheel();
    const char* names[] = {"fieldseparator"};
    DISPID id = 0;
    ASSERT_EQ(wheel->GetIDsOfNames(GUID{}, names, 1, 0, &id), S_OK);
    EXPECT_EQ(id, 0x68030014);
    ASSERT_EQ(PutByName(wheel.get(), "DateOrder", Variant::Int32(1)), S_OK);
    ASSERT_EQ(PutByName(wheel.get(), "FieldSeparator", Variant::Int32(2)), S_OK);
    ASSERT_EQ(PutByName(wheel.get(), "HeaderLine", Variant::Int32(-1)), S_OK);  // converted to a Boolean
    ASSERT_EQ(PutByName(wheel.get(), "CalColor", Variant::String("#123456")), S_OK);
    Variant order, separator, header, color;
    ASSERT_EQ(CallByName(wheel.get(), "DateOrder", DISPATCH_PROPERTYGET, {}, order.get()), S_OK);
    ASSERT_EQ(CallByName(wheel.get(), "FieldSeparator", DISPATCH_PROPERTYGET, {}, separator.get()), S_OK);
    ASSERT_EQ(CallByName(wheel.get(), "HeaderLine", DISPATCH_PROPERTYGET, {}, header.get()), S_OK);
    ASSERT_EQ(CallByName(wheel.get(), "CalColor", DISPATCH_PROPERTYGET, {}, color.get()), S_OK);
    EXPECT_EQ(order->vt, VT_I4);
    EXPECT_EQ(order->int32Val, 1);
    EXPECT_EQ(separator->int32Val, 2);
    EXPECT_EQ(header->vt, VT_BOOL);
    EXPECT_EQ(header->boolVal, VARIANT_TRUE);
    EXPECT_EQ(View(color->bstrVal), "#123456");

    Variant bad = Variant::Int32(7);
    ExceptionInfo exception;
    EXPECT_EQ(CallByName(wheel.get(), "DateOrder", DISPATCH_PROPERTYPUT, {bad.get()}, nullptr, &exception),
              DISP_E_EXCEPTION);
    EXPECT_EQ(exception.scode, kInvalidCall);
    EXPECT_EQ(View(exception.description), "Invalid procedure call or argument");
}

TEST_F(AutomationExtendedInterface, PageFormatMembersRoundTripAndRefuseWhatTheLibraryRefuses) {
    auto extended = NewWheel().query<_VellDaywheel2>();
    ASSERT_TRUE(extended);
    int32_t format = -1, firstDay = -1;
    Bstr locale, styleSheet, title, name;
    ASSERT_EQ(extended->get_PageFormat(&format), S_OK);
    ASSERT_EQ(extended->get_FirstDayOfWeek(&firstDay), S_OK);
    ASSERT_EQ(extended->get_Locale(locale.put()), S_OK);
    ASSERT_EQ(extended->get_StyleSheet(styleSheet.put()), S_OK);
    ASSERT_EQ(extended->get_SiteTitle(title.put()), S_OK);
    ASSERT_EQ(extended->get_StyleSheetFileName(name.put()), S_OK);
    EXPECT_EQ(format, 0);
    EXPECT_EQ(firstDay, 0);
    EXPECT_EQ(locale.str(), "en-US");
    EXPECT_EQ(styleSheet.str() + title.str(), "");
    EXPECT_EQ(name.str(), "tidemark.css");

    ASSERT_EQ(extended->put_PageFormat(1), S_OK);
    ASSERT_EQ(extended->put_FirstDayOfWeek(2), S_OK);
    ASSERT_EQ(extended->put_Locale(Bstr("de-DE").get()), S_OK);
    ASSERT_EQ(extended->put_SiteTitle(Bstr("Vereinskalender").get()), S_OK);
    ASSERT_EQ(extended->put_HTMLPrefix(Bstr("club").get()), S_OK);
    for (int32_t bad : {-1, 2}) EXPECT_EQ(extended->put_PageFormat(bad), kInvalidCall) << bad;
    for (int32_t bad : {-1, 8}) EXPECT_EQ(extended->put_FirstDayOfWeek(bad), kInvalidCall) << bad;
    EXPECT_EQ(extended->put_Locale(Bstr("").get()), kInvalidCall);
    ASSERT_EQ(extended->get_PageFormat(&format), S_OK);
    ASSERT_EQ(extended->get_FirstDayOfWeek(&firstDay), S_OK);
    ASSERT_EQ(extended->get_Locale(locale.put()), S_OK);
    ASSERT_EQ(extended->get_SiteTitle(title.put()), S_OK);
    ASSERT_EQ(extended->get_StyleSheetFileName(name.put()), S_OK);
    EXPECT_EQ(format, 1);  // a refused value leaves the last good one
    EXPECT_EQ(firstDay, 2);
    EXPECT_EQ(locale.str(), "de-DE");
    EXPECT_EQ(title.str(), "Vereinskalender");
    EXPECT_EQ(name.str(), "clubtidemark.css");  // two calendars with their own prefixes do not clash
    ASSERT_EQ(extended->put_StyleSheet(Bstr("site.css").get()), S_OK);
    ASSERT_EQ(extended->get_StyleSheetFileName(name.put()), S_OK);
    EXPECT_EQ(name.str(), "site.css");
    Bstr text;
    ASSERT_EQ(extended->get_StyleSheetText(text.put()), S_OK);
    EXPECT_NE(text.str().find("@media print"), std::string::npos);
    EXPECT_EQ(extended->get_StyleSheetText(nullptr), E_POINTER);
}

TEST_F(AutomationExtendedInterface, LateBindingReachesThePageFormatAndReportsARefusedColour) {
    auto wheel = NewWheel();
    const char* names[] = {"stylesheettext"};
    DISPID id = 0;
    ASSERT_EQ(wheel->GetIDsOfNames(GUID{}, names, 1, 0, &id), S_OK);
    EXPECT_EQ(id, 0x6803001C);
    ASSERT_EQ(PutByName(wheel.get(), "PageFormat", Variant::String("1")), S_OK);  // converted to a number
    ASSERT_EQ(PutByName(wheel.get(), "Locale", Variant::String("fr-FR")), S_OK);
    ASSERT_EQ(PutByName(wheel.get(), "FirstDayOfWeek", Variant::Int32(7)), S_OK);
    ASSERT_EQ(PutByName(wheel.get(), "SiteTitle", Variant::String("Agenda")), S_OK);
    ASSERT_EQ(PutByName(wheel.get(), "StyleSheet", Variant::String("agenda.css")), S_OK);
    Variant format, locale, firstDay, title, name;
    ASSERT_EQ(CallByName(wheel.get(), "PageFormat", DISPATCH_PROPERTYGET, {}, format.get()), S_OK);
    ASSERT_EQ(CallByName(wheel.get(), "Locale", DISPATCH_PROPERTYGET, {}, locale.get()), S_OK);
    ASSERT_EQ(CallByName(wheel.get(), "FirstDayOfWeek", DISPATCH_PROPERTYGET, {}, firstDay.get()), S_OK);
    ASSERT_EQ(CallByName(wheel.get(), "SiteTitle", DISPATCH_PROPERTYGET, {}, title.get()), S_OK);
    ASSERT_EQ(CallByName(wheel.get(), "StyleSheetFileName", DISPATCH_PROPERTYGET, {}, name.get()), S_OK);
    EXPECT_EQ(format->vt, VT_I4);
    EXPECT_EQ(format->int32Val, 1);
    EXPECT_EQ(View(locale->bstrVal), "fr-FR");
    EXPECT_EQ(firstDay->int32Val, 7);
    EXPECT_EQ(View(title->bstrVal), "Agenda");
    EXPECT_EQ(View(name->bstrVal), "agenda.css");
    // The file name is read-only: there is no put to find.
    Variant other = Variant::String("x.css");
    EXPECT_EQ(CallByName(wheel.get(), "StyleSheetFileName", DISPATCH_PROPERTYPUT, {other.get()}, nullptr),
              DISP_E_MEMBERNOTFOUND);

    // The library's own words reach a late-bound client when a colour is no CSS colour.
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
    EXPECT_TRUE(SameObject(wheel.get(), named.get()));
    EXPECT_EQ(named.query<_VellDaywheel2>().get(), static_cast<_VellDaywheel2*>(named.get()));
    ASSERT_EQ(wheel->put_HTMLPrefix(Bstr("club-").get()), S_OK);
    const DATE evening = vell::DATE::FromCivil(std::chrono::year{1999} / 3 / 10, 20 * 3600).Serial();
    Bstr name;
    ASSERT_EQ(named->PageFileName(evening, name.put()), S_OK);
    EXPECT_EQ(name.str(), "club-19990310.htm");

    Variant day = Variant::Date(evening), byName;
    ASSERT_EQ(CallByName(wheel.get(), "PageFileName", DISPATCH_METHOD, {day.get()}, byName.get()), S_OK);
    EXPECT_EQ(View(byName->bstrVal), "club-19990310.htm");
    EXPECT_EQ(named->PageFileName(evening, nullptr), E_POINTER);
}

TEST_F(AutomationExtendedInterface, StartPageSettingsThroughTheTableAndByName) {
    auto wheel = NewWheel();
    ComPtr<_VellDaywheel4> site = wheel.query<_VellDaywheel4>();
    ASSERT_TRUE(site);
    EXPECT_TRUE(SameObject(wheel.get(), site.get()));
    EXPECT_EQ(site.query<_VellDaywheel3>().get(), static_cast<_VellDaywheel3*>(site.get()));
    int32_t days = 0;
    ASSERT_EQ(site->get_UpcomingDays(&days), S_OK);
    EXPECT_EQ(days, 30);
    EXPECT_EQ(site->put_UpcomingDays(0), kInvalidCall);
    EXPECT_EQ(site->put_UpcomingDays(7), S_OK);
    ASSERT_EQ(PutByName(wheel.get(), "FeedFileName", Variant::String("club.ics")), S_OK);
    ASSERT_EQ(site->put_SiteUrl(Bstr("https://example.org/").get()), S_OK);
    ASSERT_EQ(wheel->put_HTMLPrefix(Bstr("club-").get()), S_OK);
    Bstr name, feed;
    ASSERT_EQ(site->get_StartPageFileName(name.put()), S_OK);
    EXPECT_EQ(name.str(), "club-index.html");
    ASSERT_EQ(site->get_FeedFileName(feed.put()), S_OK);
    EXPECT_EQ(feed.str(), "club.ics");

    // The classic format has no start page; the html5 one links the feed at the site's address.
    Bstr page;
    EXPECT_EQ(site->GetStartPage(page.put()), kInvalidCall);
    ASSERT_EQ(wheel.query<_VellDaywheel2>()->put_PageFormat(1), S_OK);
    Variant byName;
    ASSERT_EQ(CallByName(wheel.get(), "GetStartPage", DISPATCH_METHOD, {}, byName.get()), S_OK);
    EXPECT_NE(View(byName->bstrVal).find("href=\"https://example.org/club.ics\""), std::string_view::npos);
}

TEST_F(AutomationExtendedInterface, NewestInterfaceAnswersForEveryOlderOne) {
    auto wheel = NewWheel();
    ComPtr<_VellDaywheel5> zone = wheel.query<_VellDaywheel5>();
    ASSERT_TRUE(zone);
    EXPECT_TRUE(SameObject(wheel.get(), zone.get()));
    // Single inheritance: each older interface is the newest one's pointer as it stands.
    const std::pair<GUID, void*> older[] = {
        {IUnknown::iid, static_cast<IUnknown*>(zone.get())},
        {IDispatch::iid, static_cast<IDispatch*>(zone.get())},
        {_VellDaywheel::iid, static_cast<_VellDaywheel*>(zone.get())},
        {_VellDaywheel2::iid, static_cast<_VellDaywheel2*>(zone.get())},
        {_VellDaywheel3::iid, static_cast<_VellDaywheel3*>(zone.get())},
        {_VellDaywheel4::iid, static_cast<_VellDaywheel4*>(zone.get())},
        {_VellDaywheel5::iid, zone.get()},
    };
    for (const auto& [iid, expected] : older) {
        ComPtr<IUnknown> answer;
        ASSERT_EQ(zone->QueryInterface(iid, answer.put_void()), S_OK) << GuidToString(iid);
        EXPECT_EQ(static_cast<void*>(answer.get()), expected) << GuidToString(iid);
    }
}

// A zone the calendar library does not know is refused where it is stored, with error 5 and the
// zone named, and the value stays; an html5 page of a timed item gives its event in UTC.
TEST_F(AutomationExtendedInterface, TimeZoneThroughTheTableAndByName) {
    const std::string file = store_.Folder().string() + "/berlin.csv";
    std::ofstream(file) << "3/5/2024,08:00,09:00,Breakfast\n";
    auto wheel = NewWheel();
    ComPtr<_VellDaywheel5> zone = wheel.query<_VellDaywheel5>();
    ASSERT_TRUE(zone);
    Bstr name;
    ASSERT_EQ(zone->get_TimeZone(name.put()), S_OK);
    EXPECT_EQ(name.str(), "");
    SetErrorInfo(std::nullopt);
    EXPECT_EQ(zone->put_TimeZone(Bstr("Atlantis/Capital").get()), kInvalidCall);
    EXPECT_EQ(TakeErrorInfo()->description, "Unknown time zone: Atlantis/Capital");
    ASSERT_EQ(zone->get_TimeZone(name.put()), S_OK);
    EXPECT_EQ(name.str(), "");
    ASSERT_EQ(PutByName(wheel.get(), "TimeZone", Variant::String("Europe/Berlin")), S_OK);
    ASSERT_EQ(zone->get_TimeZone(name.put()), S_OK);
    EXPECT_EQ(name.str(), "Europe/Berlin");
    ASSERT_EQ(zone->put_TimeZone(Bstr("America/New_York").get()), S_OK);
    Variant byName;
    ASSERT_EQ(CallByName(wheel.get(), "timezone", DISPATCH_PROPERTYGET, {}, byName.get()), S_OK);
    EXPECT_EQ(byName->vt, VT_BSTR);
    EXPECT_EQ(View(byName->bstrVal), "America/New_York");
    EXPECT_EQ(zone->get_TimeZone(nullptr), E_POINTER);

    ASSERT_EQ(zone->put_PageFormat(1), S_OK);
    ASSERT_EQ(zone->put_SpreadsheetFileName(Bstr(file).get()), S_OK);
    const DATE day = Day(2024, 3, 5).Serial();
    struct Case {
        const char* zone;
        HRESULT result;
        const char* start;  // in the page's data: link, where ":" may be escaped
    };
    const Case cases[] = {
        {"Europe/Berlin", S_OK, "DTSTART(:|%3A)20240305T070000Z%0D%0A"},
        {"America/New_York", S_OK, "DTSTART(:|%3A)20240305T130000Z%0D%0A"},
        {"", S_OK, "DTSTART(:|%3A)20240305T080000%0D%0A"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(zone->put_TimeZone(Bstr(c.zone).get()), S_OK);
        DATE show = day;
        Bstr page;
        ASSERT_EQ(zone->GetHTML(&show, page.put()), c.result) << c.zone;
        if (c.result == S_OK) {
            EXPECT_THAT(page.str(), testing::ContainsRegex(c.start)) << c.zone;
        }
    }
}

}  // namespace
}  // namespace vell::test
