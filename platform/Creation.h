// Creation of objects by class identity or programmatic identifier: the registration gives the
// module, which is loaded and asked for its class factory. A class that is not registered is looked
// for in the module installed beside the running program (VellWebObjects.so in its folder); so is
// a class whose registered module cannot be loaded or does not provide it (a stale registration,
// named once on standard error when the module beside the program serves instead).
#pragma once

#include <filesystem>
#include <string_view>

#include "platform/ComPtr.h"
#include "platform/ErrorInfo.h"

namespace vell::platform {

inline constexpr const char* kSideBySideModule = "VellWebObjects.so";

/// Creates an object of the class and returns its interface iid in *out. On failure *out is null,
/// the result says why (CLASS_E_CLASSNOTAVAILABLE when no module provides the class) and the
/// thread's error information carries a description.
HRESULT CreateInstance(const GUID& clsid, const GUID& iid, void** out) noexcept;
/// The class identity registered for a programmatic identifier ("VellWebObjects.VellDaywheel").
HRESULT ClassIdFromProgId(std::string_view progId, GUID* clsid) noexcept;
HRESULT CreateInstance(std::string_view progId, const GUID& iid, void** out) noexcept;

/// Unloads every loaded module whose DllCanUnloadNow answers S_OK; returns how many are still loaded.
size_t FreeUnusedLibraries() noexcept;
/// The module beside the running program, used when a class is not registered.
std::filesystem::path SideBySideModulePath();

/// Throwing forms for clients: AutomationError with the number and description of the failure.
template <typename I>
ComPtr<I> CreateObject(const GUID& clsid) {
    ComPtr<I> out;
    CheckResult(CreateInstance(clsid, IidOf<I>(), out.put_void()));
    return out;
}

template <typename I>
ComPtr<I> CreateObject(std::string_view progId) {
    ComPtr<I> out;
    CheckResult(CreateInstance(progId, IidOf<I>(), out.put_void()));
    return out;
}

}  // namespace vell::platform
