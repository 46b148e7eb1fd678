// The module's only exported symbols; everything else stays inside it.
#include "VellWebObjects/automation/ClassTable.h"

// Uses C linkage, so the names are not mangled, and default visibility, so these exports can be
// found from outside the module.
#define VELL_EXPORT extern "C" __attribute__((visibility("default")))

using vell::platform::GUID;
using vell::platform::HRESULT;

// A null clsid or iid fails before either one is dereferenced. The out pointer is passed on
// unchecked.
VELL_EXPORT HRESULT DllGetClassObject(const GUID* clsid, const GUID* iid, void** out) noexcept {
    if (!clsid || !iid) return vell::platform::E_POINTER;
    return vell::automation::GetClassObject(*clsid, *iid, out);
}

// S_FALSE keeps the module loaded while any object or server lock is still counted.
VELL_EXPORT HRESULT DllCanUnloadNow() noexcept {
    return vell::automation::ModuleLifetime::CanUnload() ? vell::platform::S_OK : vell::platform::S_FALSE;
}

VELL_EXPORT HRESULT DllRegisterServer() noexcept { return vell::automation::RegisterServer(); }

VELL_EXPORT HRESULT DllUnregisterServer() noexcept { return vell::automation::UnregisterServer(); }
