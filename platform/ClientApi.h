// Plain C entry points for clients that cannot use the C++ headers, such as a Python module through
// ctypes: creation by class identity or programmatic identifier (through the registration) or from
// a module the client names, the description of a failure, and unloading of unused modules.
// Strings and variants go through the C functions of Abi.h.
#pragma once

#include <cstdint>

#include "platform/Abi.h"

extern "C" {
/// CreateInstance by class identity; *out is null on failure.
vell::platform::HRESULT VellCreateInstance(const vell::platform::GUID* clsid, const vell::platform::GUID* iid,
                                           void** out) noexcept;
/// CreateInstance by programmatic identifier ("VellWebObjects.VellDaywheel").
vell::platform::HRESULT VellCreateInstanceByName(const char* progId, const vell::platform::GUID* iid,
                                                 void** out) noexcept;
/// CreateInstanceFromModule: by class identity from exactly the module file at modulePath (a
/// relative path is taken from the current folder), whatever the registration says.
vell::platform::HRESULT VellCreateInstanceFromModule(const char* modulePath, const vell::platform::GUID* clsid,
                                                     const vell::platform::GUID* iid, void** out) noexcept;
/// Takes the thread's error information and describes the failure hr with it: its source and
/// description when it belongs to hr, else an empty source and the generic text of hr. The caller
/// frees both strings with SysFreeString. E_OUTOFMEMORY when they cannot be made.
vell::platform::HRESULT VellDescribeFailure(vell::platform::HRESULT hr, vell::platform::BSTR* source,
                                            vell::platform::BSTR* description) noexcept;
/// FreeUnusedLibraries: unloads modules whose DllCanUnloadNow allows it; how many stay loaded.
uint32_t VellFreeUnusedLibraries() noexcept;
}
