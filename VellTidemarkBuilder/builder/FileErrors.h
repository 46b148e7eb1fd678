// FileErrors: what a failed file operation means to the callers of the builder, as automation errors.
#pragma once

#include <string>

#include "errors/AutomationError.h"

namespace vell {

/// The automation error for an errno of a create, write, close, stat or rename: 70, 76, 61, 52,
/// 75 or 57.
AutomationError FileError(int error);

/// 75 for a device, FIFO or socket where a page should go: such a path is never replaced.
AutomationError NotAFileError(const std::string& path);

}  // namespace vell
