// The one exception guard of the interface members: failures inside become a result code plus
// the thread's error information (source "VellWebObjects"); nothing crosses the boundary.
#pragma once

#include <new>
#include <string>

#include "errors/AutomationError.h"
#include "VellWebObjects/automation/PlatformNames.h"

namespace vell::automation {

inline constexpr const char* kErrorSource = "VellWebObjects";

/// A failure with a result code of its own (E_POINTER, ...) rather than an automation error number.
struct ResultError {
    HRESULT result;
    const char* description;
};

template <typename F>
HRESULT Guard(F&& body) noexcept {
    try {
        body();
        return S_OK;
    } catch (const AutomationError& e) {
        return ReportFailure(ResultFromErrorNumber(e.Number()), kErrorSource, e.Description());
    } catch (const ResultError& e) {
        return ReportFailure(e.result, kErrorSource, e.description);
    } catch (const std::bad_alloc&) {
        return ReportFailure(E_OUTOFMEMORY, kErrorSource, "Out of memory");
    } catch (const std::exception& e) {
        return ReportFailure(E_FAIL, kErrorSource, e.what());
    } catch (...) {
        return ReportFailure(E_FAIL, kErrorSource, "Unexpected failure");
    }
}

/// The target of an out or in-out pointer; a null pointer fails the call with E_POINTER.
template <typename T>
T& Require(T* p) {
    if (!p) throw ResultError{E_POINTER, "Invalid pointer"};
    return *p;
}

}  // namespace vell::automation
