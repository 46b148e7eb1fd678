// Creation of objects by class identity or programmatic identifier. Which module makes a class:
// - A client in general gets the registered one: the registration names the module, which is
//   loaded and asked for its class factory. A class that is not registered is looked for in the
//   module beside the running program (VellWebObjects.so in its folder); so is a class whose
//   registered module cannot be loaded or does not provide it (a stale registration, named once on
//   standard error when the module beside the program serves instead).
// - A program that ships with its own module declares where that module is (PrivateModule: places
//   relative to the program's folder) and creates through the declaration: the first place that
//   holds a file is the module, whatever the registration says, as side-by-side activation does for
//   a private component. That module failing is the failure, naming it; the registration serves
//   only when no place holds the module.
// - Any client may name the module file itself (CreateInstanceFromModule).
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/ComPtr.h"
#include "platform/ErrorInfo.h"

namespace vell::platform {

inline constexpr const char* kSideBySideModule = "VellWebObjects.so";

/// A program's declaration of the module it ships with: the module files it may be, each absolute
/// or relative to the folder of the running program, looked for in order.
struct PrivateModule {
    std::vector<std::filesystem::path> places;
};

/// Creates an object of the class and returns its interface iid in *out. On failure *out is null,
/// the result says why (CLASS_E_CLASSNOTAVAILABLE when no module provides the class) and the
/// thread's error information carries a description.
HRESULT CreateInstance(const GUID& clsid, const GUID& iid, void** out) noexcept;
/// As above, from the program's private module when one of its places holds a file; a module there
/// that cannot be loaded or does not provide the class fails the creation with a description that
/// names it. When no place holds one, as above.
HRESULT CreateInstance(const GUID& clsid, const GUID& iid, const PrivateModule& module, void** out) noexcept;
/// As above, from exactly this module file (a relative path is taken from the current folder),
/// whatever the registration says.
HRESULT CreateInstanceFromModule(const std::filesystem::path& module, const GUID& clsid, const GUID& iid,
                                 void** out) noexcept;
/// The class identity registered for a programmatic identifier ("VellWebObjects.VellDaywheel").
HRESULT ClassIdFromProgId(std::string_view progId, GUID* clsid) noexcept;
HRESULT CreateInstance(std::string_view progId, const GUID& iid, void** out) noexcept;

/// Unloads every loaded module whose DllCanUnloadNow answers S_OK; returns how many are still loaded.
size_t FreeUnusedLibraries() noexcept;
/// The module beside the running program, used when a class is not registered.
std::filesystem::path SideBySideModulePath();
/// The first place of the private module that holds a file, relative places taken from the running
/// program's folder; empty when none does.
std::filesystem::path FindPrivateModule(const PrivateModule& module);

/// Throwing forms for clients: AutomationError with the number and description of the failure.
template <typename I>
ComPtr<I> CreateObject(const GUID& clsid) {
    ComPtr<I> out;
    CheckResult(CreateInstance(clsid, IidOf<I>(), out.put_void()));
    return out;
}

template <typename I>
ComPtr<I> CreateObject(const GUID& clsid, const PrivateModule& module) {
    ComPtr<I> out;
    CheckResult(CreateInstance(clsid, IidOf<I>(), module, out.put_void()));
    return out;
}

template <typename I>
ComPtr<I> CreateObject(std::string_view progId) {
    ComPtr<I> out;
    CheckResult(CreateInstance(progId, IidOf<I>(), out.put_void()));
    return out;
}

}  // namespace vell::platform
