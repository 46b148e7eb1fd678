/*
 * Walks a name's chain of symbolic links one hop at a time with lstat and readlink, noting each
 * link's path and owner, until it reaches something that is not a link. It then records that end's
 * device and inode and holds each noted link to the rule: owned by the effective user or by the
 * end file's owner. The first link that fails is reported in words from ProblemOf. A missing name,
 * a dangling link or more than 40 hops gives back found false, and the caller's own open reports
 * the error.
 */
#include "files/LinkRule.h"

#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace vell {
namespace {

constexpr int kMostLinks = 40;  // MAXSYMLINKS

struct Link {
    std::string path;
    uid_t owner;
};

// The link's target, as a name that reads from where the link is.
std::optional<std::string> TargetOf(const std::string& link) {
    // readlink neither ends the text with a null nor reports truncation, so a result as long as
    // the buffer may be cut short; the buffer doubles until the target fits, e.g. a 300-byte
    // target reads 256, then 300 of 512.
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t length = ::readlink(link.c_str(), buffer.data(), buffer.size());
        if (length < 0) return std::nullopt;
        if (static_cast<size_t>(length) < buffer.size()) {
            const std::string target(buffer.data(), static_cast<size_t>(length));
            const size_t slash = link.rfind('/');
            // A relative target is joined to the link's own folder: link /srv/a/sched with target
            // x becomes /srv/a/x.
            if (target.starts_with('/') || slash == std::string::npos) return target;
            return link.substr(0, slash + 1) + target;
        }
        buffer.resize(buffer.size() * 2);
    }
}

std::string ProblemOf(const Link& link, const std::string& path) {
    constexpr const char* kOwners = "owned by neither you nor the owner of the file it leads to";
    if (link.path == path) return std::string("is a symbolic link ") + kOwners;
    return "leads through the symbolic link " + link.path + ", " + kOwners;
}

}  // namespace

LinkedFile FollowLinks(const std::string& path) {
    LinkedFile file;
    std::vector<Link> links;
    std::string current = path;
    struct stat info {};
    for (;;) {
        if (::lstat(current.c_str(), &info) != 0) return file;  // missing: the open says so
        if (!S_ISLNK(info.st_mode)) break;
        // At this point 40 links are already held and the name is still a link.
        if (links.size() == kMostLinks) return file;  // a loop: the open says so
        links.push_back({current, info.st_uid});
        const std::optional<std::string> target = TargetOf(current);
        if (!target) return file;
        current = *target;
    }
    file.found = true;
    file.device = info.st_dev;
    file.inode = info.st_ino;
    const uid_t reader = ::geteuid();
    // Every link in the chain is judged against the owner of the final file, not of the next hop.
    for (const Link& link : links) {
        if (link.owner == reader || link.owner == info.st_uid) continue;
        file.problem = ProblemOf(link, path);
        break;
    }
    return file;
}

}  // namespace vell
