#include "VellTidemarkBuilder/windows/ScheduleFileWatch.h"

#include <QFileInfo>

namespace vell::windows {

ScheduleFileWatch::ScheduleFileWatch(QObject* parent, int settleMs) : QObject(parent) {
    settle_.setSingleShot(true);
    settle_.setInterval(settleMs);
    // Every notice restarts the quiet time: a burst of saves gives one report.
    connect(&watcher_, &QFileSystemWatcher::fileChanged, &settle_, qOverload<>(&QTimer::start));
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, &settle_, qOverload<>(&QTimer::start));
    connect(&settle_, &QTimer::timeout, this, &ScheduleFileWatch::Settle);
}

void ScheduleFileWatch::Follow(const QString& file) {
    const QString absolute = file.isEmpty() ? QString() : QFileInfo(file).absoluteFilePath();
    if (absolute != file_) {
        const QStringList watched = watcher_.files() + watcher_.directories();
        if (!watched.isEmpty()) watcher_.removePaths(watched);
        file_ = absolute;
        if (!file_.isEmpty()) watcher_.addPath(QFileInfo(file_).absolutePath());
    }
    if (!file_.isEmpty() && QFileInfo::exists(file_) && !watcher_.files().contains(file_)) watcher_.addPath(file_);
    seen_ = StampNow();
}

ScheduleFileWatch::Stamp ScheduleFileWatch::StampNow() const {
    const QFileInfo info(file_);
    if (file_.isEmpty() || !info.exists()) return {};
    return {true, info.lastModified(), info.size()};
}

void ScheduleFileWatch::Settle() {
    // A file replaced by a rename is no longer watched: watch the new one.
    if (QFileInfo::exists(file_) && !watcher_.files().contains(file_)) watcher_.addPath(file_);
    const Stamp now = StampNow();
    if (now == seen_ || !now.exists) return;  // other files of the folder, or the file is gone for now
    seen_ = now;
    emit Saved();
}

}  // namespace vell::windows
