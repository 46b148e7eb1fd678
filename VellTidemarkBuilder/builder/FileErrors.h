// FileErrors: what a failed file operation means to the callers of the builder, as automation errors.
#pragma once

#include <string>

#include "errors/AutomationError.h"

namespace vell {

/// The automation error for an errno of a create, write, close, stat or rename of the file at
/// path: 70, 76, 61, 52, 75 or 57, its description naming the path, as in
/// "Path not found: /x/y/20240401.htm", so that a message says which file or folder is concerned.
AutomationError FileError(int error, const std::string& path);

/// 52 for a file name that may not be used: "Bad file name or number: <problem>".
AutomationError BadFileNameError(const std::string& problem);

/// 75 for a device, FIFO or socket where a page should go: such a path is never replaced.
AutomationError NotAFileError(const std::string& path);

}  // namespace vell
