#include "VellTidemarkBuilder/windows/MainModule.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>

#include "VellTidemarkBuilder/windows/PreviewFolder.h"
#include "VellTidemarkBuilder/windows/PreviewPath.h"
#include "VellTidemarkBuilder/windows/frmSplash.h"

namespace vell::windows {

QString gsPreviewFile;

std::unique_ptr<frmMain> Main(MainServices services) {
    // The file keeps its name; its folder is the user's own for this run (see PreviewFolder).
    auto previewFolder = std::make_unique<PreviewFolder>();
    gsPreviewFile = PreviewFilePath(previewFolder->Path());
    auto splash = std::make_unique<frmSplash>();
    splash->show();
    // The window system maps a new window in its own time; the load below lets no events through,
    // so wait (briefly) until the splash is on the screen and painted.
    QElapsedTimer waited;
    waited.start();
    while (splash->windowHandle() && !splash->windowHandle()->isExposed() && waited.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    splash->repaint();
    QCoreApplication::processEvents();
    auto main = std::make_unique<frmMain>(std::move(services));
    main->KeepPreviewFolder(std::move(previewFolder));
    main->Form_Load();
    splash->close();
    main->show();
    return main;
}

}  // namespace vell::windows
