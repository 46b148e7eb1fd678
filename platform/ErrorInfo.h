// The thread's error information: the number, source and description of the last failure a
// server reported, so a client can tell the user more than a result code.
#pragma once

#include <optional>
#include <string>

#include "platform/Abi.h"

namespace vell::platform {

struct ErrorInfo {
    HRESULT result = S_OK;
    std::string source;
    std::string description;
};

/// Replaces the thread's error information (nullopt clears it).
void SetErrorInfo(std::optional<ErrorInfo> info) noexcept;
/// Takes the thread's error information, leaving none behind.
std::optional<ErrorInfo> TakeErrorInfo() noexcept;
/// The thread's error information, left in place.
const std::optional<ErrorInfo>& PeekErrorInfo() noexcept;
/// Records a failure as the thread's error information and returns hr, for servers and the
/// platform alike; without memory for the description, the result code alone has to do.
HRESULT ReportFailure(HRESULT hr, const char* source, const std::string& description) noexcept;

/// A short text for a result code when no server described it ("Class not available", ...).
std::string DescribeResult(HRESULT hr);

/// Throws vell::AutomationError for a failed result: the number is the automation error number
/// (or the result itself), the description that of the thread's error information when it belongs
/// to this result, else DescribeResult. Succeeds quietly otherwise.
void CheckResult(HRESULT hr);

}  // namespace vell::platform
