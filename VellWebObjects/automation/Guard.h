// The one exception guard of the interface members: failures inside become a result code plus
// the thread's error information (source "VellWebObjects"); nothing crosses the boundary.
#pragma once

#include <new>
#include <string>
#include <type_traits>

#include "VellWebObjects/automation/PlatformNames.h"
#include "errors/AutomationError.h"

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

/// The target of an in or in-out pointer; a null pointer fails the call with E_POINTER.
/// Results go through GuardResult instead.
template <typename T>
T& Require(T* p) {
    if (!p) throw ResultError{E_POINTER, "Invalid pointer"};
    return *p;
}

namespace detail {

// A result reaches its out parameter only once its body has returned: an owner (Bstr, ComPtr)
// gives its string or reference up then, so a failure before that frees it. A raw string or
// interface pointer has no HandOver, so a body cannot make one that nothing owns.
inline BSTR HandOver(Bstr&& s) noexcept { return s.Detach(); }
template <typename I>
I* HandOver(ComPtr<I>&& p) noexcept {
    return p.Detach();
}
template <typename T>
requires std::is_arithmetic_v<T> T HandOver(T value)
noexcept { return value; }

}  // namespace detail

/// Guard for a member with a result: body makes it and it goes to *out. A null out fails with
/// E_POINTER before body runs, so nothing is made that nobody would own; a string or interface
/// result stays null unless the call succeeds.
template <typename T, typename F>
HRESULT GuardResult(T* out, F&& body) noexcept {
    if (!out) return ReportFailure(E_POINTER, kErrorSource, "Invalid pointer");
    if constexpr (std::is_pointer_v<T>) *out = nullptr;
    return Guard([&] { *out = detail::HandOver(body()); });
}

}  // namespace vell::automation
