// PreviewInstance [--html5]: the desktop program's start-up (Main) over the core calendar and a view
// that shows nothing, for tests that run several programs at once, as other users too. Prints the
// preview file's path once the first preview is written, and runs until its standard input ends.
#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <cstdio>
#include <cstring>

#include "TestSupport.h"
#include "VellTidemarkBuilder/windows/MainModule.h"
#include "tests/support/Day.h"

int main(int argc, char** argv) {
    using namespace vell::windows;
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("TidemarkTests"));
    QApplication::setApplicationName(QStringLiteral("PreviewInstance"));
    MainServices services{vell::CoreBuilderServices(),
                          [](QWidget* parent) -> PreviewBrowser* { return new vell::test::RecordingBrowser(parent); },
                          [](QWidget*, vell::DATE) { return vell::test::Day(1999, 3, 15); }};
    auto window = Main(std::move(services));
    if (argc > 1 && std::strcmp(argv[1], "--html5") == 0) {
        window->settings.pageFormat.format = vell::PageFormat::Html5;  // a style sheet beside the preview
        window->tbToolBar_ButtonClick(QStringLiteral("DATE"));
    }
    std::printf("%s\n", gsPreviewFile.toLocal8Bit().constData());
    std::fflush(stdout);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[256];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) QApplication::quit();
    });
    const int result = QApplication::exec();
    window->close();
    return result;
}
