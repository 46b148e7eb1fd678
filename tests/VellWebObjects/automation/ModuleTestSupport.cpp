/*
 * Loads the built module by path and resolves its four exports, giving each test a fresh class
 * factory route to create calendar objects. `TearDown` checks that no objects remain alive. The
 * helpers call members by name through `IDispatch`, and `ExceptionInfo` frees the strings an
 * `EXCEPINFO` was filled with.
 */
#include "tests/VellWebObjects/automation/ModuleTestSupport.h"

#include <dlfcn.h>

#include <vector>

#include "VellWebObjects/dates/Date.h"

namespace vell::test {

Module::Module() {
    // `RTLD_LOCAL` keeps the module's symbols out of the global namespace. A load failure throws
    // with the loader's message.
    handle_ = dlopen(VELL_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    if (!handle_) throw std::runtime_error(dlerror());
    // Each export is looked up by name. A missing one leaves its pointer null.
    getClassObject = reinterpret_cast<DllGetClassObjectFn>(dlsym(handle_, "DllGetClassObject"));
    canUnloadNow = reinterpret_cast<DllCanUnloadNowFn>(dlsym(handle_, "DllCanUnloadNow"));
    registerServer = reinterpret_cast<DllRegisterServerFn>(dlsym(handle_, "DllRegisterServer"));
    unregisterServer = reinterpret_cast<DllUnregisterServerFn>(dlsym(handle_, "DllUnregisterServer"));
}

Module::~Module() { dlclose(handle_); }

// `DllCanUnloadNow` answering other than `S_OK` means some object of the module is still alive
// after the test.
void ModuleTest::TearDown() { EXPECT_EQ(module_.canUnloadNow(), S_OK) << "objects of the module are still alive"; }

ComPtr<_VellDaywheel> ModuleTest::NewWheel() {
    ComPtr<IClassFactory> factory;
    // Asks the module for the calendar class's factory through `IClassFactory`, then creates an
    // instance through `_VellDaywheel`.
    EXPECT_EQ(module_.getClassObject(&VellWebObjects::CLSID_VellDaywheel, &IClassFactory::iid, factory.put_void()),
              S_OK);
    ComPtr<_VellDaywheel> wheel;
    EXPECT_EQ(factory->CreateInstance(nullptr, _VellDaywheel::iid, wheel.put_void()), S_OK);
    return wheel;
}

// Resolves the name to a DISPID, then invokes with the arguments in the reverse order `IDispatch`
// expects.
HRESULT CallByName(IDispatch* object, const char* name, uint16_t flags, std::initializer_list<VARIANT*> args,
                   VARIANT* result, EXCEPINFO* exception) {
    DISPID id = DISPID_UNKNOWN;
    const char* names[] = {name};
    if (HRESULT hr = object->GetIDsOfNames(GUID{}, names, 1, 0, &id); Failed(hr)) return hr;
    std::vector<VARIANT> reversed;
    // Builds the array back to front, so `{a, b}` becomes `rgvarg = {b, a}`.
    for (auto it = args.end(); it != args.begin();) reversed.push_back(**--it);  // shallow: the caller owns them
    DISPPARAMS params{reversed.data(), nullptr, static_cast<uint32_t>(reversed.size()), 0};
    uint32_t argErr = 0;
    return object->Invoke(id, GUID{}, 0, flags, &params, result, exception, &argErr);
}

HRESULT PutByName(IDispatch* object, const char* name, Variant value, EXCEPINFO* exception) {
    DISPID id = DISPID_UNKNOWN;
    const char* names[] = {name};
    if (HRESULT hr = object->GetIDsOfNames(GUID{}, names, 1, 0, &id); Failed(hr)) return hr;
    DISPID putId = DISPID_PROPERTYPUT;
    // A property put passes its value as the one named argument, `DISPID_PROPERTYPUT`.
    DISPPARAMS params{value.get(), &putId, 1, 1};
    return object->Invoke(id, GUID{}, 0, DISPATCH_PROPERTYPUT, &params, nullptr, exception, nullptr);
}

// Frees the three `BSTR` fields the callee may have filled in.
ExceptionInfo::~ExceptionInfo() {
    SysFreeString(source);
    SysFreeString(description);
    SysFreeString(helpFile);
}

}  // namespace vell::test
