#include "VellTidemarkBuilder/builder/FileErrors.h"

#include <cerrno>

namespace vell {

namespace {
constexpr int32_t kDiskFull = 61;
constexpr int32_t kBadFileName = 52;
constexpr int32_t kPathFileAccessError = 75;
constexpr int32_t kDeviceIOError = 57;
constexpr const char* kPathFileAccessText = "Path/File access error";
constexpr const char* kBadFileNameText = "Bad file name or number";

/// The number and the description without the path.
AutomationError FileErrorKind(int error) {
    switch (error) {
        case EACCES:
        case EPERM:
        case EROFS:
        case ETXTBSY: return {errnum::PermissionDenied, "Permission denied"};
        case ENOENT:
        case ENOTDIR:
        case ELOOP: return {errnum::PathNotFound, "Path not found"};
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return {kDiskFull, "Disk full"};
        case ENAMETOOLONG:
        case EINVAL: return {kBadFileName, kBadFileNameText};
        case EISDIR:
        case EEXIST:
        case ENOTEMPTY: return {kPathFileAccessError, kPathFileAccessText};
        default: return {kDeviceIOError, "Device I/O error"};
    }
}

}  // namespace

AutomationError FileError(int error, const std::string& path) {
    const AutomationError kind = FileErrorKind(error);
    return {kind.Number(), kind.Description() + ": " + path};
}

AutomationError BadFileNameError(const std::string& problem) {
    return {kBadFileName, std::string(kBadFileNameText) + ": " + problem};
}

AutomationError NotAFileError(const std::string& path) {
    return {kPathFileAccessError, std::string(kPathFileAccessText) + ": " + path + " is not a regular file"};
}

}  // namespace vell
