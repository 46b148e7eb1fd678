// The main window: load, commands, toolbar keys, unload with the stored geometry, and failures.
#include <filesystem>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>
#include <QtTest>

#include "TestSupport.h"
#include "VellTidemarkBuilder/builder/DefaultIncludes.h"
#include "VellTidemarkBuilder/windows/MainModule.h"
#include "VellTidemarkBuilder/windows/PublishingChoices.h"
#include "VellTidemarkBuilder/windows/Twips.h"
#include "VellTidemarkBuilder/windows/WindowGeometry.h"
#include "VellTidemarkBuilder/windows/frmOptions.h"
#include "VellTidemarkBuilder/windows/ScheduleFormatChoices.h"
#include "VellTidemarkBuilder/windows/frmPublishing.h"
#include "VellTidemarkBuilder/windows/frmScheduleFormat.h"
#include "VellWebObjects/dates/DateOperations.h"

using namespace vell::windows;
namespace test = vell::test;
using vell::DATE;

namespace {

// One main window over fake calendars, a recording view and a scripted date dialog.
struct Harness {
    // The fake builder's counters and switches: calendars created, pages written, and the failures
    // to inject through failCreation and failGetHTML. Tests read and set these fields directly.
    test::CalendarLog log;
    // Each start date the window offered to the date dialog, in call order. Its size is the number
    // of dialog runs, and it stays empty when a command never asks for a date.
    std::vector<DATE> dateDialogStarts;
    // What the scripted dialog returns. Tests overwrite it before triggering the date command to
    // choose the date the window receives.
    DATE dateDialogAnswer{36234};
    // Null until the window calls the view factory. Navigations dereferences it, so Navigations is
    // only usable after the window has asked for its view.
    test::RecordingBrowser* browser = nullptr;
    // Declared last so it is destroyed first, while log, dateDialogStarts, dateDialogAnswer and
    // browser are still alive. The service lambdas reach all of these through the captured this.
    std::unique_ptr<frmMain> main;

    Harness() {
        MainServices services{test::FakeBuilderServices(log),
                              [this](QWidget* parent) {
                                  // Keeps the concrete recording type so tests can read its
                                  // navigations. The window itself gets only the PreviewBrowser
                                  // base.
                                  browser = new test::RecordingBrowser(parent);
                                  return static_cast<PreviewBrowser*>(browser);
                              },
                              [this](QWidget*, DATE start) {
                                  // Records the date the dialog was opened on before answering, so
                                  // tests can check both how often and with what start it ran.
                                  dateDialogStarts.push_back(start);
                                  return dateDialogAnswer;
                              }};
        main = std::make_unique<frmMain>(std::move(services));
    }
    // Every path the view was told to show, in order. Each refresh of the preview adds one entry,
    // including a refresh of an unchanged file.
    QStringList& Navigations() { return browser->navigations; }
};

// Horizontal logical DPI, the figure the twips conversions below are given, so expected pixel
// positions match the platform the test runs on.
double Dpi(const QWidget& widget) { return widget.logicalDpiX(); }

}  // namespace

// Each slot builds its own Harness, so no window carries over between tests. Only the stored user
// settings do, which is why one test writes defaults back before it ends.
class MainWindowTest : public test::WindowTestCase {
    Q_OBJECT

private slots:
    // Load fills the settings and shows the preview, yet the window stays hidden; showing it is
    // left to the caller.
    void loadSetsDefaultsAndShowsThePreview() {
        Harness h;
        // Taken before the load to bound the selected moment. It must fall at or after this value
        // and less than 0.001 serial units later.
        const DATE before = vell::CurrentDateTime();
        h.main->Form_Load();
        QVERIFY(!h.main->isVisible());
        QCOMPARE(h.main->settings.msSpreadsheetFile, std::string());
        QCOMPARE(h.main->settings.msPrefix, std::string());
        QCOMPARE(h.main->settings.msOutputDir, std::string());
        QCOMPARE(h.main->settings.msPreInclude, std::string(vell::kDefaultPreInclude));
        QCOMPARE(h.main->settings.msPostInclude, std::string(vell::kDefaultPostInclude));
        QCOMPARE(h.main->settings.mnGenerateOption, int16_t{2});
        QCOMPARE(h.main->settings.mbGenerateAllDays, false);
        QVERIFY(h.main->settings.mdtSelected >= before &&
                h.main->settings.mdtSelected.Serial() - before.Serial() < 0.001);
        QCOMPARE(h.main->settings.mdtStartDate, h.main->settings.mdtSelected);  // the load moment, time of day included
        QCOMPARE(h.main->settings.mdtEndDate, h.main->settings.mdtSelected);
        // One calendar built, for the load's preview.
        QCOMPARE(h.log.created, 1);
        QVERIFY(QFile::exists(gsPreviewFile));
        QCOMPARE(h.Navigations(), QStringList{gsPreviewFile});
        QCOMPARE(h.main->windowTitle(), QStringLiteral("Tidemark"));
    }

    // A watched schedule file refreshes the preview on in-place writes and on replacement by
    // rename. A burst of writes collapses into a single refresh, and a write to another file in
    // the folder causes none.
    void previewFollowsSavesOfTheScheduleFile() {
        Harness h;
        h.main->Form_Load();
        const QString schedule = temp_.path() + "/schedule.csv";
        auto save = [](const QString& path, const QByteArray& text) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(text);
        };
        save(schedule, "3/1/1999,09:00,10:00,First\n");
        h.main->settings.msSpreadsheetFile = schedule.toStdString();
        // Two navigations: the load's and this refresh's. From here on, writes to
        // msSpreadsheetFile drive the count.
        h.main->tbToolBar_ButtonClick("DATE");  // a refresh: the preview now follows the file
        QCOMPARE(h.Navigations().size(), 2);

        save(schedule, "3/1/1999,09:00,10:00,Saved in place\n");
        // QTRY_COMPARE keeps the event loop running while it polls, which the file-change
        // notification needs in order to be delivered.
        QTRY_COMPARE(h.Navigations().size(), 3);

        // Written under another name and then renamed over the schedule, so the watched path now
        // names a new file. The fourth navigation shows the window still follows it.
        save(schedule + ".saving", "3/1/1999,09:00,10:00,Saved by rename, a longer line\n");
        std::filesystem::rename((schedule + ".saving").toStdString(), schedule.toStdString());
        QTRY_COMPARE(h.Navigations().size(), 4);

        // Five quick writes plus one write to a neighbouring file must add exactly one navigation,
        // not six.
        for (int i = 0; i < 5; ++i) save(schedule, "3/1/1999,09:00,10:00,Burst " + QByteArray::number(i) + "xx\n");
        save(temp_.path() + "/other.txt", "not the schedule");
        QTRY_COMPARE(h.Navigations().size(), 5);
        // A late second refresh from the burst would show up within this wait, so the count must
        // still be five afterwards.
        QTest::qWait(1000);  // time for another refresh, if any
        QCOMPARE(h.Navigations().size(), 5);
        QFile::remove(schedule);
    }

    void publishingChoicesAreStoredAndRestoredAtLoad() {
        {
            Harness h;
            h.main->Form_Load();
            QCOMPARE(h.main->settings.mbWriteFeed, false);
            QCOMPARE(h.main->settings.msTimeZone, std::string());
        }
        test::CalendarLog log;
        frmPublishing dialog(nullptr, vell::RunSettings::Defaults(), test::FakeBuilderServices(log).createCalendar);
        dialog.chkWriteFeed->setChecked(true);
        dialog.txtTimeZone->setText("Atlantis/Capital");
        // The unknown zone makes accept leave the result Rejected and mbWriteFeed unchanged. A
        // failed accept copies nothing into the dialog's settings.
        dialog.accept();  // an unknown zone: the dialog stays, and says why
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(dialog.ProblemLabel(vell::PublishingField::TimeZone)->text().contains("Atlantis/Capital"));
        QCOMPARE(dialog.settings.mbWriteFeed, false);
        // The surrounding spaces are trimmed on accept, so the stored and restored zone is the
        // bare name.
        dialog.txtTimeZone->setText(" Europe/Berlin ");
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        SavePublishingChoices(*OpenUserSettings(), dialog.settings);
        QCOMPARE(OpenUserSettings()->value("Options/WriteFeed").toBool(), true);

        // A new window reads the stored choices at Form_Load, not at construction.
        Harness h;
        h.main->Form_Load();
        QCOMPARE(h.main->settings.mbWriteFeed, true);
        QCOMPARE(h.main->settings.msTimeZone, std::string("Europe/Berlin"));
    }

    void worksheetChoiceIsStoredAndRestoredAtLoad() {
        {
            Harness h;
            h.main->Form_Load();
            QCOMPARE(h.main->settings.scheduleFormat.sheet, std::string());
        }
        frmScheduleFormat dialog(nullptr, vell::RunSettings::Defaults());
        QCOMPARE(dialog.txtSheetName->text(), QString());
        dialog.txtSheetName->setText("Spring term");
        dialog.accept();
        QCOMPARE(dialog.settings.scheduleFormat.sheet, std::string("Spring term"));
        SaveScheduleFormatChoices(*OpenUserSettings(), dialog.settings);
        QCOMPARE(OpenUserSettings()->value("Options/SheetName").toString(), QStringLiteral("Spring term"));

        Harness h;
        h.main->Form_Load();
        QCOMPARE(h.main->settings.scheduleFormat.sheet, std::string("Spring term"));
        // Stored settings persist across test functions, so the sheet name is put back to the
        // default.
        SaveScheduleFormatChoices(*OpenUserSettings(), vell::RunSettings::Defaults());  // as the next test expects
    }

    void menusAndToolbar() {
        Harness h;
        const auto menus = h.main->menuBar()->actions();
        QCOMPARE(menus.size(), 3);
        QCOMPARE(menus[0]->text(), QStringLiteral("&File"));
        QCOMPARE(menus[1]->text(), QStringLiteral("&Options"));
        QCOMPARE(menus[2]->text(), QStringLiteral("&Help"));
        QCOMPARE(h.main->mnuOptionsPublishing->text(), QStringLiteral("&Publishing..."));
        QStringList file;
        for (QAction* entry : h.main->mnuFile->actions())
            file << (entry->isSeparator() ? QStringLiteral("-") : entry->objectName() + "=" + entry->text());
        QCOMPARE(file, (QStringList{"mnuFileProperties=Propert&ies...", "mnuDate=Select &Date...", "-",
                                    "mnuGenHTML=&Generate HTML Files...", "-", "mnuFileExit=E&xit"}));
        QCOMPARE(h.main->mnuHelpAbout->text(), QStringLiteral("&About..."));
        QStringList buttons;
        for (QAction* button : h.main->tbToolBar->actions()) {
            // The data is the key that tbToolBar_ButtonClick receives; the tooltip is the text the
            // user sees.
            buttons << button->data().toString() + "=" + button->toolTip();
            QVERIFY(!button->icon().isNull());
        }
        QCOMPARE(buttons, (QStringList{"PROP=Edit Properties", "DATE=Select Date for Preview", "GEN=Generate HTML"}));
        // One image per toolbar key. The expected list is alphabetical, not in toolbar order.
        QCOMPARE(h.main->imgMenu.keys(), (QList<QString>{"DATE", "GEN", "PROP"}));
        QVERIFY(h.main->findChild<QWidget*>("sbStatus"));
        QVERIFY(h.main->findChild<QWidget*>("sbDate") && h.main->findChild<QWidget*>("sbTime"));
    }

    // Keys match case-sensitively and exactly. Only "DATE" opens the date dialog and rebuilds;
    // lower case, unknown and empty keys do nothing.
    void toolbarKeys_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("dateDialogs");
        QTest::addColumn<int>("previews");
        QTest::newRow("DATE") << "DATE" << 1 << 1;
        QTest::newRow("lower case") << "date" << 0 << 0;
        QTest::newRow("unknown") << "HELP" << 0 << 0;
        QTest::newRow("empty") << "" << 0 << 0;
    }
    void toolbarKeys() {
        QFETCH(QString, key);
        QFETCH(int, dateDialogs);
        QFETCH(int, previews);
        Harness h;
        h.main->Form_Load();
        // Counted after the load, so only calendars built by the click are compared.
        const int created = h.log.created;
        h.main->tbToolBar_ButtonClick(key);
        QCOMPARE(int(h.dateDialogStarts.size()), dateDialogs);
        QCOMPARE(h.log.created - created, previews);
    }

    void toolbarButtonsRunTheirCommands() {
        Harness h;
        test::RecordingMessageBox recorder;
        h.main->Form_Load();
        // Triggered by index; the toolbar order is PROP, DATE, GEN, as menusAndToolbar checks.
        h.main->tbToolBar->actions()[1]->trigger();  // DATE
        QCOMPARE(h.dateDialogStarts.size(), std::size_t{1});
        bool propertiesOpened = false;
        // Armed before the trigger that opens the properties dialog. The callback records the
        // dialog's type and cancels it.
        test::WhenModal([&](QWidget* modal) {
            propertiesOpened = qobject_cast<frmOptions*>(modal) != nullptr;
            modal->findChild<QPushButton*>("btnCancel")->click();
        });
        h.main->tbToolBar->actions()[0]->trigger();  // PROP
        QVERIFY(propertiesOpened);
        // After a plain load msOutputDir is empty, so generate stops at this message.
        h.main->tbToolBar->actions()[2]->trigger();  // GEN, without an output directory
        QCOMPARE(recorder.shown.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(recorder.shown[0].text),
                 QStringLiteral("Please go to PROPERTIES menu and select an output "
                                "directory prior to generating HTML."));
    }

    // Answering with the date already selected still rebuilds and navigates, so selecting a date
    // is never a no-op.
    void selectDateAlwaysRefreshes() {
        Harness h;
        h.main->Form_Load();
        h.dateDialogAnswer = h.main->settings.mdtSelected;  // the same date again
        const DATE loaded = h.main->settings.mdtSelected;
        h.main->mnuDate->trigger();
        // The dialog opens on the currently selected moment.
        QCOMPARE(h.dateDialogStarts, std::vector<DATE>{loaded});
        QCOMPARE(h.log.created, 2);
        QCOMPARE(h.Navigations().size(), 2);
        h.dateDialogAnswer = DATE(36234);
        h.main->mnuDate->trigger();
        QCOMPARE(h.main->settings.mdtSelected, DATE(36234));
    }

    void propertiesCancelChangesNothing() {
        Harness h;
        h.main->Form_Load();
        const DATE start = h.main->settings.mdtStartDate;
        test::WhenModal([](QWidget* modal) {
            auto* dialog = qobject_cast<frmOptions*>(modal);
            // Swaps the options dialog's own date picker for a fixed answer, so btnStartDate
            // changes the start date without a second modal window.
            dialog->runDateDialog = [](QWidget*, DATE) { return DATE(40000); };
            dialog->btnStartDate->click();
            dialog->txtPrefix->setText("changed");
            dialog->btnCancel->click();
        });
        h.main->mnuFileProperties->trigger();
        QCOMPARE(h.main->settings.mdtStartDate, start);
        QCOMPARE(h.main->settings.msPrefix, std::string());
        // A single calendar, the load's: cancel triggers no rebuild.
        QCOMPARE(h.log.created, 1);  // no rebuild
    }

    void propertiesOkCopiesBackAndRefreshes() {
        Harness h;
        h.main->Form_Load();
        test::WhenModal([](QWidget* modal) {
            auto* dialog = qobject_cast<frmOptions*>(modal);
            // Ten characters, a date with no time of day, although the settings hold the load
            // moment including its time.
            QCOMPARE(dialog->lbDateOut->text().size(), 10);  // the dates show as dates only
            dialog->btnOk->click();
        });
        h.main->mnuFileProperties->trigger();
        QCOMPARE(h.log.created, 2);  // confirmed: rebuilt even without changes
        QCOMPARE(h.main->settings.msPreInclude, std::string(vell::kDefaultPreInclude));

        test::WhenModal([](QWidget* modal) {
            auto* dialog = qobject_cast<frmOptions*>(modal);
            dialog->txtPrefix->setText("  cal ");
            // The radio buttons are zero-based and the option values one-based: index 2 stores
            // option 3.
            dialog->rbGenerateOption[2]->click();
            // The check box is the inverse of mbGenerateAllDays: unchecked stores true.
            dialog->chbWithItems->setChecked(false);
            dialog->btnOk->click();
        });
        h.main->mnuFileProperties->trigger();
        // The prefix is trimmed when it is copied back.
        QCOMPARE(h.main->settings.msPrefix, std::string("cal"));
        QCOMPARE(h.main->settings.mnGenerateOption, int16_t{3});
        QCOMPARE(h.main->settings.mbGenerateAllDays, true);
        QCOMPARE(h.log.created, 3);
    }

    void generateWritesPagesAndReloadsWithoutRebuild() {
        Harness h;
        test::RecordingMessageBox recorder;
        h.main->Form_Load();
        QTemporaryDir out;
        // Option 1 with prefix "cal" writes one page named from the prefix and the selected date's
        // digits, plus default.htm.
        h.main->settings.msOutputDir = out.path().toStdString();
        h.main->settings.mnGenerateOption = 1;
        h.main->settings.msPrefix = "cal";
        h.main->settings.mdtSelected = DATE(36234);
        // The preview is deleted first. Its absence afterwards proves generation did not rebuild
        // it, while the second navigation shows it was reloaded.
        QFile::remove(gsPreviewFile);
        h.main->mnuGenHTML->trigger();
        QVERIFY(QFile::exists(out.path() + "/cal19990315.htm"));
        QVERIFY(QFile::exists(out.path() + "/default.htm"));
        QCOMPARE(recorder.shown.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(recorder.shown[0].text),
                 "HTML successfully generated in directory: " + out.path());
        QCOMPARE(QString::fromStdString(recorder.shown[0].caption), QStringLiteral("Tidemark - HTML Calendar Builder"));
        QVERIFY(!QFile::exists(gsPreviewFile));                                  // not rebuilt ...
        QCOMPARE(h.Navigations(), (QStringList{gsPreviewFile, gsPreviewFile}));  // ... but shown again
        QVERIFY(!h.main->findChild<QWidget*>("frmStatus"));                      // the progress window is gone
    }

    void failedGenerationIsReportedAndClosesTheProgressWindow() {
        Harness h;
        test::RecordingMessageBox recorder;
        h.main->Form_Load();
        h.main->show();
        QTemporaryDir out;
        h.main->settings.msOutputDir = out.path().toStdString();
        // The injected error number and text reach the message box as "Error 70: Permission
        // denied".
        h.log.failGetHTML = std::make_pair(70, std::string("Permission denied"));
        h.main->mnuGenHTML->trigger();
        QCOMPARE(recorder.shown.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(recorder.shown[0].text), QStringLiteral("Error 70: Permission denied"));
        QVERIFY(!h.main->findChild<QWidget*>("frmStatus"));
        // After the failure the window is visible and enabled again, and the progress window is
        // gone.
        QVERIFY(h.main->isVisible() && h.main->isEnabled());
        h.log.failGetHTML.reset();
        h.main->mnuDate->trigger();  // still usable
        QCOMPARE(h.log.pages, 2);    // the load's preview and this one
    }

    void failedPreviewIsReportedWithoutNavigation() {
        Harness h;
        test::RecordingMessageBox recorder;
        // Calendar creation fails from the start, so the load reports one message and never
        // navigates.
        h.log.failCreation = std::make_pair(429, std::string("ActiveX component can't create object"));
        h.main->Form_Load();
        QCOMPARE(recorder.shown.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(recorder.shown[0].text),
                 QStringLiteral("Error 429: ActiveX component can't create object"));
        QVERIFY(h.Navigations().isEmpty());
    }

    // On first start the window takes default positions of 1000 twips and an outer size of 6500
    // twips. Closing stores the geometry, and the next load restores it.
    void geometryFirstStartAndRoundTrip() {
        // Sizes are outer sizes, frame included (the offscreen platform draws a frame of 2 pixels).
        QSize outer;
        {
            Harness h;
            h.main->Form_Load();
            h.main->show();
            const double dpi = Dpi(*h.main);
            QCOMPARE(h.main->pos(), QPoint(TwipsToPixels(1000, dpi), TwipsToPixels(1000, dpi)));
            QCOMPARE(h.main->frameGeometry().size(), QSize(TwipsToPixels(6500, dpi), TwipsToPixels(6500, dpi)));
            h.main->move(120, 90);
            h.main->resize(640, 480);
            // Recorded after the resize, because the stored width and height are frame sizes while
            // the inner size is stored separately.
            outer = h.main->frameGeometry().size();
            h.main->close();
        }
        auto settings = OpenUserSettings();
        Harness h;
        const double dpi = Dpi(*h.main);
        // Stored in twips as floats, in the order left, top, outer width, outer height, then the
        // inner size.
        QCOMPARE(LoadMainGeometry(*settings),
                 (MainGeometry{float(PixelsToTwips(120, dpi)), float(PixelsToTwips(90, dpi)),
                               float(PixelsToTwips(outer.width(), dpi)), float(PixelsToTwips(outer.height(), dpi)),
                               QSizeF(PixelsToTwips(640, dpi), PixelsToTwips(480, dpi))}));
        h.main->Form_Load();
        h.main->show();
        // At the same DPI, position, outer size and inner size all come back to the exact pixels
        // they had before closing.
        QCOMPARE(h.main->pos(), QPoint(120, 90));
        QCOMPARE(h.main->frameGeometry().size(), outer);
        QCOMPARE(h.main->size(), QSize(640, 480));
    }

    void minimisedCloseKeepsStoredGeometry() {
        // Only four values are given; the inner size keeps its default.
        SaveMainGeometry(*OpenUserSettings(), {1500, 1600, 9000, 7000});
        Harness h;
        h.main->Form_Load();
        h.main->show();
        // A close while minimised must leave the stored values untouched rather than writing the
        // minimised geometry.
        h.main->setWindowState(Qt::WindowMinimized);
        QVERIFY(h.main->isMinimized());
        h.main->close();
        QCOMPARE(LoadMainGeometry(*OpenUserSettings()), (MainGeometry{1500, 1600, 9000, 7000}));
    }

    // Unreadable values fall back one field at a time. Left and width take their defaults, while
    // the readable top of 3000 twips is kept.
    void nonNumericGeometryFallsBack() {
        auto settings = OpenUserSettings();
        settings->setValue("Settings/MainLeft", "left");
        settings->setValue("Settings/MainTop", "3000");
        settings->setValue("Settings/MainWidth", "wide");
        // Flushed so the window's own settings read sees these values.
        settings->sync();
        Harness h;
        h.main->Form_Load();
        const double dpi = Dpi(*h.main);
        QCOMPARE(h.main->pos(), QPoint(TwipsToPixels(1000, dpi), TwipsToPixels(3000, dpi)));
        QCOMPARE(h.main->width(), TwipsToPixels(6500, dpi));
    }

    // Exit closes every top-level window, including a hidden child dialog and an unrelated window.
    // With WA_DeleteOnClose set, closed windows are deleted, and the QPointers detect it.
    void unloadClosesLeftOverWindows() {
        Harness h;
        h.main->Form_Load();
        h.main->show();
        auto* hidden = new QDialog(h.main.get());
        hidden->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<QDialog> leftOver(hidden);
        auto* other = new QWidget;
        other->setAttribute(Qt::WA_DeleteOnClose);
        other->show();
        QPointer<QWidget> otherWindow(other);
        h.main->mnuFileExit->trigger();
        // Deletions requested on close run only when DeferredDelete events are processed. Sending
        // them here lets the QPointers become null before the checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(leftOver.isNull());
        QVERIFY(otherWindow.isNull());
        QVERIFY(!h.main->isVisible());
    }

    void viewFillsTheSpaceBetweenTheBars() {
        Harness h;
        h.main->Form_Load();
        h.main->show();
        h.main->resize(600, 400);
        QVERIFY(QTest::qWaitForWindowExposed(h.main.get()));
        const QRect view = h.browser->geometry();
        QCOMPARE(view.left(), 0);
        QCOMPARE(view.width(), h.main->width());
        // The view begins just below the menu bar and toolbar. Its bottom is compared plus one
        // because QRect::bottom is the last pixel row, inclusive.
        QCOMPARE(view.top(), h.main->menuBar()->height() + h.main->tbToolBar->height());
        QCOMPARE(view.bottom() + 1, h.main->height() - h.main->sbStatusBar->height());
        // At 1 by 1 the space left for the view would be negative; the layout skips such sizes.
        h.main->resize(1, 1);  // too small: sizes that would be negative are skipped quietly
        QVERIFY(h.browser->width() >= 0 && h.browser->height() >= 0);
    }
};

// QTEST_MAIN builds the application object and runs every private slot. The .moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
