/*
 * Drives the calendar object through its COM function table as a client would. A new object must
 * answer fixed default values, and string and date properties must read back what was put. A
 * loaded schedule file must give pages identical to those of the core VellDaywheel with the same
 * settings, and problems loading it must reach the host message box. The last tests check module
 * lifetime: canUnloadNow stays S_FALSE while any factory, object, collection or server lock
 * remains, and an unknown class or interface is refused with the out pointer cleared. Each test
 * uses the ModuleTest fixture and helpers such as NewWheel and kScheduleFile from the test
 * support.
 */
#include "VellWebObjects/calendar/VellDaywheel.h"
#include "VellWebObjects/dates/DateOperations.h"
#include "platform/HostServices.h"
#include "tests/VellWebObjects/automation/ModuleTestSupport.h"
#include "tests/support/RecordingMessages.h"

namespace vell::test {
namespace {

using AutomationDaywheel = ModuleTest;

// Calls any BSTR getter through a member-function pointer, so one helper serves every string
// property. A failing HRESULT is recorded by EXPECT_EQ, but the helper still returns whatever the
// Bstr holds, so the caller's comparison also runs.
std::string GetString(_VellDaywheel* wheel, HRESULT (_VellDaywheel::*get)(BSTR*) noexcept) {
    Bstr value;
    EXPECT_EQ((wheel->*get)(value.put()), S_OK);
    return value.str();
}

TEST_F(AutomationDaywheel, NewObjectHasTheDefaults) {
    auto wheel = NewWheel();
    EXPECT_EQ(GetString(wheel.get(), &_VellDaywheel::get_ShadeColor), "#CDEDFF");
    EXPECT_EQ(GetString(wheel.get(), &_VellDaywheel::get_CalColor), "#ffff80");
    EXPECT_EQ(GetString(wheel.get(), &_VellDaywheel::get_HeadingBackgroundColor), "#000080");
    EXPECT_EQ(GetString(wheel.get(), &_VellDaywheel::get_HeadingTextColor), "#FFFFFF");
    EXPECT_EQ(GetString(wheel.get(), &_VellDaywheel::get_BackGroundColor), "#FFFFFF");
    EXPECT_EQ(GetString(wheel.get(), &_VellDaywheel::get_SpreadsheetFileName), "");
    VARIANT_BOOL before = 0, after = 0;
    EXPECT_EQ(wheel->get_AddBreaksBefore(&before), S_OK);
    EXPECT_EQ(wheel->get_AddBreaksAfter(&after), S_OK);
    EXPECT_EQ(before, VARIANT_TRUE);
    EXPECT_EQ(after, VARIANT_TRUE);
    // type starts at -1 rather than the expected 0, so a getter that returns S_OK without writing
    // its out value would fail the check.
    DATE type = -1, first = 0;
    EXPECT_EQ(wheel->get_GenerationType(&type), S_OK);
    // GenerationType is declared as DATE, so the default generation type comes back as the double
    // 0.
    EXPECT_EQ(type, 0);
    EXPECT_EQ(wheel->get_GetFirstDateOnSpreadsheet(&first), S_OK);
    // The default first date is today with the time part removed, so the expectation computes the
    // same value when the test runs.
    EXPECT_EQ(first, vell::DateOnly(vell::CurrentDateTime()).Serial());
}

TEST_F(AutomationDaywheel, PropertiesRoundTripThroughTheFunctionTable) {
    auto wheel = NewWheel();
    using Put = HRESULT (_VellDaywheel::*)(BSTR) noexcept;
    using Get = HRESULT (_VellDaywheel::*)(BSTR*) noexcept;
    // Each row pairs a put with its matching get and a value. The ShadeColor row stores text that
    // is not a colour, showing that this put stores the string without checking it.
    const std::tuple<Put, Get, const char*> strings[] = {
        {&_VellDaywheel::put_PostCalHTML, &_VellDaywheel::get_PostCalHTML, "<p>after</p>"},
        {&_VellDaywheel::put_PreCalHTML, &_VellDaywheel::get_PreCalHTML, "<p>before</p>"},
        {&_VellDaywheel::put_HTMLPrefix, &_VellDaywheel::get_HTMLPrefix, "cal"},
        {&_VellDaywheel::put_BackgroundURL, &_VellDaywheel::get_BackgroundURL, "back.gif"},
        {&_VellDaywheel::put_ShadeColor, &_VellDaywheel::get_ShadeColor, "not a colour"},
    };
    for (const auto& [put, get, value] : strings) {
        EXPECT_EQ((wheel.get()->*put)(Bstr(value).get()), S_OK);
        EXPECT_EQ(GetString(wheel.get(), get), value);
    }
    EXPECT_EQ(wheel->put_GenerationStartDate(Day(1999, 3, 1).Serial()), S_OK);
    // USER_RANGE reads back below as 3, as a DATE, because GenerationType is declared as DATE.
    EXPECT_EQ(wheel->put_GenerationType(VellWebObjects::USER_RANGE), S_OK);
    EXPECT_EQ(wheel->put_GenerateAllDays(1), S_OK);  // any non-zero value is True
    DATE start = 0, type = 0;
    VARIANT_BOOL all = 0;
    EXPECT_EQ(wheel->get_GenerationStartDate(&start), S_OK);
    EXPECT_EQ(wheel->get_GenerationType(&type), S_OK);
    EXPECT_EQ(wheel->get_GenerateAllDays(&all), S_OK);
    EXPECT_EQ(start, Day(1999, 3, 1).Serial());
    EXPECT_EQ(type, 3);
    EXPECT_EQ(all, VARIANT_TRUE);
    // A null out pointer is answered with E_POINTER instead of being written through.
    EXPECT_EQ(wheel->get_GenerationEndDate(nullptr), E_POINTER);
}

TEST_F(AutomationDaywheel, LoadedScheduleGivesTheCoresPageAndReferencePages) {
    auto wheel = NewWheel();
    ASSERT_EQ(wheel->put_HTMLPrefix(Bstr("cal").get()), S_OK);
    ASSERT_EQ(wheel->put_PreCalHTML(Bstr("<h1>Top</h1>").get()), S_OK);
    ASSERT_EQ(wheel->put_SpreadsheetFileName(Bstr(kScheduleFile).get()), S_OK);
    DATE first = 0, last = 0;
    EXPECT_EQ(wheel->get_GetFirstDateOnSpreadsheet(&first), S_OK);
    EXPECT_EQ(wheel->get_GetLastDateOnSpreadsheet(&last), S_OK);
    EXPECT_EQ(first, Day(1999, 3, 10).Serial());
    EXPECT_EQ(last, Day(1999, 3, 12).Serial());

    // The core VellDaywheel is given the same three settings by name through Set. Each COM page
    // must then equal the core's output for the same day. Day 9 lies before the schedule's first
    // date, 10 March, so the loop also covers a day with no rows.
    RecordingMessages messages;
    vell::VellDaywheel core(messages);
    core.Set("HTMLPrefix", "cal");
    core.Set("PreCalHTML", "<h1>Top</h1>");
    core.Set("SpreadsheetFileName", kScheduleFile);
    for (unsigned day : {9u, 10u, 11u, 12u}) {
        DATE show = Day(1999, 3, day).Serial();
        Bstr page;
        VARIANT_BOOL ref = 0;
        ASSERT_EQ(wheel->GetHTML(&show, page.put()), S_OK);
        EXPECT_EQ(show, Day(1999, 3, day).Serial());  // passed by reference, left unchanged
        EXPECT_EQ(page.str(), core.GetHTML(vell::DATE(show))) << "day " << day;
        ASSERT_EQ(wheel->IsThereRefPage(&show, &ref), S_OK);
        EXPECT_EQ(ref, core.IsThereRefPage(vell::DATE(show)) ? VARIANT_TRUE : VARIANT_FALSE);
        // In the schedule file only 10 and 12 March have reference pages, so the loop sees both
        // answers.
        EXPECT_EQ(ref, (day == 10 || day == 12) ? VARIANT_TRUE : VARIANT_FALSE);
    }
}

TEST_F(AutomationDaywheel, ScheduleProblemsGoToTheHostMessageBoxWithTheLibraryCaption) {
    std::vector<std::string> captions;
    // The hook records only captions, and it captures a local vector. It is uninstalled with an
    // empty function before the check, so later tests do not write into this frame.
    vell::platform::InstallMessageBox(
        [&](const std::string&, const std::string& caption) { captions.push_back(caption); });
    auto wheel = NewWheel();
    // A missing file still gives S_OK from the put; the problem is reported only through the
    // message box, once, with the library name as caption.
    EXPECT_EQ(wheel->put_SpreadsheetFileName(Bstr(store_.Folder().string() + "/missing.csv").get()), S_OK);
    vell::platform::InstallMessageBox({});
    EXPECT_EQ(captions, std::vector<std::string>{"VellWebObjects"});
}

TEST_F(AutomationDaywheel, ModuleCanUnloadOnlyAfterTheLastReferenceAndLock) {
    ComPtr<IClassFactory> factory;
    ASSERT_EQ(module_.getClassObject(&VellWebObjects::CLSID_VellDaywheel, &IClassFactory::iid, factory.put_void()),
              S_OK);
    // The factory object alone is enough to keep the module loaded.
    EXPECT_EQ(module_.canUnloadNow(), S_FALSE);  // the factory itself counts
    ComPtr<_VellDaywheel> wheel;
    ASSERT_EQ(factory->CreateInstance(nullptr, _VellDaywheel::iid, wheel.put_void()), S_OK);
    ComPtr<IUnknown> aggregate;
    // Passing the wheel as the outer unknown asks for aggregation, which this factory refuses.
    EXPECT_EQ(factory->CreateInstance(wheel.get(), IUnknown::iid, aggregate.put_void()), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(factory->LockServer(1), S_OK);
    // The factory is released while its lock stays, so only the lock and the live objects hold the
    // module from here on.
    factory = nullptr;
    ComPtr<SchedObjectColl> collection;
    ASSERT_EQ(wheel->get_ScheduleCollection(collection.put()), S_OK);
    wheel = nullptr;
    EXPECT_EQ(module_.canUnloadNow(), S_FALSE);  // the collection outlives its calendar object
    collection = nullptr;
    EXPECT_EQ(module_.canUnloadNow(), S_FALSE);  // the lock
    ASSERT_EQ(module_.getClassObject(&VellWebObjects::CLSID_VellDaywheel, &IClassFactory::iid, factory.put_void()),
              S_OK);
    // A fresh factory is fetched only to call LockServer(0), which balances the earlier lock. The
    // module can unload only after this and the release of that factory.
    EXPECT_EQ(factory->LockServer(0), S_OK);
    factory = nullptr;
    EXPECT_EQ(module_.canUnloadNow(), S_OK);
}

TEST_F(AutomationDaywheel, UnknownClassAndInterfaceAreRefused) {
    const GUID other{1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};
    // out starts as a non-null value, so the checks below show that each refusal writes nullptr
    // into it.
    void* out = reinterpret_cast<void*>(1);
    EXPECT_EQ(module_.getClassObject(&other, &IClassFactory::iid, &out), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(out, nullptr);
    auto wheel = NewWheel();
    EXPECT_EQ(wheel->QueryInterface(IEnumVARIANT::iid, &out), E_NOINTERFACE);
    EXPECT_EQ(out, nullptr);
}

}  // namespace
}  // namespace vell::test
