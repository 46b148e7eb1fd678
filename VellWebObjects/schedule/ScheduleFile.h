// ScheduleFile: a schedule file as a byte source, with automation-style errors for what goes wrong.
#pragma once

#include <string>

#include "VellWebObjects/schedule/ByteSource.h"
#include "files/RegularFile.h"

namespace vell {

/// An open regular file, read from its start (see OpenRegularFile: anything else is refused as
/// 75 "Path/File access error").
class FileByteSource : public ByteSource {
public:
    /// Throws FileOpenError when the file cannot be opened or is not a regular file.
    explicit FileByteSource(const std::string& fileName) : file_(OpenRegularFile(fileName)) {}

    size_t Read(char* buffer, size_t capacity) override { return ReadSome(file_.Get(), buffer, capacity); }
    int Descriptor() const noexcept { return file_.Get(); }

private:
    FileHandle file_;
};

}  // namespace vell
