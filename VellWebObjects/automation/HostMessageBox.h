// HostMessageBox: the core's messages shown in whatever message box the host program installed,
// for the component module and the builder alike.
#pragma once

#include "VellWebObjects/schedule/MessageBoxService.h"

namespace vell::automation {

/// The one forwarder from the core's message service to the platform's host message box.
MessageBoxService& HostMessageBox() noexcept;

}  // namespace vell::automation
