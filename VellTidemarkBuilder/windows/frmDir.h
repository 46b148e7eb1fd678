// frmDir: "Output Directory", a drive list and a directory tree; finishes by hiding itself.
#pragma once

#include <QDialog>
#include <QStringList>

class QComboBox;
class QFileSystemModel;
class QPushButton;
class QTreeView;

namespace vell::windows {

/// The root paths of the mounted volumes, the root file system first.
QStringList MountedDrives();

class frmDir final : public QDialog {
    Q_OBJECT
public:
    /// drives: the entries of the drive list (root paths); both lists start at the process's
    /// current drive and directory.
    explicit frmDir(QWidget* owner, const QStringList& drives = MountedDrives());

    bool mbCancel = true;
    QString msPath;

    QComboBox* const DrvControl;
    QTreeView* const DirControl;
    QPushButton* const btnOK;
    QPushButton* const btnCancel;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void DrvControl_Change();
    void btnOK_Click();
    void OpenDirectory(const QString& path);
    void KeepOpenDirectoryInSight();
    void PlaceControls();

    QFileSystemModel* const model_;
    bool followOpenDirectory_ = false;  // scroll to the open directory until the user uses the list
};

}  // namespace vell::windows
