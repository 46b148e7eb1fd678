/*
 * Turns an errno from a file operation into an automation error whose description ends with the
 * path. FileErrorKind groups related errno values under one number and base text, and FileError
 * appends the path. The other two builders share the same base texts, so their messages read
 * alike.
 */
#include "VellTidemarkBuilder/builder/FileErrors.h"

#include <cerrno>

namespace vell {

namespace {
// Shared by FileErrorKind and the two builders below, so a given number always carries the same
// prefix.
constexpr const char* kPathFileAccessText = "Path/File access error";
constexpr const char* kBadFileNameText = "Bad file name or number";

/// The number and the description without the path.
AutomationError FileErrorKind(int error) {
    // Any errno not listed, such as EIO, falls through to DeviceIoError.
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
        case EFBIG: return {errnum::DiskFull, "Disk full"};
        case ENAMETOOLONG:
        case EINVAL: return {errnum::BadFileName, kBadFileNameText};
        case EISDIR:
        case EEXIST:
        case ENOTEMPTY: return {errnum::PathFileAccessError, kPathFileAccessText};
        default: return {errnum::DeviceIoError, "Device I/O error"};
    }
}

}  // namespace

AutomationError FileError(int error, const std::string& path) {
    const AutomationError kind = FileErrorKind(error);
    return {kind.Number(), kind.Description() + ": " + path};
}

AutomationError BadFileNameError(const std::string& problem) {
    return {errnum::BadFileName, std::string(kBadFileNameText) + ": " + problem};
}

AutomationError NotAFileError(const std::string& path) {
    return {errnum::PathFileAccessError, std::string(kPathFileAccessText) + ": " + path + " is not a regular file"};
}

}  // namespace vell
