// Every window fits the available area of a 1280 x 1024 screen at the scale factor the test runs
// with (QT_SCALE_FACTOR 1, 1.5 and 2, one run each), the main window also when it was stored
// larger than the screen, with its status bar in view.
#include <QFile>
#include <QScreen>
#include <QStatusBar>
#include <QtTest>

#include "TestSupport.h"
#include "VellTidemarkBuilder/windows/MainModule.h"
#include "VellTidemarkBuilder/windows/Twips.h"
#include "VellTidemarkBuilder/windows/WindowGeometry.h"
#include "VellTidemarkBuilder/windows/frmAbout.h"
#include "VellTidemarkBuilder/windows/frmCheckSchedule.h"
#include "VellTidemarkBuilder/windows/frmDateDlg.h"
#include "VellTidemarkBuilder/windows/frmDir.h"
#include "VellTidemarkBuilder/windows/frmOptions.h"
#include "VellTidemarkBuilder/windows/frmPublishing.h"
#include "VellTidemarkBuilder/windows/frmScheduleFormat.h"
#include "VellTidemarkBuilder/windows/frmStatus.h"

using namespace vell::windows;
namespace test = vell::test;

namespace {

// Builds the widget's rectangle in screen coordinates, its top-left mapped to global plus its
// size, so it can be compared with the screen's available geometry, which is also global.
QRect GlobalRect(const QWidget& widget) { return {widget.mapToGlobal(QPoint(0, 0)), widget.size()}; }

}  // namespace

// Qt Test runs the private slots in declaration order, so everyDialogFits finds main_ already
// built by the first test function, and cleanupTestCase runs once after both.
class ScreenFitTest : public test::WindowTestCase {
    Q_OBJECT

    test::CalendarLog log_;
    // Shared by both test functions and kept alive between them so each dialog in everyDialogFits
    // can have the main window as its parent.
    std::unique_ptr<frmMain> main_;

    // Shows the window and waits until it is exposed so its frame has been placed, then requires
    // the whole frame geometry, decorations included, to lie inside the available area of the
    // screen it is on; on failure the message gives name, position, size and the available size.
    void ExpectFits(QWidget& window) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect available = window.screen()->availableGeometry();
        QVERIFY2(available.contains(window.frameGeometry()),
                 qPrintable(QStringLiteral("%1 at %2,%3 %4 x %5 on %6 x %7")
                                .arg(window.objectName())
                                .arg(window.frameGeometry().x())
                                .arg(window.frameGeometry().y())
                                .arg(window.frameGeometry().width())
                                .arg(window.frameGeometry().height())
                                .arg(available.width())
                                .arg(available.height())));
    }

private slots:
    void theMainWindowComesBackInsideWithItsStatusBar() {
        // At 96 dpi one pixel is 15 twips, so this is x 200, y 150. At QT_SCALE_FACTOR 2 a 1280 x
        // 1024 screen is only 640 x 512 logical pixels, so the stored size cannot fit unless the
        // window is shrunk or moved.
        SaveMainGeometry(*OpenUserSettings(), {3000, 2250, 15000, 12000});  // 1000 x 800 pixels at 96 dpi
        // The services are the fake builder services, a factory for a recording preview view, and
        // a callback that hands back the start date it is given.
        main_ = std::make_unique<frmMain>(
            MainServices{test::FakeBuilderServices(log_),
                         [](QWidget* parent) -> PreviewBrowser* { return new test::RecordingBrowser(parent); },
                         [](QWidget*, vell::DATE start) { return start; }});
        main_->Form_Load();
        ExpectFits(*main_);
        // The status bar's own geometry is relative to the main window, so it is mapped to global
        // coordinates before the comparison.
        QVERIFY(main_->screen()->availableGeometry().contains(GlobalRect(*main_->sbStatusBar)));
    }

    // The QVERIFY stops this test function if the previous one did not leave a main window behind.
    void everyDialogFits() {
        QVERIFY(main_);
        vell::RunSettings settings = vell::RunSettings::Defaults();
        // Enough findings to want a large window.
        settings.msSpreadsheetFile = (temp_.path() + "/many.csv").toStdString();
        QFile schedule(QString::fromStdString(settings.msSpreadsheetFile));
        QVERIFY(schedule.open(QIODevice::WriteOnly));
        // One line per day of February 1999, 28 lines in all, each written as Latin-1 bytes.
        for (int day = 1; day <= 28; ++day) schedule.write(QStringLiteral("2/%1/1999,10:00,,\n").arg(day).toLatin1());
        schedule.close();
        // The dialogs are locals, so they are destroyed at the end of this function, before
        // cleanupTestCase destroys their parent.
        frmCheckSchedule check(main_.get(), settings);
        ExpectFits(check);
        // A fresh set of fake services is made here only for its createCalendar factory, which
        // counts into the same log_.
        frmPublishing publishing(main_.get(), settings, test::FakeBuilderServices(log_).createCalendar);
        ExpectFits(publishing);
        frmOptions options(main_.get());
        ExpectFits(options);
        frmScheduleFormat format(main_.get(), settings);
        ExpectFits(format);
        frmDateDlg date(main_.get());
        ExpectFits(date);
        frmDir directory(main_.get());
        ExpectFits(directory);
        frmStatus status(main_.get());
        ExpectFits(status);
        frmAbout about(main_.get());
        ExpectFits(about);
    }

    // Destroys the main window once all test functions have run.
    void cleanupTestCase() { main_.reset(); }
};

QTEST_MAIN(ScreenFitTest)
#include "ScreenFitTest.moc"
