// The main window's place and size under a real window manager (run by with-window-manager.sh):
// a size and place chosen once come back the same over three restarts, frame and all.
#include <QScreen>
#include <QStatusBar>
#include <QtTest>

#include "VellTidemarkBuilder/windows/Twips.h"

#include "TestSupport.h"
#include "VellTidemarkBuilder/windows/MainModule.h"
#include "VellTidemarkBuilder/windows/WindowGeometry.h"

using namespace vell::windows;
namespace test = vell::test;

namespace {

struct Placed {
    QRect outer;
    QRect inside;
    MainGeometry stored;
};

// One start of the main window: load, show until the window manager has framed it, then what
// use does to it, then close (which stores the geometry).
Placed StartAndClose(const std::function<void(frmMain&)>& use) {
    test::CalendarLog log;
    frmMain main(MainServices{test::FakeBuilderServices(log),
                              [](QWidget* parent) -> PreviewBrowser* { return new test::RecordingBrowser(parent); },
                              [](QWidget*, vell::DATE start) { return start; }});
    main.Form_Load();
    main.show();
    [&] { QVERIFY(QTest::qWaitForWindowExposed(&main)); }();
    // The frame arrives from the window manager after the window is mapped.
    [&] { QTRY_VERIFY(main.frameGeometry() != main.geometry()); }();
    use(main);
    Placed placed{main.frameGeometry(), main.geometry(), {}};
    main.close();
    placed.stored = LoadMainGeometry(*OpenUserSettings());
    return placed;
}

QString Text(const QRect& r) { return QStringLiteral("%1,%2 %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

}  // namespace

class WindowManagerTest : public test::WindowTestCase {
    Q_OBJECT

private slots:
    void placeAndSizeSurviveThreeRestarts() {
        const Placed chosen = StartAndClose([](frmMain& main) {
            main.resize(900, 700);
            main.move(120, 90);
            QTRY_COMPARE(main.size(), QSize(900, 700));
            QTRY_COMPARE(main.frameGeometry().topLeft(), QPoint(120, 90));
        });
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(chosen.inside.size(), QSize(900, 700));
        for (int restart = 1; restart <= 3; ++restart) {
            const Placed again = StartAndClose([](frmMain&) {});
            QVERIFY(!QTest::currentTestFailed());
            QVERIFY2(again.outer == chosen.outer, qPrintable(Text(again.outer) + " after " + QString::number(restart) +
                                                              " restarts, not " + Text(chosen.outer)));
            QCOMPARE(again.inside, chosen.inside);
            QCOMPARE(again.stored, chosen.stored);
        }
    }

    // Stored larger than the screen (as on a larger one): frame and status bar come back inside it.
    void aWindowLargerThanTheScreenComesBackWhollyInside() {
        StartAndClose([](frmMain&) {});  // the frame of this window manager, stored
        MainGeometry stored = LoadMainGeometry(*OpenUserSettings());
        const QSizeF frame(stored.width - stored.inside->width(), stored.height - stored.inside->height());
        stored.width = float(PixelsToTwips(2000, 96));
        stored.height = float(PixelsToTwips(1500, 96));
        stored.inside = QSizeF(stored.width, stored.height) - frame;
        SaveMainGeometry(*OpenUserSettings(), stored);
        StartAndClose([](frmMain& main) {
            const QRect available = main.screen()->availableGeometry();
            QVERIFY2(available.contains(main.frameGeometry()), qPrintable(Text(main.frameGeometry())));
            QVERIFY(available.contains(QRect(main.sbStatusBar->mapToGlobal(QPoint()), main.sbStatusBar->size())));
        });
    }
};

QTEST_MAIN(WindowManagerTest)
#include "WindowManagerTest.moc"
