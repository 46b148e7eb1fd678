// The program from start-up to generated pages, with the real web engine view on an X display.
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>
#include <cstdlib>

#include "TestSupport.h"
#include "VellTidemarkBuilder/windows/MainModule.h"
#include "VellTidemarkBuilder/windows/WebEnginePreview.h"
#include "VellWebObjects/dates/DateOperations.h"
#include "platform/HostServices.h"

using namespace vell::windows;
namespace test = vell::test;

namespace {

// Reads the page's visible text through JavaScript, whose result arrives later in the callback.
// The wait keeps processing events until done is set; after 20 seconds without a result it returns
// an empty string, so a caller's contains check fails.
QString PageText(QWebEngineView& view) {
    QString text;
    bool done = false;
    view.page()->runJavaScript(QStringLiteral("document.body ? document.body.innerText : ''"),
                               [&](const QVariant& result) {
                                   text = result.toString();
                                   done = true;
                               });
    if (!QTest::qWaitFor([&done] { return done; }, 20000)) return {};
    return text;
}

}  // namespace

class EndToEndTest : public QObject {
    Q_OBJECT

    test::SettingsSandbox sandbox_;
    // Serves as the process's temporary folder and holds the schedule and the output site.
    // QTemporaryDir removes it when the test object goes.
    QTemporaryDir temp_;

private slots:
    void startPreviewAndGenerate() {
        test::RecordingMessageBox recorder;
        vell::platform::InstallEventPump([] { QCoreApplication::processEvents(); });
        // With TMPDIR on temp_ and XDG_RUNTIME_DIR cleared, the preview folder is expected
        // directly under temp_.path(), as checked below.
        qputenv("TMPDIR", temp_.path().toLocal8Bit());
        qunsetenv("XDG_RUNTIME_DIR");
        MainServices services{vell::DefaultBuilderServices(), WebEnginePreviewFactory()};
        auto main = Main(std::move(services));
        // The program's own folder in the temporary folder, the file's name as always.
        const QFileInfo preview(gsPreviewFile);
        QCOMPARE(preview.fileName(), QStringLiteral("Vellpreview.htm"));
        QCOMPARE(QFileInfo(preview.path()).path(), temp_.path());
        QVERIFY(QFileInfo(preview.path()).fileName().startsWith("tidemark-preview-"));
        QVERIFY(main->isVisible());
        // The cast holds because the preview factory passed in services creates a
        // WebEnginePreview.
        QWebEngineView* view = static_cast<WebEnginePreview*>(main->brwWebView)->View();
        QSignalSpy loads(view, &QWebEngineView::loadFinished);
        QVERIFY(loads.wait(30000));
        QCOMPARE(loads.first().first().toBool(), true);
        // The start-up preview shows today's date in this form, e.g. "Monday March 15, 1999" for
        // 15 March 1999.
        const QString heading = QString::fromStdString(vell::FormatDate(vell::CurrentDateTime(), "dddd mmmm dd, yyyy"));
        QVERIFY2(PageText(*view).contains(heading), qPrintable(heading));

        const QString csv = temp_.path() + "/schedule.csv";
        QFile file(csv);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Two CRLF-ended records, one with 12-hour and one with 24-hour times; the second's
        // description is quoted because it holds a comma.
        file.write("3/15/99,9:00 AM,10:30 AM,Staff meeting\r\n3/17/99,14:00,15:00,\"Review, budget\"\r\n");
        file.close();
        const QString out = temp_.path() + "/site";
        QVERIFY(QDir().mkpath(out));
        main->settings.msSpreadsheetFile = csv.toStdString();
        main->settings.msOutputDir = out.toStdString();
        // Stored option 2 is the spreadsheet range, so pages are expected only for the file's two
        // dates.
        main->settings.mnGenerateOption = 2;
        main->settings.mbGenerateAllDays = false;
        // Cleared so the wait after generating sees the reload, not the start-up load.
        loads.clear();
        main->mnuGenHTML->trigger();
        QCOMPARE(recorder.shown.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(recorder.shown[0].text), "HTML successfully generated in directory: " + out);
        // One page per date, named yyyymmdd, plus default.htm; entryList sorts by name.
        QCOMPARE(QDir(out).entryList(QDir::Files), (QStringList{"19990315.htm", "19990317.htm", "default.htm"}));
        QFile page(out + "/19990315.htm");
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QByteArray html = page.readAll();
        QVERIFY(html.contains("Monday March 15, 1999"));
        QVERIFY(html.contains("Staff meeting"));
        QVERIFY(loads.wait(30000));  // the preview view reloaded
        main->close();
        main.reset();
        QVERIFY(!QFileInfo::exists(preview.path()));  // gone with the window
    }
};

int main(int argc, char** argv) {
    // The web engine needs a real display: without one (no xvfb-run) there is nothing to test.
    if (qgetenv("QT_QPA_PLATFORM") == "xcb" && qgetenv("DISPLAY").isEmpty()) {
        std::fprintf(stderr, "SKIP: no X display\n");
        // 77 is the exit status that Automake-style harnesses and CTest's SKIP_RETURN_CODE count
        // as skipped rather than failed.
        return 77;
    }
    QApplication app(argc, argv);
    EndToEndTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "EndToEndTest.moc"
