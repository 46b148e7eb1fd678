// ScheduleFile: a schedule file as a byte source, with automation-style errors for what goes wrong.
#pragma once

#include <string>

#include "VellWebObjects/schedule/ByteSource.h"
#include "errors/AutomationError.h"

namespace vell {

/// The file could not be opened (missing, no access, a bad name, or not a regular file).
class FileOpenError : public AutomationError {
public:
    using AutomationError::AutomationError;
};

/// An open regular file, read from its start. Anything else (a folder, FIFO, device or socket)
/// is refused as 75 "Path/File access error": a FIFO would block and a device never ends.
class FileByteSource : public ByteSource {
public:
    /// Throws FileOpenError when the file cannot be opened or is not a regular file.
    explicit FileByteSource(const std::string& fileName);
    ~FileByteSource() override;
    FileByteSource(const FileByteSource&) = delete;
    FileByteSource& operator=(const FileByteSource&) = delete;

    size_t Read(char* buffer, size_t capacity) override;

private:
    int fd_;
};

}  // namespace vell
