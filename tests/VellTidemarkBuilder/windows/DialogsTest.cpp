// The Properties dialog, the date dialog, the directory chooser and the schedule format dialog.
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableView>
#include <QTreeView>
#include <QtTest>
#include <memory>

#include "TestSupport.h"
#include "VellTidemarkBuilder/windows/DateConvert.h"
#include "VellTidemarkBuilder/windows/frmDateDlg.h"
#include "VellTidemarkBuilder/windows/frmDir.h"
#include "VellTidemarkBuilder/windows/frmOptions.h"
#include "VellTidemarkBuilder/windows/frmScheduleFormat.h"
#include "tests/support/GoldenFile.h"

using namespace vell::windows;
namespace test = vell::test;
using vell::DATE;

// Both types are declared as metatypes so they can be columns in QTest data tables: DATE in
// dateButtons_data and the shared widget pointer in windowTexts_data.
Q_DECLARE_METATYPE(DATE)
Q_DECLARE_METATYPE(std::shared_ptr<QWidget>)

namespace {

// The three dates differ both in day and in time of day, so each label and each stored value can
// be told apart, and dateButtons can see whether a time is kept or dropped.
const DATE kSelected(36234.75);  // 03/15/1999 18:00
const DATE kStart(36220.25);     // 03/01/1999 06:00
const DATE kEnd(36250.5);        // 03/31/1999 12:00

// A Properties dialog filled the way the main window fills it, then loaded by being shown.
void Fill(frmOptions& dialog, int16_t option, bool allDays) {
    // Every setting has to be in place before show(), because showing is the step that loads the
    // settings into the controls.
    dialog.settings.msSpreadsheetFile = "/data/schedule.csv";
    dialog.settings.msPrefix = "cal";
    dialog.settings.msOutputDir = "/srv/www";
    // The includes are stored with CRLF line ends; propertiesLoad expects them in the boxes with
    // plain "\n", and okWithoutChangesGivesBackWhatCameIn expects CRLF back after OK.
    dialog.settings.msPreInclude = "<HTML>\r\n<BODY>\r\n";
    dialog.settings.msPostInclude = "</BODY>\r\n</HTML>";
    dialog.settings.mdtSelected = kSelected;
    dialog.settings.mdtStartDate = kStart;
    dialog.settings.mdtEndDate = kEnd;
    dialog.settings.mnGenerateOption = option;
    dialog.settings.mbGenerateAllDays = allDays;
    dialog.show();
}

// The two helpers are not negations of each other: a mix of enabled and disabled date controls
// fails both, so each row must get all four controls into one state.
bool DateRangeEnabled(const frmOptions& dialog) {
    return dialog.lbStartDate->isEnabled() && dialog.btnStartDate->isEnabled() && dialog.lbEndDate->isEnabled() &&
           dialog.btnEndDate->isEnabled();
}

bool DateRangeDisabled(const frmOptions& dialog) {
    return !dialog.lbStartDate->isEnabled() && !dialog.btnStartDate->isEnabled() && !dialog.lbEndDate->isEnabled() &&
           !dialog.btnEndDate->isEnabled();
}

}  // namespace

// As in AboutSplashTest, the sandbox member exists around every slot.
class DialogsTest : public QObject {
    Q_OBJECT

    test::SettingsSandbox sandbox_;

private slots:
    void propertiesLoad() {
        frmOptions dialog(nullptr);
        Fill(dialog, 3, true);
        // Loading leaves mbCancel true; only OK clears it.
        QVERIFY(dialog.mbCancel);
        QCOMPARE(dialog.txtSpreadsheetFile->text(), QStringLiteral("/data/schedule.csv"));
        QCOMPARE(dialog.txtPrefix->text(), QStringLiteral("cal"));
        QCOMPARE(dialog.txtOutputDir->text(), QStringLiteral("/srv/www"));
        QCOMPARE(dialog.txtPreInclude->toPlainText(), QStringLiteral("<HTML>\n<BODY>\n"));
        QCOMPARE(dialog.txtPostInclude->toPlainText(), QStringLiteral("</BODY>\n</HTML>"));
        QCOMPARE(dialog.lbDateOut->text(), QStringLiteral("03/15/1999"));
        QCOMPARE(dialog.lbStartDate->text(), QStringLiteral("03/01/1999"));
        QCOMPARE(dialog.lbEndDate->text(), QStringLiteral("03/31/1999"));
        QVERIFY(!dialog.chbWithItems->isChecked());  // all days: the box is clear
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Calendar Properties"));
    }

    // option is the stored mnGenerateOption, selected is the index of the checked radio button,
    // and stored is what OK writes back. Button i stands for option i + 1, and any value outside 1
    // to 3 is shown and saved as 2. For example, option 4 checks button 1 and comes back as 2.
    // Only option 1 disables the with-items box, and only option 3 enables the date range.
    void propertiesOptionAndEnabling_data() {
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("dateRange");
        QTest::addColumn<bool>("withItems");
        QTest::addColumn<int>("stored");
        QTest::newRow("0") << 0 << 1 << false << true << 2;
        QTest::newRow("1 single day") << 1 << 0 << false << false << 1;
        QTest::newRow("2 spreadsheet") << 2 << 1 << false << true << 2;
        QTest::newRow("3 user range") << 3 << 2 << true << true << 3;
        QTest::newRow("4") << 4 << 1 << false << true << 2;
    }
    void propertiesOptionAndEnabling() {
        QFETCH(int, option);
        QFETCH(int, selected);
        QFETCH(bool, dateRange);
        QFETCH(bool, withItems);
        QFETCH(int, stored);
        frmOptions dialog(nullptr);
        Fill(dialog, static_cast<int16_t>(option), false);
        // Exactly one of the three buttons must be checked, the one at index selected.
        for (int i = 0; i < 3; ++i) QCOMPARE(dialog.rbGenerateOption[i]->isChecked(), i == selected);
        QVERIFY(dateRange ? DateRangeEnabled(dialog) : DateRangeDisabled(dialog));
        QCOMPARE(dialog.chbWithItems->isEnabled(), withItems);
        // The mouse click goes through real press and release events, not just click(), and must
        // both store the option and hide the dialog.
        QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
        QVERIFY(!dialog.mbCancel);
        QCOMPARE(int(dialog.settings.mnGenerateOption), stored);
        QVERIFY(!dialog.isVisible());
    }

    // With option 2 and allDays false, the with-items box starts ticked and enabled.
    void enablingFollowsTheClickedOption() {
        frmOptions dialog(nullptr);
        Fill(dialog, 2, false);
        QVERIFY(dialog.chbWithItems->isChecked());
        dialog.rbGenerateOption[2]->click();
        QVERIFY(DateRangeEnabled(dialog));
        QVERIFY(dialog.chbWithItems->isEnabled());
        dialog.rbGenerateOption[0]->click();
        QVERIFY(DateRangeDisabled(dialog));
        QVERIFY(!dialog.chbWithItems->isEnabled());
        QVERIFY(dialog.chbWithItems->isChecked());  // disabling keeps the tick
        QCOMPARE(dialog.lbStartDate->text(), QStringLiteral("03/01/1999"));
        dialog.btnOk->click();
        // Button 0 is saved as option 1, which matches the index + 1 mapping in the table above.
        QCOMPARE(int(dialog.settings.mnGenerateOption), 1);
        QCOMPARE(dialog.settings.mbGenerateAllDays, false);  // the disabled box's tick still counts
    }

    // Trimming removes only spaces: a string of spaces becomes empty, and the trailing space goes
    // while a leading tab stays.
    void okStoresTrimmedTexts_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("spaces only") << "    "
                                     << "";
        QTest::newRow("spaces around") << "  /srv/www  "
                                       << "/srv/www";
        QTest::newRow("tab kept") << "\t/srv/www "
                                  << "\t/srv/www";
    }
    void okStoresTrimmedTexts() {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        frmOptions dialog(nullptr);
        Fill(dialog, 2, false);
        // The prefix is not among them: a '/' or a tab in it is refused (WindowUsabilityTest).
        for (QLineEdit* box : {dialog.txtSpreadsheetFile, dialog.txtOutputDir}) box->setText(typed);
        dialog.btnOk->click();
        QCOMPARE(QString::fromStdString(dialog.settings.msSpreadsheetFile), stored);
        QCOMPARE(QString::fromStdString(dialog.settings.msOutputDir), stored);
    }

    // Leading spaces are trimmed and each "\n" becomes CRLF, but the trailing line break survives
    // as CRLF, so this trimming takes spaces and not line breaks. A post-include of spaces alone
    // is stored empty.
    void okKeepsLineBreaksOfTheHtml() {
        frmOptions dialog(nullptr);
        Fill(dialog, 2, false);
        dialog.txtPreInclude->setPlainText("  <H1>Title</H1>\n<BR>\n");
        dialog.txtPostInclude->setPlainText("   ");
        dialog.btnOk->click();
        QCOMPARE(dialog.settings.msPreInclude, std::string("<H1>Title</H1>\r\n<BR>\r\n"));
        QCOMPARE(dialog.settings.msPostInclude, std::string());
    }

    // With nothing touched, the includes, dates and all-days flag must come back exactly as Fill
    // set them, CRLF and the times of day included.
    void okWithoutChangesGivesBackWhatCameIn() {
        frmOptions dialog(nullptr);
        Fill(dialog, 3, true);
        dialog.btnOk->click();
        QCOMPARE(dialog.settings.msPreInclude, std::string("<HTML>\r\n<BODY>\r\n"));
        QCOMPARE(dialog.settings.msPostInclude, std::string("</BODY>\r\n</HTML>"));
        QCOMPARE(dialog.settings.mdtSelected, kSelected);
        QCOMPARE(dialog.settings.mdtStartDate, kStart);
        QCOMPARE(dialog.settings.mbGenerateAllDays, true);
    }

    // The edited prefix must not reach the settings, and mbCancel stays true.
    void cancelLeavesCancelled() {
        frmOptions dialog(nullptr);
        Fill(dialog, 2, false);
        dialog.txtPrefix->setText("changed");
        QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
        QVERIFY(dialog.mbCancel);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.settings.msPrefix, std::string("cal"));
    }

    // Neither key may close the dialog or act as a button, so it stays shown and still cancelled.
    void enterAndEscapePressNoButton() {
        frmOptions dialog(nullptr);
        Fill(dialog, 2, false);
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::keyClick(&dialog, Qt::Key_Return);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.mbCancel);
    }

    // The fake date dialog always returns the chosen value. The preview date keeps it whole, while
    // the start and end dates keep only its day, DATE(36300).
    void dateButtons_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("label");
        QTest::addColumn<DATE>("start");
        QTest::addColumn<DATE>("kept");
        const DATE chosen(36300.4);  // 05/20/1999 09:36
        QTest::newRow("preview date keeps the time") << "btnDate"
                                                     << "lbDateOut" << kSelected << chosen;
        QTest::newRow("start date drops it") << "btnStartDate"
                                             << "lbStartDate" << kStart << DATE(36300);
        QTest::newRow("end date drops it") << "btnEndDate"
                                           << "lbEndDate" << kEnd << DATE(36300);
    }
    void dateButtons() {
        QFETCH(QString, button);
        QFETCH(QString, label);
        QFETCH(DATE, start);
        QFETCH(DATE, kept);
        frmOptions dialog(nullptr);
        std::vector<std::pair<QWidget*, DATE>> calls;
        // The hook stands in for the modal date dialog. It records the owner and the date it was
        // given, so the test can check that the dialog passes itself as owner and its current
        // setting as the starting date.
        dialog.runDateDialog = [&calls](QWidget* owner, DATE given) {
            calls.emplace_back(owner, given);
            return DATE(36300.4);
        };
        // Option 3 enables the start and end buttons; click() on a disabled button does nothing,
        // and the row would then fail on the call count.
        Fill(dialog, 3, false);
        // The button and the label are found by the object names given in the row.
        dialog.findChild<QPushButton*>(button)->click();
        QCOMPARE(calls.size(), std::size_t{1});
        QCOMPARE(calls[0].first, static_cast<QWidget*>(&dialog));
        QCOMPARE(calls[0].second, start);
        QCOMPARE(dialog.findChild<QLabel*>(label)->text(), QStringLiteral("05/20/1999"));
        // Picks the setting that belongs to the clicked button.
        const DATE stored = button == "btnDate"        ? dialog.settings.mdtSelected
                            : button == "btnStartDate" ? dialog.settings.mdtStartDate
                                                       : dialog.settings.mdtEndDate;
        QCOMPARE(stored, kept);
    }

    void dateDialogProtocol_data() {
        QTest::addColumn<bool>("confirmWithEnter");
        QTest::newRow("Enter confirms") << true;
        QTest::newRow("closed through its frame") << false;
    }
    // Both ways of ending the dialog give back a date; there is no path that cancels.
    void dateDialogProtocol() {
        QFETCH(bool, confirmWithEnter);
        QWidget owner;
        QDate shown;
        test::WhenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<frmDateDlg*>(modal);
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Date Selection"));
            QCOMPARE(dialog->MonthCtl->firstDayOfWeek(), Qt::Sunday);  // as on the pages' month grid
            shown = dialog->MonthCtl->selectedDate();
            // The arrow key goes to the calendar's inner table view. kSelected is 36234.75, the
            // 15th at 18:00, so one day later at midnight is 36235.
            QTest::keyClick(dialog->MonthCtl->findChild<QTableView*>(), Qt::Key_Right);  // one day later
            if (confirmWithEnter)
                QTest::keyClick(dialog->MonthCtl->findChild<QTableView*>(), Qt::Key_Return);
            else
                dialog->close();
        });
        // Blocks until the modal callback above has ended the dialog.
        const DATE result = RunDateDialog(&owner, kSelected);
        QCOMPARE(shown, QDate(1999, 3, 15));
        QCOMPARE(result, DATE(36235));  // no cancel: the day the control holds, at midnight
    }

    void directoryChooserEnds_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("Cancel") << "cancel" << true;
        QTest::newRow("window frame") << "frame" << true;
        QTest::newRow("Ok") << "ok" << false;
    }
    void directoryChooserEnds() {
        QFETCH(QString, how);
        QFETCH(bool, cancelled);
        QTemporaryDir dir;
        frmDir chooser(nullptr);
        // mbCancel starts true when the chooser is built; only OK clears it and fills msPath.
        QVERIFY(chooser.mbCancel);
        chooser.show();
        auto* model = qobject_cast<QFileSystemModel*>(chooser.DirControl->model());
        chooser.DirControl->setCurrentIndex(model->index(dir.path()));
        if (how == "cancel") chooser.btnCancel->click();
        if (how == "frame") chooser.close();
        if (how == "ok") chooser.btnOK->click();
        QVERIFY(!chooser.isVisible());
        QCOMPARE(chooser.mbCancel, cancelled);
        QCOMPARE(chooser.msPath, cancelled ? QString() : dir.path());
    }

    void directoryChooserStartsAtTheCurrentDirectory() {
        // The second argument is the list of drives offered in DrvControl; here it holds only the
        // root.
        frmDir chooser(nullptr, {"/"});
        auto* model = qobject_cast<QFileSystemModel*>(chooser.DirControl->model());
        QCOMPARE(chooser.DrvControl->currentText(), QStringLiteral("/"));
        QCOMPARE(model->filePath(chooser.DirControl->currentIndex()), QDir::currentPath());
        QCOMPARE(chooser.windowTitle(), QStringLiteral("Output Directory"));
        QCOMPARE(chooser.btnOK->text(), QStringLiteral("&Ok"));
        QCOMPARE(chooser.btnCancel->text(), QStringLiteral("&Cancel"));
    }

    // The current directory is changed before construction because the chooser opens at it, as the
    // previous test shows. It is restored right after show() so that later slots are unaffected.
    void directoryChooserKeepsTheOpenDirectoryInSight() {
        // A directory deep below /tmp, which sorts near the end of the root's list.
        QTemporaryDir dir;
        const QString deep = dir.path() + "/a/b/c/d/e/f";
        QVERIFY(QDir().mkpath(deep));
        const QString before = QDir::currentPath();
        QDir::setCurrent(deep);
        frmDir chooser(nullptr, {"/"});
        chooser.show();
        QDir::setCurrent(before);
        auto* model = qobject_cast<QFileSystemModel*>(chooser.DirControl->model());
        // The model gives the path in canonical form, so the expected value is made canonical too.
        QCOMPARE(model->filePath(chooser.DirControl->currentIndex()), QFileInfo(deep).canonicalFilePath());
        // Once the model has read the root's other entries, which push the path down the list:
        QTRY_VERIFY(model->rowCount(model->index("/")) > 8);
        // A short fixed wait after the rows arrive, before checking that the current item's
        // rectangle lies inside the viewport.
        QTest::qWait(200);
        QVERIFY(chooser.DirControl->viewport()->rect().contains(
            chooser.DirControl->visualRect(chooser.DirControl->currentIndex())));
    }

    // The owner is small and sits at the top left, so a dialog centred on its owner would miss the
    // screen's centre. The allowance of 8 pixels covers rounding and frame sizes.
    void dialogsAreCentredOnTheScreen() {
        QWidget owner;
        owner.setGeometry(10, 10, 200, 150);
        owner.show();
        const QPoint screenCentre = owner.screen()->availableGeometry().center();
        frmOptions options(&owner);
        options.show();
        QVERIFY((options.frameGeometry().center() - screenCentre).manhattanLength() <= 8);
        frmDir chooser(&owner);
        chooser.show();
        QVERIFY((chooser.frameGeometry().center() - screenCentre).manhattanLength() <= 8);
    }

    void controlsStayInsideTheirWindow() {
        frmOptions options(nullptr);
        QVERIFY2(test::ControlsOutsideTheirParent(options).isEmpty(),
                 qPrintable(test::ControlsOutsideTheirParent(options).join(", ")));
        frmDir chooser(nullptr, {"/"});
        QVERIFY2(test::ControlsOutsideTheirParent(chooser).isEmpty(),
                 qPrintable(test::ControlsOutsideTheirParent(chooser).join(", ")));
    }

    // Picking a drive that does not exist shows one message with the program's caption, hides the
    // chooser and leaves it cancelled.
    void failedDriveChangeEndsCancelled() {
        test::RecordingMessageBox recorder;
        frmDir chooser(nullptr, {"/", "/no-such-volume"});
        chooser.show();
        chooser.DrvControl->setCurrentIndex(1);
        QCOMPARE(recorder.shown.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(recorder.shown[0].text),
                 QStringLiteral("Error opening drive: /no-such-volume"));
        QCOMPARE(QString::fromStdString(recorder.shown[0].caption), QStringLiteral("Tidemark - HTML Calendar Builder"));
        QVERIFY(!chooser.isVisible());
        QVERIFY(chooser.mbCancel);
    }

    void outputDirectoryButton_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel") << "cancel";
        QTest::newRow("failed drive") << "drive";
        QTest::newRow("Ok") << "ok";
    }
    // Only OK replaces the output folder text; Cancel and a failed drive change both leave the
    // "/srv/www" that Fill set.
    void outputDirectoryButton() {
        QFETCH(QString, how);
        test::RecordingMessageBox recorder;
        QTemporaryDir dir;
        frmOptions dialog(nullptr);
        Fill(dialog, 2, false);
        test::WhenModal([&](QWidget* modal) {
            auto* chooser = qobject_cast<frmDir*>(modal);
            QVERIFY(chooser);
            auto* model = qobject_cast<QFileSystemModel*>(chooser->DirControl->model());
            chooser->DirControl->setCurrentIndex(model->index(dir.path()));
            if (how == "cancel") chooser->btnCancel->click();
            if (how == "ok") chooser->btnOK->click();
            if (how == "drive") {
                // Adding a volume that does not exist and selecting it takes the failed drive path
                // from failedDriveChangeEndsCancelled.
                chooser->DrvControl->addItem("/no-such-volume");
                chooser->DrvControl->setCurrentIndex(chooser->DrvControl->count() - 1);
            }
        });
        dialog.btnOutputDir->click();
        QCOMPARE(dialog.txtOutputDir->text(), how == "ok" ? dir.path() : QStringLiteral("/srv/www"));
    }

    void fileChooser() {
        QTemporaryDir dir;
        const QString csv = dir.path() + "/schedule.csv";
        // Creates an empty file at the path that is typed into the chooser below.
        QFile(csv).open(QIODevice::WriteOnly);
        frmOptions dialog(nullptr);
        Fill(dialog, 2, false);
        test::WhenModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
        dialog.btnFileSelect->click();
        QCOMPARE(dialog.txtSpreadsheetFile->text(), QStringLiteral("/data/schedule.csv"));  // nothing chosen yet
        QCOMPARE(dialog.dlgFile->nameFilters(),
                 (QStringList{"Schedules (*.csv *.xlsx *.ods *.xls)", "CSV Files (*.csv)",
                              "Spreadsheets (*.xlsx *.ods *.xls)", "All Files (*)"}));

        test::WhenModal([&csv](QWidget* modal) {
            // As a user would: the name typed into the chooser's file name box, then Enter.
            auto* name = modal->findChild<QLineEdit*>("fileNameEdit");
            QVERIFY(name);
            name->setText(csv);
            QTest::keyClick(name, Qt::Key_Return);
        });
        dialog.btnFileSelect->click();
        QCOMPARE(dialog.txtSpreadsheetFile->text(), csv);
    }

    // Object names, captions, tool tips and default buttons, against each window's reviewed text.
    void windowTexts_data() {
        QTest::addColumn<QString>("golden");
        QTest::addColumn<std::shared_ptr<QWidget>>("window");
        // Each window is built in the data function and held by a shared pointer, so it lives
        // until its row has run and is then deleted.
        QTest::newRow("Properties") << "frmOptions.txt" << std::shared_ptr<QWidget>(new frmOptions(nullptr));
        QTest::newRow("directory chooser") << "frmDir.txt" << std::shared_ptr<QWidget>(new frmDir(nullptr, {"/"}));
        QTest::newRow("date dialog") << "frmDateDlg.txt" << std::shared_ptr<QWidget>(new frmDateDlg(nullptr));
        QTest::newRow("schedule format") << "frmScheduleFormat.txt"
                                         << std::shared_ptr<QWidget>(
                                                new frmScheduleFormat(nullptr, vell::RunSettings::Defaults()));
    }
    void windowTexts() {
        QFETCH(QString, golden);
        QFETCH(std::shared_ptr<QWidget>, window);
        // GoldenDifference returns nothing when the window's text matches the golden file, and
        // otherwise a description that is used as the failure message.
        const auto difference =
            vell::test::GoldenDifference("windows/" + golden.toStdString(), test::WindowText(*window));
        QVERIFY2(!difference, difference ? difference->c_str() : "");
    }
};

// As in AboutSplashTest, QTEST_MAIN supplies main and the .moc include supplies this class's
// Q_OBJECT code.
QTEST_MAIN(DialogsTest)
#include "DialogsTest.moc"
