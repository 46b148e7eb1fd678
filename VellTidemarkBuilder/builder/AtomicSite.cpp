// The link is replaced by rename(2) of a new link over it, which the system does at once: a
// visitor's path resolves to the old copy or to the new one, never to a mix.
#include "VellTidemarkBuilder/builder/AtomicSite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <filesystem>

#include "VellTidemarkBuilder/builder/FileErrors.h"
#include "VellTidemarkBuilder/builder/FolderLock.h"

namespace vell {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kCopyInfix = ".tidemark-";

/// The copy's number of a name NAME.tidemark-N; nothing for any other name.
std::optional<int> CopyNumber(std::string_view name, std::string_view site) {
    if (name.size() <= site.size() + kCopyInfix.size() || name.substr(0, site.size()) != site ||
        name.substr(site.size(), kCopyInfix.size()) != kCopyInfix)
        return std::nullopt;
    const std::string_view digits = name.substr(site.size() + kCopyInfix.size());
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size() || number < 1) return std::nullopt;
    return number;
}

/// The new copy: every folder made again, every file a hard link, every link copied.
void LinkTree(const fs::path& from, const fs::path& to) {
    fs::create_directory(to, from);
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        const fs::path target = to / entry.path().filename();
        const fs::file_status status = entry.symlink_status();
        if (fs::is_symlink(status)) fs::copy_symlink(entry.path(), target);
        else if (fs::is_directory(status)) LinkTree(entry.path(), target);
        else if (fs::is_regular_file(status)) fs::create_hard_link(entry.path(), target);
    }
}

}  // namespace

AtomicSite::AtomicSite(const std::string& site, bool waitForLock) {
    fs::path path = fs::path(site).lexically_normal();
    if (!path.has_filename()) path = path.parent_path();  // "site/": "site"
    name_ = path.filename().string();
    parent_ = path.has_parent_path() ? path.parent_path().string() + "/" : "";
    if (name_.empty() || name_ == "." || name_ == "..") throw BadFileNameError("\"" + site + "\" names no folder of its own");
    parentFd_ = FileDescriptor(::open(parent_.empty() ? "." : parent_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!parentFd_.IsOpen()) throw FileError(errno, parent_);
    LockFolder(parentFd_.Get(), parent_, waitForLock);
    const std::optional<int> current = CurrentCopy();
    try {
        // Without a current copy nothing is removed: copies whose link the user took away are
        // theirs to keep or delete, and the new copy is numbered after them.
        next_ = (current ? *current : HighestCopy()) + 1;
        if (current) RemoveOlderCopies(current);
    } catch (const fs::filesystem_error& error) {
        throw FileError(error.code().value(), error.path1().string());
    }
    const fs::path copy = parent_ + CopyName(next_);
    try {
        if (current)
            LinkTree(parent_ + CopyName(*current), copy);
        else
            fs::create_directory(copy);
    } catch (const fs::filesystem_error& error) {
        std::error_code ignored;
        fs::remove_all(copy, ignored);
        throw FileError(error.code().value(), error.path1().string());
    }
}

AtomicSite::~AtomicSite() {
    if (switched_) return;
    std::error_code ignored;
    fs::remove_all(parent_ + CopyName(next_), ignored);
}

std::string AtomicSite::CopyName(int number) const { return name_ + std::string(kCopyInfix) + std::to_string(number); }

std::string AtomicSite::CopyFolder() const { return parent_ + CopyName(next_) + "/"; }

std::string AtomicSite::LinkTempName() const { return name_ + ".tidemark-link.tmp"; }

std::optional<int> AtomicSite::CopyLinkedBy(const std::string& link) const {
    char target[4096];
    const ssize_t length = ::readlinkat(parentFd_.Get(), link.c_str(), target, sizeof target);
    return length > 0 ? CopyNumber(std::string_view(target, static_cast<size_t>(length)), name_) : std::nullopt;
}

std::optional<int> AtomicSite::CurrentCopy() {
    struct stat info {};
    if (::fstatat(parentFd_.Get(), name_.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT) throw FileError(errno, parent_ + name_);
        return FinishFirstCopy();
    }
    if (S_ISLNK(info.st_mode)) {
        const std::optional<int> number = CopyLinkedBy(name_);
        if (!number) throw NotAFileError(parent_ + name_);  // a link this program did not make
        return number;
    }
    if (!S_ISDIR(info.st_mode)) throw NotAFileError(parent_ + name_);
    // The first run on a plain folder: it becomes the first copy, behind the link. The link is
    // made first under a temporary name, so that a run killed after the move leaves the link that
    // names the folder, and the next run finishes the move (FinishFirstCopy) instead of taking
    // the site for new.
    int number = 1;
    while (::faccessat(parentFd_.Get(), CopyName(number).c_str(), F_OK, AT_SYMLINK_NOFOLLOW) == 0) ++number;
    const std::string temp = LinkTempName();
    ::unlinkat(parentFd_.Get(), temp.c_str(), 0);
    if (::symlinkat(CopyName(number).c_str(), parentFd_.Get(), temp.c_str()) != 0) throw FileError(errno, parent_ + temp);
    if (::renameat(parentFd_.Get(), name_.c_str(), parentFd_.Get(), CopyName(number).c_str()) != 0) {
        const int error = errno;
        ::unlinkat(parentFd_.Get(), temp.c_str(), 0);
        throw FileError(error, parent_ + name_);
    }
    if (::renameat(parentFd_.Get(), temp.c_str(), parentFd_.Get(), name_.c_str()) != 0) {
        const int error = errno;
        ::renameat(parentFd_.Get(), CopyName(number).c_str(), parentFd_.Get(), name_.c_str());
        throw FileError(error, parent_ + name_);
    }
    return number;
}

std::optional<int> AtomicSite::FinishFirstCopy() {
    // Without a site, a temporary link to a copy that is there is a first move a killed run left
    // half done (a switch leaves the site's link in place): the link is put where it belongs.
    const std::string temp = LinkTempName();
    const std::optional<int> number = CopyLinkedBy(temp);
    struct stat info {};
    if (!number || ::fstatat(parentFd_.Get(), CopyName(*number).c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISDIR(info.st_mode))
        return std::nullopt;
    if (::renameat(parentFd_.Get(), temp.c_str(), parentFd_.Get(), name_.c_str()) != 0)
        throw FileError(errno, parent_ + name_);
    return number;
}

int AtomicSite::HighestCopy() const {
    int highest = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(parent_.empty() ? fs::path(".") : fs::path(parent_)))
        highest = std::max(highest, CopyNumber(entry.path().filename().string(), name_).value_or(0));
    return highest;
}

void AtomicSite::RemoveOlderCopies(std::optional<int> current) const {
    for (const fs::directory_entry& entry : fs::directory_iterator(parent_.empty() ? fs::path(".") : fs::path(parent_))) {
        const std::optional<int> number = CopyNumber(entry.path().filename().string(), name_);
        if (!number || number == current || !entry.is_directory() || entry.is_symlink()) continue;
        fs::remove_all(entry.path());
    }
}

void AtomicSite::Switch() {
    const std::string temp = LinkTempName();
    ::unlinkat(parentFd_.Get(), temp.c_str(), 0);
    if (::symlinkat(CopyName(next_).c_str(), parentFd_.Get(), temp.c_str()) != 0) throw FileError(errno, parent_ + temp);
    if (::renameat(parentFd_.Get(), temp.c_str(), parentFd_.Get(), name_.c_str()) != 0) {
        const int error = errno;
        ::unlinkat(parentFd_.Get(), temp.c_str(), 0);
        throw FileError(error, parent_ + name_);
    }
    if (::fsync(parentFd_.Get()) != 0) throw FileError(errno, parent_);
    switched_ = true;
}

}  // namespace vell
