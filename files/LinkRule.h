// LinkRule: which symbolic links Tidemark follows to a file it reads. A link is followed only when
// it is owned by the user reading (the effective user) or by the owner of the file it leads to, as
// the kernel's protected_symlinks rule does in shared folders: otherwise another user could put a
// link where a schedule is read (a folder both may write to, a schedule replaced while it is
// watched) and have a reader with more rights print the first lines of a file that user may not
// read. A link owned by the file's owner gives its maker nothing they could not read already.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace vell {

/// What a name leads to, told without opening anything, and whether its links may be followed.
struct LinkedFile {
    bool found = false;  // the name leads to something (not a missing name or a dangling link)
    dev_t device = 0;    // what it leads to
    ino_t inode = 0;
    /// Why the links may not be followed, as words after the name: "is a symbolic link owned by
    /// neither you nor the owner of the file it leads to", or "leads through the symbolic link
    /// LINK, owned by ..." for a link to a link. Nothing when they may (or the name is no link).
    std::optional<std::string> problem;
};

/// Follows path's symbolic links, if any, one at a time (a link to a link is held to the rule
/// too), at most 40 of them as the kernel does. Only the last part of the name is followed this
/// way; the folders on the way are taken as they are.
LinkedFile FollowLinks(const std::string& path);

}  // namespace vell
