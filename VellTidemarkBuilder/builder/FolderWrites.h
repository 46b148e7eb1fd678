// FolderWrites: the file operations of publishing, relative to the open output folder, so that
// every name is looked up in that folder and no link on the way is followed.
#pragma once

#include <sys/stat.h>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "VellTidemarkBuilder/builder/TempFiles.h"

namespace vell {

using Pieces = std::span<const std::string_view>;

/// Whether the regular file name in the folder holds exactly the pieces, one after another.
/// size is the file's size as found; buffer is reused between calls.
bool HoldsBytes(int folderFd, const std::string& name, off_t size, Pieces pieces, std::string& buffer);

enum class Creation { Created, Unsupported, NameTaken };

/// Creates name with the pieces as an unnamed file that gets its name only when whole
/// (O_TMPFILE + linkat). Unsupported when the folder's file system cannot do that, NameTaken
/// when something appeared at name meanwhile; nothing is created then. Throws AutomationError
/// naming path on failure, with nothing left behind.
Creation CreateWholeFile(int folderFd, const std::string& name, Pieces pieces, bool sync, const std::string& path);

/// How ReplaceFile puts a file in place.
struct Replacement {
    std::optional<mode_t> mode;  // the permission bits to keep; nothing: those of a new file
    TempFilePattern tempFiles;   // the name of the temporary file
    bool sync = false;           // the file is on the disk before it gets its name
};

/// Writes the pieces to a temporary file in the folder and renames it over name, so that name
/// holds the old or the new file, each whole. Throws AutomationError naming path on failure; the
/// temporary file is removed.
void ReplaceFile(int folderFd, const std::string& name, Pieces pieces, const Replacement& how,
                 const std::string& path);

/// ReplaceFile in two steps: the whole file written under a fresh temporary name (returned), and
/// later renamed over its name. Each throws AutomationError naming path, removing the temporary
/// file on failure.
std::string StageFile(int folderFd, Pieces pieces, const Replacement& how, const std::string& path);
void LinkStagedFile(int folderFd, const std::string& temp, const std::string& name, const std::string& path);

}  // namespace vell
