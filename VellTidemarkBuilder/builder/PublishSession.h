// PublishSession: publishes a run's files into the output folder as one step: written through
// the FolderWriter (one lock for the run, only changed files written, every file whole at every
// moment), named in the manifest, and the stale files of earlier runs removed by it. Nothing else
// removes a published file.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "VellTidemarkBuilder/builder/FolderWriter.h"
#include "VellTidemarkBuilder/builder/PublishManifest.h"
#include "VellTidemarkBuilder/builder/PublishPlan.h"

namespace vell {

/// When published files are made durable: not at all (the system writes them back in its own
/// time), one fsync per file, or one syncfs of the folder's file system before the manifest.
enum class Durability { None, SyncEachFile, SyncFileSystem };

struct PublishOptions {
    std::string prefix;       // the run's file-name prefix: names the manifest
    bool force = false;       // rewrite files whose bytes are unchanged
    bool prune = false;       // remove the previous run's files that this run no longer publishes
    bool completeLoad = true; // false: the schedule had problems, so what the run lacks may be the
                              // load's fault; nothing is pruned, the stale files are only counted
    bool waitForLock = true;  // false: fail at once when another run publishes into the folder
    Durability durability = Durability::None;
};

struct PublishCounts {
    int written = 0;    // new or changed files (and all with force)
    int unchanged = 0;  // files whose bytes were already there, left untouched
    int removed = 0;    // stale files pruned
    int staleKept = 0;  // stale files pruning would have removed, kept because the load was partial
};

/// One run's publishing: construct (locks the folder), Add each file, then Commit. Destroying a
/// session that was not committed abandons it: the files added so far are dropped unpublished,
/// the previous manifest stays as it was, and nothing is removed. After an exception from Add or
/// Commit the session can only be abandoned.
class PublishSession {
public:
    /// Opens and locks the folder, removes the temporary files a killed run left, lists the
    /// folder once and reads the previous manifest of the prefix (problems become Notes()).
    /// Throws AutomationError: 76 for a missing folder, 70 when another run holds the folder
    /// (without waitForLock) or it cannot be read.
    PublishSession(const std::string& folder, PublishOptions options);
    ~PublishSession();
    PublishSession(const PublishSession&) = delete;
    PublishSession& operator=(const PublishSession&) = delete;

    /// Publishes one file: untouched when its bytes are already there (unless force), else
    /// written whole to a temporary file that Commit puts in place, keeping an existing file's
    /// permissions. A link is replaced, never followed. Throws AutomationError: 52 for a name that is not a
    /// plain file name; 70 for a read-only file; 75 for a folder, device or FIFO at the name;
    /// 61 when the disk is full; the folder keeps the old file whole in every case.
    void Add(const PlannedFile& file, std::string_view text);

    /// Keeps the existing file of that name as this run's (the old feed of a run with problems):
    /// named in the manifest and never pruned, as long as it is a regular file. False when there
    /// is no such file to keep.
    bool Keep(const PlannedFile& file);

    /// Makes the files durable (as chosen), names every file old and new in the manifest before
    /// the first new one is linked in, links them in, writes the manifest of what was published,
    /// then prunes the previous run's stale files inside days when asked. Throws AutomationError.
    PublishCounts Commit(RunDays days);

    const PublishCounts& Counts() const noexcept { return counts_; }
    /// Messages about the previous manifest (damaged lines, names outside the folder), as
    /// "PATH:LINE: problem", and, after Commit, about stale files that could not be removed.
    const std::vector<std::string>& Notes() const noexcept { return notes_; }

private:
    void ReadPreviousManifest();
    void Name(const PlannedFile& file);
    bool IsRemovable(const std::string& name, bool& exists) const;
    void NameBeforeLinking(RunDays days);
    void WriteManifest(RunDays days, const std::vector<ManifestEntry>& entries);

    PublishOptions options_;
    FolderWriter writer_;
    std::vector<ManifestEntry> previous_;
    std::vector<ManifestEntry> published_;
    std::unordered_set<std::string> publishedNames_;
    std::vector<std::string> notes_;
    PublishCounts counts_;
};

}  // namespace vell
