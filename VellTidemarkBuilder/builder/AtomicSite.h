// AtomicSite: a site that visitors never see half-updated. The site's name is a symbolic link
// to a whole copy (SITE -> SITE.tidemark-N, beside it); a run publishes into a new copy made of
// hard links to the current one (so unchanged files, other prefixes' files and the user's own
// cost nothing and stay), then points the link at it with one rename. The copy before the current
// one is removed by the next run, so that requests still reading it finish.
#pragma once

#include <optional>
#include <string>

#include "VellTidemarkBuilder/builder/FileDescriptor.h"

namespace vell {

class AtomicSite {
public:
    /// Locks the folder that holds the site (where the switch happens), turns a plain folder at
    /// site into the first copy behind the link (finishing such a move a killed run left half
    /// done), removes copies older than the current one and makes the next copy. Without a
    /// current copy (the link was removed) no copy is removed. Throws AutomationError: 76 when the site's folder is missing, 70 when
    /// another run holds it (without wait), 75 when something other than a folder or a link this
    /// program made is at the site's name.
    AtomicSite(const std::string& site, bool waitForLock);
    AtomicSite(const AtomicSite&) = delete;
    AtomicSite& operator=(const AtomicSite&) = delete;
    /// A copy that was never switched to is removed.
    ~AtomicSite();

    /// The folder the run publishes into, with a trailing '/'.
    std::string CopyFolder() const;
    /// Points the site's link at the new copy with one rename. Throws AutomationError.
    void Switch();

private:
    std::string CopyName(int number) const;
    std::string LinkTempName() const;
    /// The copy a link of this program names; nothing for any other link or none.
    std::optional<int> CopyLinkedBy(const std::string& link) const;
    std::optional<int> CurrentCopy();
    std::optional<int> FinishFirstCopy();
    int HighestCopy() const;  // 0 when there is none
    void RemoveOlderCopies(std::optional<int> current) const;

    std::string parent_;  // with a trailing '/', "" for the current folder
    std::string name_;    // the site's own name in parent_
    FileDescriptor parentFd_;
    int next_ = 1;
    bool switched_ = false;
};

}  // namespace vell
