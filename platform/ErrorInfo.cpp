/*
 * Keeps one error record per thread. Servers and the platform fill it through ReportFailure or
 * SetErrorInfo, and clients drain it with TakeErrorInfo. CheckResult turns a failed result into an
 * AutomationError, taking the record and using its description only when it carries that same
 * result; otherwise it uses DescribeResult's table or a hexadecimal text. Because taking clears
 * the record, a second CheckResult for the same failure gets only the generic text.
 */
#include "platform/ErrorInfo.h"

#include <cstdio>
#include <utility>

#include "errors/AutomationError.h"

namespace vell::platform {

namespace {

thread_local std::optional<ErrorInfo> tError;

struct KnownResult {
    HRESULT hr;
    const char* text;
};

constexpr KnownResult kKnownResults[] = {
    {E_NOTIMPL, "Not implemented"},
    {E_NOINTERFACE, "No such interface supported"},
    {E_POINTER, "Invalid pointer"},
    {E_FAIL, "Unspecified error"},
    {E_INVALIDARG, "The parameter is incorrect"},
    {E_OUTOFMEMORY, "Out of memory"},
    {CLASS_E_NOAGGREGATION, "Class does not support aggregation"},
    {CLASS_E_CLASSNOTAVAILABLE, "Class not available"},
    {DISP_E_MEMBERNOTFOUND, "Member not found"},
    {DISP_E_PARAMNOTFOUND, "Parameter not found"},
    {DISP_E_TYPEMISMATCH, "Type mismatch"},
    {DISP_E_UNKNOWNNAME, "Unknown name"},
    {DISP_E_EXCEPTION, "Exception occurred"},
    {DISP_E_BADPARAMCOUNT, "Invalid number of parameters"},
};

}  // namespace

void SetErrorInfo(std::optional<ErrorInfo> info) noexcept { tError = std::move(info); }

std::optional<ErrorInfo> TakeErrorInfo() noexcept { return std::exchange(tError, std::nullopt); }

const std::optional<ErrorInfo>& PeekErrorInfo() noexcept { return tError; }

HRESULT ReportFailure(HRESULT hr, const char* source, const std::string& description) noexcept {
    try {
        SetErrorInfo(ErrorInfo{hr, source, description});
    } catch (...) {
        SetErrorInfo(std::nullopt);
    }
    return hr;
}

std::string DescribeResult(HRESULT hr) {
    for (const KnownResult& known : kKnownResults)
        if (known.hr == hr) return known.text;
    char text[40];
    // A code not in the table, say 0x80001234, reads "Automation error 0x80001234"; 40 bytes hold
    // the 25 characters and the NUL.
    std::snprintf(text, sizeof text, "Automation error 0x%08X", static_cast<unsigned>(hr));
    return text;
}

void CheckResult(HRESULT hr) {
    if (Succeeded(hr)) return;
    std::optional<ErrorInfo> info = TakeErrorInfo();
    // A record left over from a different failure is dropped here, not reported under this result.
    std::string description = info && info->result == hr ? info->description : DescribeResult(hr);
    throw AutomationError(ErrorNumberFromResult(hr), std::move(description));
}

}  // namespace vell::platform
