// Support for tests that drive the built VellWebObjects.so from outside, as any client would.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "VellWebObjects/automation/include/VellWebObjects_i.h"
#include "platform/ComPtr.h"
#include "platform/Strings.h"
#include "platform/Variant.h"
#include "tests/platform/TempStore.h"
#include "tests/support/Day.h"

namespace vell::test {

using namespace vell::platform;
using vell::platform::DATE;  // a client sees dates as serials; vell::DATE is the library's own
using VellWebObjects::_VellDaywheel;
using VellWebObjects::SchedObject;
using VellWebObjects::SchedObjectColl;

inline const std::string kScheduleFile = std::string(VELL_AUTOMATION_TEST_DATA) + "/schedule.csv";

/// The module loaded by path with its four exports.
class Module {
public:
    Module();
    ~Module();
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    DllGetClassObjectFn getClassObject = nullptr;
    DllCanUnloadNowFn canUnloadNow = nullptr;
    DllRegisterServerFn registerServer = nullptr;
    DllUnregisterServerFn unregisterServer = nullptr;

private:
    void* handle_ = nullptr;
};

/// Each test gets a temporary registration store and must leave no object of the module alive.
class ModuleTest : public testing::Test {
protected:
    void TearDown() override;
    /// A new calendar object from the module's class factory.
    ComPtr<_VellDaywheel> NewWheel();

    TempStore store_;
    Module module_;
};

/// Calls a member by name through IDispatch; args are given first to last.
HRESULT CallByName(IDispatch* object, const char* name, uint16_t flags, std::initializer_list<VARIANT*> args,
                   VARIANT* result = nullptr, EXCEPINFO* exception = nullptr);
/// Property put by name, with the value as the named argument DISPID_PROPERTYPUT.
HRESULT PutByName(IDispatch* object, const char* name, Variant value, EXCEPINFO* exception = nullptr);

/// Frees the strings an EXCEPINFO holds.
struct ExceptionInfo : EXCEPINFO {
    ExceptionInfo() : EXCEPINFO{} {}
    ~ExceptionInfo();
    ExceptionInfo(const ExceptionInfo&) = delete;
};

}  // namespace vell::test
