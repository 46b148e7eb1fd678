/*
 * Builds temporary names as a pattern's prefix, six characters from kNameLetters and ".tmp";
 * Matches accepts exactly the names NewTempFileName can build for that pattern, and
 * RemoveLeftoverTempFile deletes one such entry relative to an open folder descriptor.
 */
#include "VellTidemarkBuilder/builder/TempFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <random>

namespace vell {
namespace {

constexpr std::string_view kSuffix = ".tmp";
constexpr std::string_view kNameLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr size_t kRandomLength = 6;

std::string RandomLetters() {
    thread_local std::mt19937_64 generator{std::random_device{}()};
    std::uniform_int_distribution<size_t> pick(0, kNameLetters.size() - 1);
    std::string letters(kRandomLength, ' ');
    for (char& letter : letters) letter = kNameLetters[pick(generator)];
    return letters;
}

}  // namespace

bool TempFilePattern::Matches(std::string_view name) const noexcept {
    // The length test comes first and keeps the substr calls in range; with ".tidemark-" only
    // 20-character names can pass, so a 28-character ".tidemark-preview-XXXXXX.tmp" name never
    // matches the page pattern.
    if (name.size() != prefix.size() + kRandomLength + kSuffix.size()) return false;
    if (name.substr(0, prefix.size()) != prefix || name.substr(name.size() - kSuffix.size()) != kSuffix) return false;
    return name.substr(prefix.size(), kRandomLength).find_first_not_of(kNameLetters) == std::string_view::npos;
}

std::string NewTempFileName(const TempFilePattern& pattern) {
    return std::string(pattern.prefix) + RandomLetters() + std::string(kSuffix);
}

void RemoveLeftoverTempFile(int folderFd, const char* name) noexcept {
    struct stat info {};
    // AT_SYMLINK_NOFOLLOW examines a symlink itself, so links and folders are left in place; a
    // failed stat returns quietly and the unlink's result is not looked at.
    if (::fstatat(folderFd, name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode)) return;
    ::unlinkat(folderFd, name, 0);
}

}  // namespace vell
