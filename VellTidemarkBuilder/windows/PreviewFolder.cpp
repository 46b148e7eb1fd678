// POSIX calls: ownership, links and advisory locks decide what may be removed.
#include "VellTidemarkBuilder/windows/PreviewFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <ctime>

namespace vell::windows {
namespace {

constexpr const char* kPrefix = "tidemark-preview-";
constexpr int kRandomLetters = 6;  // QTemporaryDir's XXXXXX
constexpr const char* kLockName = ".lock";
/// A folder without its lock file is being made right now, or its program died in that moment:
/// only an older one is a left-over.
constexpr time_t kSetUpSeconds = 60;

bool MatchesPattern(const QString& name) {
    return name.startsWith(QLatin1String(kPrefix)) && name.size() == int(qstrlen(kPrefix)) + kRandomLetters;
}

/// The folder is this user's, a real folder (not a link to one), and no running program holds it.
bool IsLeftover(const QString& path, FileDescriptor& lock) {
    struct stat info {};
    const QByteArray native = QFile::encodeName(path);
    if (::lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) return false;
    const FileDescriptor folder(::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!folder.IsOpen()) return false;
    lock = FileDescriptor(::openat(folder.Get(), kLockName, O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!lock.IsOpen()) return errno == ENOENT && std::time(nullptr) - info.st_mtime > kSetUpSeconds;
    return ::flock(lock.Get(), LOCK_EX | LOCK_NB) == 0;
}

QString TemplateIn(const QString& base) {
    return base + QLatin1Char('/') + QLatin1String(kPrefix) + QString(kRandomLetters, QLatin1Char('X'));
}

/// The template of a new folder, once the left-overs beside it are gone.
QString TemplateAfterCleaning(const QString& base) {
    RemoveLeftoverPreviewFolders(base);
    return TemplateIn(base);
}

}  // namespace

QString PreviewFolderBase() {
    const QString runtime = QFile::decodeName(qgetenv("XDG_RUNTIME_DIR"));
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir() && QFileInfo(runtime).isWritable()) return runtime;
    return QDir::tempPath();
}

int RemoveLeftoverPreviewFolders(const QString& base) {
    int removed = 0;
    const QStringList names = QDir(base).entryList({QLatin1String(kPrefix) + QLatin1Char('*')},
                                                   QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        FileDescriptor lock;  // held while the folder goes, so that no second program takes it
        const QString path = base + QLatin1Char('/') + name;
        // removeRecursively removes links inside, never what they point to.
        if (MatchesPattern(name) && IsLeftover(path, lock) && QDir(path).removeRecursively()) ++removed;
    }
    return removed;
}

PreviewFolder::PreviewFolder(const QString& base)
    : base_(base), dir_(TemplateAfterCleaning(base)) {
    if (!dir_.isValid()) return;
    const QByteArray lockPath = QFile::encodeName(dir_.filePath(QLatin1String(kLockName)));
    lock_ = FileDescriptor(
        ::open(lockPath.constData(), O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (lock_.IsOpen()) ::flock(lock_.Get(), LOCK_EX | LOCK_NB);
}

QString PreviewFolder::Path() const {
    return dir_.isValid() ? dir_.path() : TemplateIn(base_);
}

}  // namespace vell::windows
