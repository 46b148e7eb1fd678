// Every member with a result, given a null result pointer, fails with E_POINTER before it makes
// anything: no string or reference is allocated, so memory does not grow and the module can
// unload afterwards (ModuleTest checks DllCanUnloadNow). Large strings make a leak plain. The
// interfaces' members are walked from the type library's rows, through each function table, so a
// member added to a table is checked without a line here.
#include <malloc.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Creation.h"
#include "tests/VellWebObjects/automation/FunctionTableCalls.h"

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
    std::string member;
    std::function<HRESULT()> call;
};

// The objects a client reaches, each asked for every interface of the type library.
struct Reachable {
    const char* label;
    IUnknown* object;
    BSTR valueName;  // a name INamedValues knows, whose value is a large text
};

class AutomationNullResult : public ModuleTest {
protected:
    void SetUp() override {
        wheel_ = NewWheel();
        using Put = HRESULT (_VellDaywheel::*)(BSTR) noexcept;
        for (Put put : {&_VellDaywheel::put_PostCalHTML, &_VellDaywheel::put_PreCalHTML, &_VellDaywheel::put_HTMLPrefix,
                        &_VellDaywheel::put_BackgroundURL, &_VellDaywheel::put_ShadeColor, &_VellDaywheel::put_CalColor,
                        &_VellDaywheel::put_HeadingBackgroundColor, &_VellDaywheel::put_HeadingTextColor,
                        &_VellDaywheel::put_BackGroundColor})
            ASSERT_EQ((wheel_.get()->*put)(large_.get()), S_OK);
        ASSERT_EQ(wheel_->put_SpreadsheetFileName(Bstr(kScheduleFile).get()), S_OK);
        ASSERT_EQ(wheel_->get_ScheduleCollection(items_.put()), S_OK);
        DATE start = Day(1999, 3, 10).Serial();
        BSTR description = large_.get();
        ASSERT_EQ(items_->Add(&start, &start, &description, nullptr, item_.put()), S_OK);
        ComPtr<IUnknown> unknown;
        ASSERT_EQ(items_->get_NewEnum(unknown.put()), S_OK);
        walk_ = unknown.query<IEnumVARIANT>();
        // A calendar whose load failed, for its problems and a problem.
        failedWheel_ = NewWheel();
        ASSERT_EQ(failedWheel_->put_SpreadsheetFileName(Bstr("/nonexistent/schedule.csv").get()), S_OK);
        Variant problems;
        ASSERT_EQ(failedWheel_.query<VellWebObjects::INamedValues>()->GetValue(Bstr("LoadProblems").get(), problems.get()),
                  S_OK);
        ASSERT_EQ(problems.get()->vt, VT_DISPATCH);
        ASSERT_EQ(problems.get()->dispatchVal->QueryInterface(VellWebObjects::ScheduleProblems::iid, problems_.put_void()),
                  S_OK);
        ASSERT_EQ(problems_->get_Item(1, problem_.put()), S_OK);
        ASSERT_EQ(module_.getClassObject(&VellWebObjects::CLSID_VellDaywheel, &IClassFactory::iid, factory_.put_void()),
                  S_OK);
    }
    void TearDown() override {
        held_.clear();
        wheel_ = nullptr;
        items_ = nullptr;
        item_ = nullptr;
        walk_ = nullptr;
        failedWheel_ = nullptr;
        problems_ = nullptr;
        problem_ = nullptr;
        factory_ = nullptr;
        ModuleTest::TearDown();
    }

    std::vector<NullCall> Getters();
    std::vector<NullCall> TableGetters();
    std::optional<SlotValue> ArgumentOf(const char* idlType, BSTR valueName);

    const Bstr large_{std::string(kLargeText, 'x')};
    BSTR largeText_ = large_.get();  // what a BSTR* argument points to
    ComPtr<_VellDaywheel> wheel_;
    ComPtr<SchedObjectColl> items_;
    ComPtr<SchedObject> item_;
    ComPtr<IEnumVARIANT> walk_;
    ComPtr<_VellDaywheel> failedWheel_;
    ComPtr<VellWebObjects::ScheduleProblems> problems_;
    ComPtr<VellWebObjects::ScheduleProblem> problem_;
    ComPtr<IClassFactory> factory_;
    std::vector<ComPtr<IUnknown>> held_;  // the interface pointers the calls go through
    DATE day_ = Day(1999, 3, 10).Serial();
    Variant first_ = Variant::Int32(1);
    const Bstr wheelValue_{"PostCalHTML"};
    const Bstr itemValue_{"Description"};
};

// An argument that lets the member get as far as it would with a result to fill.
std::optional<SlotValue> AutomationNullResult::ArgumentOf(const char* idlType, BSTR valueName) {
    const std::string_view type(idlType);
    if (type == "DATE*") return &day_;
    if (type == "DATE") return day_;
    if (type == "long") return int32_t{0};
    if (type == "BSTR") return valueName;
    if (type == "BSTR*") return &largeText_;
    if (type == "VARIANT*") return first_.get();
    return std::nullopt;
}

// Every row with a result of every interface of the type library, through the function table of
// each object that answers the interface, with a null result pointer.
std::vector<NullCall> AutomationNullResult::TableGetters() {
    const Reachable objects[] = {
        {"calendar", wheel_.get(), wheelValue_.get()},
        {"collection", items_.get(), nullptr},
        {"item", item_.get(), itemValue_.get()},
        {"problems", problems_.get(), nullptr},
        {"problem", problem_.get(), nullptr},
    };
    std::vector<NullCall> calls;
    for (const automation::InterfaceEntry& entry : automation::TheTypeLibrary().interfaces) {
        if (!SlotOf(entry, 0)) continue;  // members reached by name only: no function table
        bool answered = false;
        for (const Reachable& reachable : objects) {
            ComPtr<IUnknown> pointer;
            if (Failed(reachable.object->QueryInterface(entry.iid, pointer.put_void()))) continue;
            answered = true;
            held_.push_back(pointer);
            const auto rows = entry.members->members;
            for (size_t i = 0; i < rows.size(); ++i) {
                const automation::Member& row = rows[i];
                if (!row.hasResult) continue;
                std::string member =
                    std::string(entry.members->interfaceName) + "." + row.name + " of the " + reachable.label;
                std::vector<SlotValue> arguments;
                for (uint8_t p = 0; p < row.paramCount; ++p) {
                    std::optional<SlotValue> argument = ArgumentOf(row.paramTypes[p], reachable.valueName);
                    if (!argument) ADD_FAILURE() << member << ": no argument of type " << row.paramTypes[p];
                    arguments.push_back(argument.value_or(nullptr));
                }
                arguments.push_back(nullptr);  // the result
                calls.push_back({std::move(member), [object = pointer.get(), slot = *SlotOf(entry, i), arguments] {
                                     return CallSlot(object, slot, arguments);
                                 }});
            }
        }
        EXPECT_TRUE(answered) << "no object answers " << entry.members->interfaceName;
    }
    return calls;
}

std::vector<NullCall> AutomationNullResult::Getters() {
    std::vector<NullCall> calls = TableGetters();
    _VellDaywheel* w = wheel_.get();
    IEnumVARIANT* e = walk_.get();
    IClassFactory* f = factory_.get();
    const NullCall others[] = {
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
