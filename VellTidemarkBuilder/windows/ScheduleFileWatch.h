// ScheduleFileWatch: tells the main window when the schedule file it previews was saved on disk.
#pragma once

#include <QDateTime>
#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

namespace vell::windows {

/// Watches the file and its folder (a save that writes a new file and renames it over the old one
/// replaces the file the watch was on), waits until saving has been quiet for the settling time,
/// and then reports once if the file differs from when it was last followed.
class ScheduleFileWatch final : public QObject {
    Q_OBJECT
public:
    explicit ScheduleFileWatch(QObject* parent, int settleMs = 300);

    /// Watches this file from now on (an empty path: none), taking its present state as seen.
    void Follow(const QString& file);

signals:
    void Saved();

private:
    struct Stamp {
        bool exists = false;
        QDateTime modified;
        qint64 size = -1;
        bool operator==(const Stamp&) const = default;
    };
    Stamp StampNow() const;
    void Settle();

    QFileSystemWatcher watcher_;
    QTimer settle_;
    QString file_;
    Stamp seen_;
};

}  // namespace vell::windows
