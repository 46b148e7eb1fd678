// Every member with a result, given a null result pointer, fails with E_POINTER before it makes
// anything: no string or reference is allocated, so memory does not grow and the module can
// unload afterwards (ModuleTest checks DllCanUnloadNow). Large strings make a leak plain.
#include <malloc.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Creation.h"
#include "tests/VellWebObjects/automation/ModuleTestSupport.h"

#if defined(__SANITIZE_ADDRESS__)
extern "C" size_t __sanitizer_get_current_allocated_bytes();  // the sanitizer runtime's; g++ ships no header
#endif

namespace vell::test {
namespace {

// Bytes the program holds on the heap now.
size_t LiveHeapBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

constexpr size_t kLargeText = 1 << 20;
constexpr int kRounds = 20;

struct NullCall {
    const char* member;
    std::function<HRESULT()> call;
};

class AutomationNullResult : public ModuleTest {
protected:
    void SetUp() override {
        wheel_ = NewWheel();
        const Bstr large(std::string(kLargeText, 'x'));
        using Put = HRESULT (_VellDaywheel::*)(BSTR) noexcept;
        for (Put put : {&_VellDaywheel::put_PostCalHTML, &_VellDaywheel::put_PreCalHTML, &_VellDaywheel::put_HTMLPrefix,
                        &_VellDaywheel::put_BackgroundURL, &_VellDaywheel::put_ShadeColor, &_VellDaywheel::put_CalColor,
                        &_VellDaywheel::put_HeadingBackgroundColor, &_VellDaywheel::put_HeadingTextColor,
                        &_VellDaywheel::put_BackGroundColor})
            ASSERT_EQ((wheel_.get()->*put)(large.get()), S_OK);
        ASSERT_EQ(wheel_->put_SpreadsheetFileName(Bstr(kScheduleFile).get()), S_OK);
        ASSERT_EQ(wheel_->get_ScheduleCollection(items_.put()), S_OK);
        DATE start = Day(1999, 3, 10).Serial();
        BSTR description = large.get();
        ASSERT_EQ(items_->Add(&start, &start, &description, nullptr, item_.put()), S_OK);
        ComPtr<IUnknown> unknown;
        ASSERT_EQ(items_->get_NewEnum(unknown.put()), S_OK);
        walk_ = unknown.query<IEnumVARIANT>();
        ASSERT_EQ(module_.getClassObject(&VellWebObjects::CLSID_VellDaywheel, &IClassFactory::iid, factory_.put_void()),
                  S_OK);
    }
    void TearDown() override {
        wheel_ = nullptr;
        items_ = nullptr;
        item_ = nullptr;
        walk_ = nullptr;
        factory_ = nullptr;
        ModuleTest::TearDown();
    }

    std::vector<NullCall> Getters();

    ComPtr<_VellDaywheel> wheel_;
    ComPtr<SchedObjectColl> items_;
    ComPtr<SchedObject> item_;
    ComPtr<IEnumVARIANT> walk_;
    ComPtr<IClassFactory> factory_;
    DATE day_ = Day(1999, 3, 10).Serial();
    Variant first_ = Variant::Int32(1);
};

std::vector<NullCall> AutomationNullResult::Getters() {
    _VellDaywheel* w = wheel_.get();
    using GetText = HRESULT (_VellDaywheel::*)(BSTR*) noexcept;
    using GetDate = HRESULT (_VellDaywheel::*)(DATE*) noexcept;
    using GetBool = HRESULT (_VellDaywheel::*)(VARIANT_BOOL*) noexcept;
    std::vector<NullCall> calls;
    const std::pair<const char*, GetText> texts[] = {
        {"PostCalHTML", &_VellDaywheel::get_PostCalHTML},
        {"PreCalHTML", &_VellDaywheel::get_PreCalHTML},
        {"HTMLPrefix", &_VellDaywheel::get_HTMLPrefix},
        {"BackgroundURL", &_VellDaywheel::get_BackgroundURL},
        {"ShadeColor", &_VellDaywheel::get_ShadeColor},
        {"CalColor", &_VellDaywheel::get_CalColor},
        {"HeadingBackgroundColor", &_VellDaywheel::get_HeadingBackgroundColor},
        {"HeadingTextColor", &_VellDaywheel::get_HeadingTextColor},
        {"BackGroundColor", &_VellDaywheel::get_BackGroundColor},
        {"SpreadsheetFileName", &_VellDaywheel::get_SpreadsheetFileName},
    };
    for (const auto& [name, get] : texts) calls.push_back({name, [w, get] { return (w->*get)(nullptr); }});
    const std::pair<const char*, GetDate> dates[] = {
        {"GetLastDateOnSpreadsheet", &_VellDaywheel::get_GetLastDateOnSpreadsheet},
        {"GetFirstDateOnSpreadsheet", &_VellDaywheel::get_GetFirstDateOnSpreadsheet},
        {"GenerationType", &_VellDaywheel::get_GenerationType},
        {"GenerationEndDate", &_VellDaywheel::get_GenerationEndDate},
        {"GenerationStartDate", &_VellDaywheel::get_GenerationStartDate},
    };
    for (const auto& [name, get] : dates) calls.push_back({name, [w, get] { return (w->*get)(nullptr); }});
    const std::pair<const char*, GetBool> flags[] = {
        {"AddBreaksAfter", &_VellDaywheel::get_AddBreaksAfter},
        {"AddBreaksBefore", &_VellDaywheel::get_AddBreaksBefore},
        {"GenerateAllDays", &_VellDaywheel::get_GenerateAllDays},
    };
    for (const auto& [name, get] : flags) calls.push_back({name, [w, get] { return (w->*get)(nullptr); }});
    SchedObjectColl* c = items_.get();
    SchedObject* i = item_.get();
    IEnumVARIANT* e = walk_.get();
    IClassFactory* f = factory_.get();
    DATE* day = &day_;
    VARIANT* first = first_.get();
    const NullCall others[] = {
        {"ScheduleCollection", [w] { return w->get_ScheduleCollection(nullptr); }},
        {"GetHTML", [w, day] { return w->GetHTML(day, nullptr); }},
        {"IsThereRefPage", [w, day] { return w->IsThereRefPage(day, nullptr); }},
        {"SchedObject.Description", [i] { return i->get_Description(nullptr); }},
        {"SchedObject.DateStart", [i] { return i->get_DateStart(nullptr); }},
        {"SchedObject.DateEnd", [i] { return i->get_DateEnd(nullptr); }},
        {"SchedObject.IsDateOn", [i, day] { return i->IsDateOn(day, nullptr); }},
        {"SchedObjectColl.Add",
         [c, day] {
             Bstr text(std::string(kLargeText, 'y'));
             BSTR description = text.get();
             return c->Add(day, day, &description, nullptr, nullptr);
         }},
        {"SchedObjectColl.Item", [c, first] { return c->get_Item(first, nullptr); }},
        {"SchedObjectColl.Count", [c] { return c->get_Count(nullptr); }},
        {"SchedObjectColl.NewEnum", [c] { return c->get_NewEnum(nullptr); }},
        {"IEnumVARIANT.Next", [e] { return e->Next(1, nullptr, nullptr); }},
        {"IEnumVARIANT.Clone", [e] { return e->Clone(nullptr); }},
        {"IClassFactory.CreateInstance", [f] { return f->CreateInstance(nullptr, _VellDaywheel::iid, nullptr); }},
        {"DllGetClassObject",
         [this] { return module_.getClassObject(&VellWebObjects::CLSID_VellDaywheel, &IClassFactory::iid, nullptr); }},
        {"QueryInterface", [w] { return w->QueryInterface(IDispatch::iid, nullptr); }},
        {"GetTypeInfoCount", [w] { return w->GetTypeInfoCount(nullptr); }},
        {"GetIDsOfNames",
         [w] {
             const char* names[] = {"GetHTML"};
             return w->GetIDsOfNames(GUID{}, names, 1, 0, nullptr);
         }},
        {"platform CreateInstance",
         [] { return CreateInstance(VellWebObjects::CLSID_VellDaywheel, IDispatch::iid, nullptr); }},
        {"platform ClassIdFromProgId", [] { return ClassIdFromProgId(VellWebObjects::kProgId_VellDaywheel, nullptr); }},
    };
    calls.insert(calls.end(), std::begin(others), std::end(others));
    return calls;
}

TEST_F(AutomationNullResult, EveryResultPointerIsCheckedBeforeAnythingIsMade) {
    const std::vector<NullCall> calls = Getters();
    for (const NullCall& c : calls) EXPECT_EQ(c.call(), E_POINTER) << c.member;  // warms up lazy allocations
    const size_t before = LiveHeapBytes();
    for (int round = 0; round < kRounds; ++round)
        for (const NullCall& c : calls) EXPECT_EQ(c.call(), E_POINTER) << c.member;
    const size_t after = LiveHeapBytes();
    EXPECT_LT(after, before + kLargeText) << "grew by " << (after - before) << " bytes";
    int32_t count = 0;
    EXPECT_EQ(items_->get_Count(&count), S_OK);
    EXPECT_EQ(count, 4) << "the schedule's three items and the one added";
}

TEST_F(AutomationNullResult, AResultNobodyAsksForThroughInvokeIsFreed) {
    const size_t before = LiveHeapBytes();
    for (int round = 0; round < kRounds; ++round) {
        EXPECT_EQ(CallByName(wheel_.get(), "PostCalHTML", DISPATCH_PROPERTYGET, {}), S_OK);
        EXPECT_EQ(CallByName(wheel_.get(), "ScheduleCollection", DISPATCH_PROPERTYGET, {}), S_OK);
    }
    const size_t after = LiveHeapBytes();
    EXPECT_LT(after, before + kLargeText) << "grew by " << (after - before) << " bytes";
}

}  // namespace
}  // namespace vell::test
