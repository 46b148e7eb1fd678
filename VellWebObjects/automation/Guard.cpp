#include "VellWebObjects/automation/Guard.h"

namespace vell::automation {

HRESULT ReportFailure(HRESULT hr, const std::string& description) noexcept {
    try {
        SetErrorInfo(ErrorInfo{hr, kErrorSource, description});
    } catch (...) {
        SetErrorInfo(std::nullopt);  // out of memory: the result code alone has to do
    }
    return hr;
}

}  // namespace vell::automation
