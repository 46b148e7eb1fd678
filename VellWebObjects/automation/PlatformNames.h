// The platform's ABI names for the component layer. The using-declaration of DATE makes the ABI's
// DATE (a double) win over the core's vell::DATE inside this namespace; the core's is spelled out.
#pragma once

#include "platform/Abi.h"
#include "platform/ComPtr.h"
#include "platform/ErrorInfo.h"
#include "platform/Strings.h"
#include "platform/Variant.h"

namespace vell::automation {

using namespace vell::platform;
using platform::DATE;

}  // namespace vell::automation
