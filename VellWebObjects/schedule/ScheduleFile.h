// ScheduleFile: the raw bytes of a schedule file, with automation-style errors for what goes wrong.
#pragma once

#include <string>

#include "errors/AutomationError.h"

namespace vell {

/// The file could not be opened (missing, no access, a directory, a bad name).
class FileOpenError : public AutomationError {
public:
    using AutomationError::AutomationError;
};

/// The whole content of the file. Throws FileOpenError when it cannot be opened and
/// AutomationError (57 "Device I/O error") when reading it fails part way.
std::string ReadFileBytes(const std::string& fileName);

}  // namespace vell
