// FolderWriter: the one way the builder writes files into a folder: the folder locked while it
// writes, a file whose bytes are already there left untouched, every file whole at every moment,
// a link replaced and never followed. The publishing session writes a run through it, the preview
// its file; neither removes a file it was given no new text for.
#pragma once

#include <sys/stat.h>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "VellTidemarkBuilder/builder/FileDescriptor.h"
#include "VellTidemarkBuilder/builder/FolderWrites.h"
#include "VellTidemarkBuilder/builder/PublishPlan.h"
#include "VellTidemarkBuilder/builder/TempFiles.h"

namespace vell {

struct WriterOptions {
    TempFilePattern tempFiles = kPageTempFiles;  // how its temporary files are named
    bool force = false;                          // rewrite files whose bytes are unchanged
    bool waitForLock = true;                     // false: fail at once when another writer holds the folder
    bool syncEachFile = false;                   // each file is on the disk before it gets its name
    bool stageAdds = false;  // Add writes each file whole under a temporary name; LinkStaged names them
};

/// Whether a file's new bytes went to the disk or were already there.
enum class WriteResult { Written, Unchanged };

class FolderWriter {
public:
    /// Opens and locks the folder ("" is the current one), removes the temporary files of the pattern that a killed writer
    /// left and lists the folder once. Throws AutomationError: 76 for a missing folder, 70 when
    /// another writer holds the folder (without waitForLock) or it cannot be read.
    FolderWriter(const std::string& folder, WriterOptions options);
    FolderWriter(const FolderWriter&) = delete;
    FolderWriter& operator=(const FolderWriter&) = delete;
    /// Removes the staged files that were never linked: an abandoned run publishes none of them.
    ~FolderWriter();

    /// Writes the file of the plan with its text (after the byte-order mark for a page). Throws
    /// AutomationError: 52 for a name that is not a plain file name; 70 for a read-only file; 75
    /// for a folder, device or FIFO at the name; 61 when the disk is full; the folder keeps the
    /// old file whole in every case.
    /// With stageAdds the new file waits, whole, under a temporary name until LinkStaged.
    WriteResult Add(const PlannedFile& file, std::string_view text);
    /// The names of the files staged and not yet linked.
    std::vector<std::string> StagedNames() const;
    /// Gives every staged file its name, in the order they were added. Throws AutomationError
    /// (the staged files not yet linked are removed).
    void LinkStaged();
    /// Writes the pieces under name (a plain file name the caller made), syncing the file when
    /// asked; as Add otherwise.
    WriteResult Put(const std::string& name, Pieces pieces, bool syncFile);

    /// What is at name now, the link itself for a link; nothing when nothing is there. Throws
    /// AutomationError when the name cannot be looked up.
    std::optional<struct stat> Stat(const std::string& name) const;
    /// Whether the folder's listing, or a write since, had something at name.
    bool Listed(const std::string& name) const { return existing_.count(name) != 0; }

    int FolderFd() const noexcept { return folderFd_.Get(); }
    /// The folder with a trailing '/' ("" for the current one), for messages.
    const std::string& Folder() const noexcept { return folder_; }

private:
    struct Staged {
        std::string temp;
        std::string name;
    };
    /// Nothing when the file at name already holds the pieces; else how a new file replaces it.
    std::optional<Replacement> ReplacementFor(const std::string& name, Pieces pieces, bool syncFile);
    void ReadFolder();
    void RemoveStaged() noexcept;

    std::string folder_;
    WriterOptions options_;
    FileDescriptor folderFd_;
    std::unordered_map<std::string, unsigned char> existing_;  // name -> d_type, from one listing
    std::string readBuffer_;  // the old bytes of one file at a time
    bool tmpFileWorks_ = true;
    std::vector<Staged> staged_;
};

}  // namespace vell
