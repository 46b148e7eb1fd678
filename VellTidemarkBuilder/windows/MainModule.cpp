#include "VellTidemarkBuilder/windows/MainModule.h"

#include <QApplication>
#include <QDir>

#include "VellTidemarkBuilder/windows/PreviewPath.h"
#include "VellTidemarkBuilder/windows/frmSplash.h"

namespace vell::windows {

QString gsPreviewFile;

std::unique_ptr<frmMain> Main(MainServices services) {
    gsPreviewFile = PreviewFilePath(QDir::tempPath());
    auto splash = std::make_unique<frmSplash>();
    splash->show();
    splash->repaint();
    QCoreApplication::processEvents();
    auto main = std::make_unique<frmMain>(std::move(services));
    main->Form_Load();
    splash->close();
    main->show();
    return main;
}

}  // namespace vell::windows
