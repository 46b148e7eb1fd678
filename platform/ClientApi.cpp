/*
 * Exposes the platform's C++ creation and error functions as noexcept C entry points. Each entry
 * sets its out pointer to null before checking any other argument, so a caller sees null on every
 * failure. Where a path or string must be built, an exception becomes E_OUTOFMEMORY.
 */
#include "platform/ClientApi.h"

#include <filesystem>
#include <optional>
#include <string>

#include "platform/Creation.h"
#include "platform/ErrorInfo.h"
#include "platform/Strings.h"

using namespace vell::platform;

extern "C" HRESULT VellCreateInstance(const GUID* clsid, const GUID* iid, void** out) noexcept {
    if (!out) return E_POINTER;
    *out = nullptr;
    // Null out is refused first because there is nowhere to write null; every later refusal still
    // leaves *out null.
    if (!clsid || !iid) return E_POINTER;
    return CreateInstance(*clsid, *iid, out);
}

extern "C" HRESULT VellCreateInstanceByName(const char* progId, const GUID* iid, void** out) noexcept {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (!progId || !iid) return E_POINTER;
    return CreateInstance(std::string_view(progId), *iid, out);
}

extern "C" HRESULT VellCreateInstanceFromModule(const char* modulePath, const GUID* clsid, const GUID* iid,
                                                void** out) noexcept {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (!modulePath || !clsid || !iid) return E_POINTER;
    try {
        return CreateInstanceFromModule(std::filesystem::path(modulePath), *clsid, *iid, out);
    } catch (...) {
        return E_OUTOFMEMORY;  // the path could not be made
    }
}

extern "C" HRESULT VellDescribeFailure(HRESULT hr, BSTR* source, BSTR* description) noexcept {
    if (!source || !description) return E_POINTER;
    *source = *description = nullptr;
    try {
        std::optional<ErrorInfo> info = TakeErrorInfo();
        // Information recorded for another result is ignored: info for E_FAIL with hr E_INVALIDARG
        // gives an empty source and the generic text of E_INVALIDARG.
        const bool belongs = info && info->result == hr;
        // Both strings are made before either out parameter is set, so a throw leaves both outputs
        // null.
        Bstr madeSource(belongs ? info->source : std::string());
        Bstr madeDescription(belongs ? info->description : DescribeResult(hr));
        *source = madeSource.Detach();
        *description = madeDescription.Detach();
        return S_OK;
    } catch (...) {
        return E_OUTOFMEMORY;
    }
}

extern "C" uint32_t VellFreeUnusedLibraries() noexcept { return static_cast<uint32_t>(FreeUnusedLibraries()); }
