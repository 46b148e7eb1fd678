// VellTidemarkBuilder: the desktop program.
#include <QApplication>

#include "VellTidemarkBuilder/builder/HTMLBuilder.h"
#include "VellTidemarkBuilder/windows/AppIcons.h"
#include "VellTidemarkBuilder/windows/AppInfo.h"
#include "VellTidemarkBuilder/windows/MainModule.h"
#include "VellTidemarkBuilder/windows/Messages.h"
#include "VellTidemarkBuilder/windows/WebEnginePreview.h"

int main(int argc, char** argv) {
    using namespace vell::windows;
    QApplication app(argc, argv);
    // These organisation and application names are the ones a default-constructed QSettings uses
    // to find its store.
    QApplication::setOrganizationName(QString::fromUtf8(kOrganisation));
    QApplication::setApplicationName(ApplicationTitle());
    QApplication::setApplicationVersion(QStringLiteral(TIDEMARK_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("VellTidemarkBuilder"));
    QApplication::setWindowIcon(ApplicationIcon());
    InstallQtHostServices();

    // window keeps what Main returns alive for the whole event loop; it is destroyed only after
    // exec returns.
    auto window = Main({vell::DefaultBuilderServices(), WebEnginePreviewFactory()});
    return QApplication::exec();
}
