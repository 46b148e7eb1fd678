// PreviewFolder: the folder the preview file and its style sheet are written to, private to the
// user and to one running program. A fixed name in the shared temporary folder would be left
// behind, and refused to the next user ("Permission denied") once another user owns it.
#pragma once

#include <QString>
#include <QTemporaryDir>

#include "VellTidemarkBuilder/builder/FileDescriptor.h"

namespace vell::windows {

/// The folder new preview folders are made in: $XDG_RUNTIME_DIR (the user's own, on a memory file
/// system, emptied at logout) when it is set and is a folder, otherwise the temporary folder.
QString PreviewFolderBase();

/// A new folder "tidemark-preview-XXXXXX" (mode 0700) in base, removed with everything in it when
/// this goes. While it lives it holds a lock on its ".lock" file, which tells the left-overs of a
/// program that ended without removing its folder (a crash, a kill) from the folders of programs
/// still running: those left-overs of this user are removed first.
class PreviewFolder {
public:
    explicit PreviewFolder(const QString& base = PreviewFolderBase());
    PreviewFolder(const PreviewFolder&) = delete;
    PreviewFolder& operator=(const PreviewFolder&) = delete;

    /// False when the folder could not be made; Path() then names where it would have been.
    bool IsValid() const { return dir_.isValid(); }
    QString Path() const;

private:
    QString base_;
    QTemporaryDir dir_;
    FileDescriptor lock_;
};

/// Removes the folders of the preview folder's pattern in base that the user owns and no running
/// program holds; anything else (other users' folders, links, files) is left alone. Returns how
/// many were removed.
int RemoveLeftoverPreviewFolders(const QString& base);

}  // namespace vell::windows
