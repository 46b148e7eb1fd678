// The splash and About windows.
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "TestSupport.h"
#include "VellTidemarkBuilder/windows/Messages.h"
#include "VellTidemarkBuilder/windows/Twips.h"
#include "VellTidemarkBuilder/windows/frmAbout.h"
#include "VellTidemarkBuilder/windows/frmSplash.h"
#include "platform/Registry.h"

using namespace vell::windows;
namespace test = vell::test;

// The sandbox is a member, so it is built before the first slot runs and lives until the last one
// ends; every slot's settings and registry writes, as in systemInfo, happen while it exists.
// QTEST_MAIN runs each private slot as a test, and each slot named with _data feeds the rows of
// the slot of the same name without it.
class AboutSplashTest : public QObject {
    Q_OBJECT

    test::SettingsSandbox sandbox_;

private slots:
    // The splash is never shown here: its texts, frameless flag, fonts and picture are all checked
    // as they stand right after construction.
    void splashShowsTitleAndVersion() {
        frmSplash splash;
        QCOMPARE(splash.lbTitle->text(), QStringLiteral("Tidemark - HTML Calendar Builder"));
        QCOMPARE(splash.lblVersion->text(), QStringLiteral("Tidemark - Version 1.0.2"));
        QVERIFY(splash.lblCompany->text().startsWith("For Information, EMAIL:"));
        QVERIFY(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
        const QFont product = splash.lblCompanyProduct->font();
        QCOMPARE(product.pointSizeF(), 18.0);
        QVERIFY(product.bold() && product.italic());
        QCOMPARE(splash.lbTitle->font().pointSizeF(), 13.8);
        QCOMPARE(splash.lblWarning->font().pointSizeF(), 7.8);
        QVERIFY(splash.lblVersion->alignment().testFlag(Qt::AlignRight));
        QVERIFY(!splash.Picture1->pixmap().isNull());
    }

    void aboutShowsTitleAndVersion() {
        frmAbout about(nullptr);
        QCOMPARE(about.windowTitle(), QStringLiteral("About"));
        QCOMPARE(about.lblTitle->text(), QStringLiteral("Tidemark - HTML Calendar Builder"));
        QCOMPARE(about.lblVersion->text(), QStringLiteral("Tidemark - Version 1.0.2"));
        QCOMPARE(about.Label1->text(), QStringLiteral("Email:"));
        QCOMPARE(about.Label3->text(), QStringLiteral("Web Site:"));
        QCOMPARE(about.cmdOK->text(), QStringLiteral("OK"));
        QCOMPARE(about.cmdSysInfo->text(), QStringLiteral("&System Info..."));
        QVERIFY(about.Text1->isReadOnly() && about.Text2->isReadOnly());
        // The two lines are looked up by object names that keep the index in parentheses, so
        // renaming them to plain names would make both lookups return null.
        QVERIFY(about.findChild<QWidget*>("Line1(0)") && about.findChild<QWidget*>("Line1(1)"));
    }

    void controlsStayInsideTheirWindow() {
        frmSplash splash;
        // ControlsOutsideTheirParent runs a second time only to build the failure message that
        // names the controls; an empty list passes.
        QVERIFY2(test::ControlsOutsideTheirParent(splash).isEmpty(),
                 qPrintable(test::ControlsOutsideTheirParent(splash).join(", ")));
        frmAbout about(nullptr);
        QVERIFY2(test::ControlsOutsideTheirParent(about).isEmpty(),
                 qPrintable(test::ControlsOutsideTheirParent(about).join(", ")));
    }

    void disclaimersWrapInsideTheirPlace() {
        frmSplash splash;
        // The label's width is compared in pixels at the splash's own logical DPI, so the same
        // twip width is expected whatever the screen's scale.
        const double dpi = splash.logicalDpiX();
        QVERIFY(splash.lblWarning->wordWrap());
        QCOMPARE(splash.lblWarning->width(), TwipsToPixels(6552, dpi));
        frmAbout about(nullptr);
        QVERIFY(about.lblDisclaimer->wordWrap());
        QCOMPARE(about.lblDisclaimer->geometry(), TwipsRect(240, 2400, 3876, 828, dpi));
        // The right edge of the disclaimer must lie left of the OK button, so wrapped text never
        // runs beneath it.
        QVERIFY(about.lblDisclaimer->geometry().right() < about.cmdOK->geometry().left());  // not under OK
    }

    void messageDuringStartUpIsNotHiddenBehindTheSplash() {
        frmSplash splash;
        splash.show();
        QString caption, text;
        int buttons = 0;
        bool splashVisible = true;
        // The callback runs while ShowQtMessageBox below is still blocked on the open box. It
        // copies what it sees into the captured locals and clicks Ok, which ends the box and lets
        // the call return, so the checks after the call read only those copies.
        test::WhenModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            caption = box->windowTitle();
            text = box->text();
            buttons = box->buttons().size();
            QCOMPARE(box->icon(), QMessageBox::NoIcon);
            // Read while the box is still open, which is the moment the splash must not cover it;
            // false means the splash was hidden for the message.
            splashVisible = splash.isVisible();
            box->button(QMessageBox::Ok)->click();
        });
        ShowQtMessageBox("Error 429: ActiveX component can't create object", "Tidemark - HTML Calendar Builder");
        QCOMPARE(caption, QStringLiteral("Tidemark - HTML Calendar Builder"));
        QCOMPARE(text, QStringLiteral("Error 429: ActiveX component can't create object"));
        QCOMPARE(buttons, 1);
        QVERIFY(!splashVisible);
    }

    void keysClose_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("Enter") << int(Qt::Key_Return);
    }
    void keysClose() {
        QFETCH(int, key);
        frmAbout about(nullptr);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        // The key travels as an int column and is cast back to Qt::Key here; either key must hide
        // the window.
        QTest::keyClick(&about, Qt::Key(key));
        QVERIFY(!about.isVisible());
    }

    void creditPress_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("credit");
        // Only Shift alone with the right button counts; adding Ctrl or Alt, pressing the left
        // button, or pressing with no modifier does not.
        QTest::newRow("Shift right") << int(Qt::RightButton) << int(Qt::ShiftModifier) << true;
        QTest::newRow("Shift left") << int(Qt::LeftButton) << int(Qt::ShiftModifier) << false;
        QTest::newRow("Shift Ctrl right")
            << int(Qt::RightButton) << int(Qt::ShiftModifier | Qt::ControlModifier) << false;
        QTest::newRow("Shift Alt right") << int(Qt::RightButton) << int(Qt::ShiftModifier | Qt::AltModifier) << false;
        QTest::newRow("right alone") << int(Qt::RightButton) << int(Qt::NoModifier) << false;
    }
    void creditPress() {
        QFETCH(int, button);
        QFETCH(int, modifiers);
        QFETCH(bool, credit);
        frmAbout about(nullptr);
        about.show();
        const QString disclaimer = about.lblDisclaimer->text();
        QTest::mousePress(about.lblDisclaimer, Qt::MouseButton(button), Qt::KeyboardModifiers(modifiers));
        // A changed label text is the visible result of a credit press; IsCreditPress is checked
        // against the same row, so the rule and the window must agree.
        QCOMPARE(about.lblDisclaimer->text() != disclaimer, credit);
        QCOMPARE(IsCreditPress(Qt::MouseButton(button), Qt::KeyboardModifiers(modifiers)), credit);
    }

    void systemInfo_data() {
        QTest::addColumn<QString>("registered");
        QTest::addColumn<bool>("starts");
        QTest::addColumn<QStringList>("started");
        QTest::addColumn<bool>("unavailable");
        // With nothing registered and an empty search folder nothing is found, no program is
        // started and the message shows; a registered path is started, and a start that returns
        // false shows the message too.
        QTest::newRow("nothing found") << "" << true << QStringList{} << true;
        QTest::newRow("registered program") << "/opt/msinfo" << true << QStringList{"/opt/msinfo"} << false;
        QTest::newRow("program fails to start") << "/opt/msinfo" << false << QStringList{"/opt/msinfo"} << true;
    }
    void systemInfo() {
        QFETCH(QString, registered);
        QFETCH(bool, starts);
        QFETCH(QStringList, started);
        QFETCH(bool, unavailable);
        if (!registered.isEmpty())
            vell::platform::SetRegistryValue("SOFTWARE/Microsoft/Shared Tools/MSINFO", "PATH",
                                             registered.toStdString());
        test::RecordingMessageBox recorder;
        QTemporaryDir emptyPath;
        frmAbout about(nullptr);
        // The only folder searched is a fresh empty one, so a search through it finds nothing.
        about.searchPath = {emptyPath.path()};
        QStringList calls;
        // No process is started: the hook records each program it is asked for and returns the
        // row's starts value.
        about.startProgram = [&](const QString& program) {
            calls << program;
            return starts;
        };
        about.show();
        about.cmdSysInfo->click();
        // The key is removed before any QCOMPARE, since a failing QCOMPARE returns from the slot
        // at once and would leave the registered path behind for the next row.
        vell::platform::DeleteRegistryKey("SOFTWARE");
        QCOMPARE(calls, started);
        QCOMPARE(recorder.shown.size(), std::size_t(unavailable ? 1 : 0));
        if (unavailable)
            QCOMPARE(QString::fromStdString(recorder.shown[0].text),
                     QStringLiteral("System Information Is Unavailable At This Time"));
        QVERIFY(about.isVisible());  // the window stays open
    }
};

QTEST_MAIN(AboutSplashTest)
#include "AboutSplashTest.moc"
