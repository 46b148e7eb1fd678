// How the windows behave for a person: Tab through the HTML boxes, an unfit page prefix refused
// in the Properties dialog, the main window's outer size and a maximised window, message boxes
// wide enough for their caption.
#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include "TestSupport.h"
#include "VellTidemarkBuilder/windows/AppInfo.h"
#include "VellTidemarkBuilder/windows/MainModule.h"
#include "VellTidemarkBuilder/windows/Messages.h"
#include "VellTidemarkBuilder/windows/Twips.h"
#include "VellTidemarkBuilder/windows/WindowGeometry.h"
#include "VellTidemarkBuilder/windows/frmOptions.h"

using namespace vell::windows;
namespace test = vell::test;

namespace {

// Activation is needed so that focus, key clicks and hasFocus checks reach this window.
void ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// Builds the main window without calling Form_Load, so a test can store geometry before the window
// reads it.
std::unique_ptr<frmMain> MainWindow(test::CalendarLog& log) {
    return std::make_unique<frmMain>(
        MainServices{test::FakeBuilderServices(log),
                     [](QWidget* parent) -> PreviewBrowser* { return new test::RecordingBrowser(parent); },
                     [](QWidget*, vell::DATE start) { return start; }});
}

}  // namespace

class WindowUsabilityTest : public test::WindowTestCase {
    Q_OBJECT

private slots:
    // A QPlainTextEdit normally types a tab character, so this checks that Tab moves focus out of
    // both HTML boxes instead.
    void tabLeavesTheHtmlBoxesAndReachesOkAndCancel() {
        frmOptions dialog(nullptr);
        dialog.settings.msPreInclude = "<P>";
        ShowActive(dialog);
        for (QPlainTextEdit* box : {dialog.txtPreInclude, dialog.txtPostInclude}) {
            const QString before = box->toPlainText();
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Tab);
            QCOMPARE(box->toPlainText(), before);  // no tab character typed in
            QVERIFY(!box->hasFocus());
        }
        // From the first HTML box, Tab alone reaches both buttons.
        dialog.txtPreInclude->setFocus();
        bool reachedOk = false;
        bool reachedCancel = false;
        // At most 40 presses, so the loop ends even if focus cycles without reaching the buttons;
        // it stops early once both have been reached.
        for (int i = 0; i < 40 && !(reachedOk && reachedCancel); ++i) {
            // The key goes to whichever widget has focus now, because focus moves with each press.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reachedOk = reachedOk || dialog.btnOk->hasFocus();
            reachedCancel = reachedCancel || dialog.btnCancel->hasFocus();
        }
        QVERIFY(reachedOk);
        QVERIFY(reachedCancel);
    }

    void okRefusesAnUnfitPrefixAndKeepsTheDialogOpen() {
        test::RecordingMessageBox recorder;
        frmOptions dialog(nullptr);
        dialog.settings.msPrefix = "cal";
        ShowActive(dialog);
        // The spaces around " a#b " and " .. " show that the prefix is trimmed before it is
        // checked: " .. " gets the ".." message, not a message about spaces.
        const std::pair<QString, QString> cases[] = {
            {QStringLiteral("../x"), QStringLiteral("The file name prefix may not contain \"/\".")},
            {QStringLiteral(" a#b "), QStringLiteral("The file name prefix may not contain \"#\".")},
            {QStringLiteral("say\""), QStringLiteral("The file name prefix may not contain '\"'.")},
            {QStringLiteral(" .. "), QStringLiteral("The file name prefix may not be \"..\".")},
        };
        for (const auto& [prefix, message] : cases) {
            recorder.shown.clear();
            dialog.txtPrefix->setText(prefix);
            QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
            QCOMPARE(recorder.shown.size(), std::size_t{1});
            QCOMPARE(QString::fromStdString(recorder.shown[0].text), message);
            QCOMPARE(QString::fromStdString(recorder.shown[0].caption), ApplicationTitle());
            // After a refusal the dialog stays open, still counts as cancelled, keeps the old
            // prefix and puts focus back in the prefix box.
            QVERIFY(dialog.isVisible());
            QVERIFY(dialog.mbCancel);
            QCOMPARE(dialog.settings.msPrefix, std::string("cal"));
            QVERIFY(dialog.txtPrefix->hasFocus());
        }
        recorder.shown.clear();
        dialog.txtPrefix->setText(QStringLiteral(" my cal- "));
        QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
        QVERIFY(recorder.shown.empty());
        QVERIFY(!dialog.mbCancel);
        // The accepted prefix is stored trimmed: " my cal- " becomes "my cal-".
        QCOMPARE(dialog.settings.msPrefix, std::string("my cal-"));
    }

    void aWindowStoredLargerThanTheScreenComesBackInsideIt() {
        test::CalendarLog log;
        auto main = MainWindow(log);
        const QRect available = main->screen()->availableGeometry();
        // The window's own logical dpi converts pixels to twips, so the stored values turn back
        // into these pixel sizes when loaded.
        const double dpi = main->logicalDpiX();
        // As a window closed while maximised on a larger screen stores itself, frame beyond the edges.
        SaveMainGeometry(*OpenUserSettings(), {float(PixelsToTwips(-8, dpi)), float(PixelsToTwips(-8, dpi)),
                                               float(PixelsToTwips(available.width() * 2, dpi)),
                                               float(PixelsToTwips(available.height() + 16, dpi))});
        main->Form_Load();
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
        // The frame is stored 8 pixels beyond the left and top edges, twice as wide as the screen
        // and 16 pixels taller, yet it must come back exactly as the available area.
        QCOMPARE(main->frameGeometry(), available);
    }

    // Only a size larger than the screen is cut to the screen, and only then is the position
    // moved. 900,50 2000 x 400 becomes 0,50 1280 x 400, while 1000,900 600 x 400, which fits in
    // size, is left where it was.
    void fitOnScreenShrinksOnlyWhatIsTooLarge() {
        const QRect screen(0, 0, 1280, 1000);
        struct Case {
            QRect stored;
            QRect restored;
        };
        const Case cases[] = {
            {{100, 100, 600, 400}, {100, 100, 600, 400}},
            {{1000, 900, 600, 400}, {1000, 900, 600, 400}},  // partly off the screen, as the user left it
            {{-8, -8, 1296, 1016}, {0, 0, 1280, 1000}},      // maximised
            {{900, 50, 2000, 400}, {0, 50, 1280, 400}},
            {{50, 800, 600, 1200}, {50, 0, 600, 1000}},
        };
        for (const Case& c : cases) QCOMPARE(FitOnScreen(c.stored, screen), c.restored);
        // The screen here starts at x 1280, so a window that is too large takes that screen's
        // rectangle, not one at 0,0.
        QCOMPARE(FitOnScreen({10, 10, 5000, 5000}, QRect(1280, 0, 1024, 768)), QRect(1280, 0, 1024, 768));
    }

    void aShortMessageStillShowsTheWholeCaption() {
        const auto box = MakeQtMessageBox(QStringLiteral("Error 76: Path not found"), ApplicationTitle(), nullptr);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        // The width that fits the caption must be strictly greater than the caption's bare text
        // width in the application font.
        QVERIFY(CaptionFittingWidth(ApplicationTitle()) >
                QFontMetrics(QApplication::font()).horizontalAdvance(ApplicationTitle()));
        // The box is at least that wide even though its message is short.
        QVERIFY(box->width() >= CaptionFittingWidth(ApplicationTitle()));
        QCOMPARE(box->text(), QStringLiteral("Error 76: Path not found"));
        QCOMPARE(box->windowTitle(), ApplicationTitle());
    }
};

QTEST_MAIN(WindowUsabilityTest)
#include "WindowUsabilityTest.moc"
