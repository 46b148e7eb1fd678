/*
 * Lets the user pick an output directory: a combo box of drive roots above a directory-only
 * QFileSystemModel tree. The constructor selects the drive holding the process's current directory
 * and opens that directory in the tree. Because the model loads in the background,
 * KeepOpenDirectoryInSight scrolls again after each load or layout change. This stops once an
 * event filter on the tree, its viewport or its scroll bar sees a press, a wheel turn or a key. OK
 * stores the chosen path in msPath and clears mbCancel, while every other ending leaves mbCancel
 * true.
 */
#include "VellTidemarkBuilder/windows/frmDir.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QStorageInfo>
#include <QTimer>
#include <QTreeView>

#include "VellTidemarkBuilder/windows/AppIcons.h"
#include "VellTidemarkBuilder/windows/Messages.h"
#include "VellTidemarkBuilder/windows/Twips.h"
#include "VellTidemarkBuilder/windows/WindowFonts.h"

namespace vell::windows {
namespace {

// The drive whose root is the longest prefix of the path.
int DriveIndexOf(const QStringList& drives, const QString& path) {
    // The result stays -1 when no root matches, which leaves the combo box with no selection.
    int best = -1;
    for (int i = 0; i < drives.size(); ++i) {
        const QString root = drives[i].endsWith(QLatin1Char('/')) ? drives[i] : drives[i] + QLatin1Char('/');
        // Adding a slash to both sides stops "/data" from matching "/database". For the path
        // "/home/ann" with the drives "/" and "/home", both match and the longer "/home/" wins;
        // "/homework" matches only "/".
        if ((path + QLatin1Char('/')).startsWith(root) && (best < 0 || root.size() > drives[best].size())) best = i;
    }
    return best;
}

}  // namespace

QStringList MountedDrives() {
    QStringList drives;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && !drives.contains(volume.rootPath())) drives << volume.rootPath();
    drives.sort();  // "/" sorts first
    return drives;
}

frmDir::frmDir(QWidget* owner, const QStringList& drives)
    : QDialog(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      DrvControl(new QComboBox(this)),
      DirControl(new QTreeView(this)),
      btnOK(new QPushButton(QStringLiteral("&Ok"), this)),
      btnCancel(new QPushButton(QStringLiteral("&Cancel"), this)),
      model_(new QFileSystemModel(this)) {
    setObjectName(QStringLiteral("frmDir"));
    setWindowTitle(QStringLiteral("Output Directory"));
    setWindowIcon(ApplicationIcon());
    setFont(WindowFont());
    DrvControl->setObjectName(QStringLiteral("DrvControl"));
    DirControl->setObjectName(QStringLiteral("DirControl"));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnOK->setAutoDefault(false);
    btnCancel->setAutoDefault(false);

    // Only directories are listed, without the "." and ".." entries.
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    DirControl->setModel(model_);
    for (int column = 1; column < model_->columnCount(); ++column) DirControl->hideColumn(column);
    DirControl->header()->hide();
    PlaceControls();
    // The dialog is centred after PlaceControls has given it its fixed size.
    CentreOnScreen(*this);

    DrvControl->addItems(drives);
    const QString current = QDir::currentPath();
    // This is set before currentIndexChanged is connected further down, so the first choice does
    // not run DrvControl_Change.
    DrvControl->setCurrentIndex(DriveIndexOf(drives, current));
    if (DrvControl->currentIndex() >= 0) {
        model_->setRootPath(DrvControl->currentText());
        DirControl->setRootIndex(model_->index(DrvControl->currentText()));
    }
    // The current directory is opened even when no drive matched it.
    OpenDirectory(current);

    connect(model_, &QFileSystemModel::directoryLoaded, this, &frmDir::KeepOpenDirectoryInSight);
    connect(model_, &QFileSystemModel::layoutChanged, this, &frmDir::KeepOpenDirectoryInSight);
    // Mouse presses and wheel turns go to the viewport and scroll-bar drags go to the bar, so all
    // three are watched to notice the user.
    for (QObject* part : {static_cast<QObject*>(DirControl), static_cast<QObject*>(DirControl->viewport()),
                          static_cast<QObject*>(DirControl->verticalScrollBar())})
        part->installEventFilter(this);
    connect(DrvControl, &QComboBox::currentIndexChanged, this, &frmDir::DrvControl_Change);
    connect(btnOK, &QPushButton::clicked, this, &frmDir::btnOK_Click);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmDir::PlaceControls() {
    FixSizeTwips(this, 3648, 3048);
    PlaceTwips(DrvControl, 240, 180, 2832, 315);
    PlaceTwips(DirControl, 240, 660, 2832, 1584);
    PlaceTwips(btnOK, 240, 2400, 1332, 372);
    PlaceTwips(btnCancel, 1740, 2400, 1332, 372);
}

void frmDir::OpenDirectory(const QString& path) {
    const QModelIndex index = model_->index(path);
    DirControl->setCurrentIndex(index);
    DirControl->expand(index);
    // Following starts again on every opened directory, including the root after a drive change.
    followOpenDirectory_ = true;
    KeepOpenDirectoryInSight();
}

void frmDir::KeepOpenDirectoryInSight() {
    // The model reads and sorts directories in the background, and every batch moves the rows;
    // a view scrolls only once it is laid out. So scroll after each change has settled, until the
    // user takes over the list.
    QTimer::singleShot(0, this, [this] {
        // Using the dialog as the timer's context means the call is dropped if the dialog is
        // destroyed first.
        if (followOpenDirectory_) DirControl->scrollTo(DirControl->currentIndex(), QAbstractItemView::PositionAtCenter);
    });
}

bool frmDir::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::Wheel:
        // The event is only noted here; it is still passed on.
        case QEvent::KeyPress: followOpenDirectory_ = false; break;
        default: break;
    }
    return QDialog::eventFilter(watched, event);
}

void frmDir::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // At the first show the view has its real size, so centring on the current row works from then
    // on.
    KeepOpenDirectoryInSight();
}

void frmDir::DrvControl_Change() {
    const QString drive = DrvControl->currentText();
    const QFileInfo root(drive);
    if (!root.isDir() || !root.isReadable() || !QDir(drive).exists()) {
        ShowMessage(QStringLiteral("Error opening drive: ") + drive);
        // mbCancel is still true here, so the caller sees the same result as Cancel.
        reject();  // ends as cancelled
        return;
    }
    model_->setRootPath(drive);
    DirControl->setRootIndex(model_->index(drive));
    OpenDirectory(drive);
}

void frmDir::btnOK_Click() {
    const QModelIndex index = DirControl->currentIndex();
    // With no current directory, the path falls back to the root of the selected drive.
    msPath = index.isValid() ? model_->filePath(index) : model_->rootPath();
    mbCancel = false;
    accept();
}

}  // namespace vell::windows
