// The schedule format choices (stored, restored, used by every load) and the Check Schedule window,
// over the core calendar so that the schedule file is really read.
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTableView>
#include <QtTest>

#include "TestSupport.h"
#include "VellTidemarkBuilder/windows/MainModule.h"
#include "VellTidemarkBuilder/windows/ScheduleFormatChoices.h"
#include "VellTidemarkBuilder/windows/WindowGeometry.h"
#include "VellTidemarkBuilder/windows/frmCheckSchedule.h"
#include "VellTidemarkBuilder/windows/frmScheduleFormat.h"
#include "tests/support/Day.h"

using namespace vell::windows;
namespace test = vell::test;
using vell::DateOrder;
using vell::FieldSeparator;
using vell::ScheduleFormat;

// Lets ScheduleFormat travel in a QVariant, which QTest data columns need.
Q_DECLARE_METATYPE(ScheduleFormat)

namespace {

// Joins a name to the fixtures folder given by TIDEMARK_FIXTURES.
std::string Fixture(const char* name) { return std::string(TIDEMARK_FIXTURES) + "/" + name; }

// Day-first dates, semicolon fields and a header line: the format that the
// semicolon_day_first_header fixture needs, as the tests below show.
const ScheduleFormat kSemicolonDayFirstHeader{DateOrder::DayFirst, FieldSeparator::Semicolon, true};

// A main window over the core calendar, previewing 3/15/1999.
std::unique_ptr<frmMain> CoreMainWindow() {
    // The date callback ignores the date it is given and always answers 3/15/1999, so the Date
    // command previews that day.
    MainServices services{vell::CoreBuilderServices(),
                          [](QWidget* parent) -> PreviewBrowser* { return new test::RecordingBrowser(parent); },
                          [](QWidget*, vell::DATE) { return test::Day(1999, 3, 15); }};
    return std::make_unique<frmMain>(std::move(services));
}

// An unreadable file gives an empty string, so contains() checks on it fail.
QString FileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Reads display text through the table's model, so a filter changes which rows are returned.
QStringList Column(const QTableView& table, int column) {
    QStringList cells;
    const QAbstractItemModel& model = *table.model();
    for (int row = 0; row < model.rowCount(); ++row) cells << model.index(row, column).data().toString();
    return cells;
}

// A schedule whose rows all have a problem (no description) with a long hint.
QString WriteManyProblems(const QString& folder) {
    // 28 days × 10 hours gives 280 records, each with an empty description, which the tests count
    // on.
    const QString file = folder + "/no_descriptions.csv";
    QFile out(file);
    // If the file cannot be written, the empty path leaves the schedule unreadable.
    if (!out.open(QIODevice::WriteOnly)) return {};
    for (int day = 1; day <= 28; ++day)
        for (int hour = 10; hour < 20; ++hour) out.write(QStringLiteral("2/%1/1999,%2:00,,\n").arg(day).arg(hour).toLatin1());
    return file;
}

// Every row in view is as high as its one line of text; the current row, when asked, is wholly in view.
void ExpectWholeOneLineRows(const QTableView& table, bool currentInView = true) {
    // sizeHintForRow is protected in QTableView but public in QAbstractItemView, so it is called
    // through the base class.
    const QAbstractItemView& view = table;
    const int first = table.rowAt(0);
    // rowAt gives -1 when the viewport reaches past the last row; the model's last row is then
    // used.
    const int below = table.rowAt(table.viewport()->height() - 1);
    const int last = below < 0 ? table.model()->rowCount() - 1 : below;
    QVERIFY(first >= 0);
    for (int row = first; row <= last; ++row) QCOMPARE(table.rowHeight(row), view.sizeHintForRow(row));
    // One line of text: under two line spacings high.
    QVERIFY(table.rowHeight(first) < 2 * table.fontMetrics().lineSpacing());
    // The current cell's rectangle must lie wholly inside the viewport.
    if (currentInView) QVERIFY(table.viewport()->rect().contains(table.visualRect(table.currentIndex())));
}

}  // namespace

class ScheduleFormatTest : public test::WindowTestCase {
    Q_OBJECT

private slots:
    void storedWordsAreRestored_data() {
        // Each row stores keys under "Options" and names the format that must come back at load:
        // words in any case, "detect" or "auto" for Detect, numbers for the enum values, and the
        // defaults for unknown words.
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<ScheduleFormat>("restored");
        QTest::newRow("nothing stored: as always") << QVariantMap{} << ScheduleFormat{};
        QTest::newRow("all three") << QVariantMap{{"DateOrder", "day"},
                                                  {"FieldSeparator", "semicolon"},
                                                  {"HeaderLine", true}}
                                   << kSemicolonDayFirstHeader;
        QTest::newRow("any case") << QVariantMap{{"DateOrder", "YEAR"}, {"FieldSeparator", "Tab"}}
                                  << ScheduleFormat{DateOrder::YearFirst, FieldSeparator::Tab, false};
        QTest::newRow("detect, the word of earlier versions")
            << QVariantMap{{"FieldSeparator", "detect"}}
            << ScheduleFormat{DateOrder::MonthFirst, FieldSeparator::Detect, false};
        QTest::newRow("auto") << QVariantMap{{"FieldSeparator", "auto"}}
                              << ScheduleFormat{DateOrder::MonthFirst, FieldSeparator::Detect, false};
        // Numbers index the enums: DateOrder 2 is YearFirst and FieldSeparator 1 is Semicolon.
        QTest::newRow("numbers") << QVariantMap{{"DateOrder", 2}, {"FieldSeparator", 1}}
                                 << ScheduleFormat{DateOrder::YearFirst, FieldSeparator::Semicolon, false};
        QTest::newRow("unknown words: defaults")
            << QVariantMap{{"DateOrder", "sideways"}, {"FieldSeparator", "|"}} << ScheduleFormat{};
    }
    void storedWordsAreRestored() {
        QFETCH(QVariantMap, stored);
        QFETCH(ScheduleFormat, restored);
        {
            // Scoped, so the store is destroyed, writing its values, before the window reads them.
            auto store = OpenUserSettings();
            for (auto it = stored.cbegin(); it != stored.cend(); ++it)
                store->setValue("Options/" + it.key(), it.value());
        }
        auto main = CoreMainWindow();
        main->Form_Load();
        QVERIFY(main->settings.scheduleFormat == restored);
    }

    void everyChoiceRoundTripsThroughTheDialogAndTheStore_data() {
        QTest::addColumn<ScheduleFormat>("format");
        // 3 orders × 4 separators gives 12 rows; the header is ticked only with Tab, so both
        // states of the box are covered.
        for (DateOrder order : {DateOrder::MonthFirst, DateOrder::DayFirst, DateOrder::YearFirst})
            for (FieldSeparator separator :
                 {FieldSeparator::Comma, FieldSeparator::Semicolon, FieldSeparator::Tab, FieldSeparator::Detect})
                QTest::addRow("order %d separator %d", int(order), int(separator))
                    << ScheduleFormat{order, separator, separator == FieldSeparator::Tab};
    }
    void everyChoiceRoundTripsThroughTheDialogAndTheStore() {
        QFETCH(ScheduleFormat, format);
        vell::RunSettings chosen = vell::RunSettings::Defaults();
        chosen.scheduleFormat = format;
        // The indices shown for the chosen format are copied into a default dialog, so both
        // showing and taking a choice are checked.
        frmScheduleFormat shown(nullptr, chosen);  // shows the choices it was given ...
        frmScheduleFormat dialog(nullptr, vell::RunSettings::Defaults());
        dialog.cboDateOrder->setCurrentIndex(shown.cboDateOrder->currentIndex());
        dialog.cboFieldSeparator->setCurrentIndex(shown.cboFieldSeparator->currentIndex());
        dialog.chkHeaderLine->setChecked(shown.chkHeaderLine->isChecked());
        dialog.accept();  // ... and takes those made
        QVERIFY(dialog.settings.scheduleFormat == format);
        // Saving and loading complete the round trip through the store.
        SaveScheduleFormatChoices(*OpenUserSettings(), dialog.settings);
        vell::RunSettings restored = vell::RunSettings::Defaults();
        LoadScheduleFormatChoices(*OpenUserSettings(), restored);
        QVERIFY(restored.scheduleFormat == format);
    }

    void optionsMenuStoresTheChoiceAndPreviewsWithIt() {
        test::RecordingMessageBox recorder;
        auto main = CoreMainWindow();
        main->Form_Load();
        main->settings.msSpreadsheetFile = Fixture("schedule/format/semicolon_day_first_header.csv");
        main->mnuDate->trigger();  // 3/15/1999 with the format of today: the item is not read
        // Under the default format the item in this file is not read.
        QVERIFY(!FileText(gsPreviewFile).contains("Staff meeting"));

        bool cancelled = false;
        // Changing the order and then cancelling must leave the settings at their defaults and
        // write no key.
        test::WhenModal([&](QWidget* modal) {
            qobject_cast<frmScheduleFormat*>(modal)->cboDateOrder->setCurrentIndex(1);
            modal->findChild<QPushButton*>("btnCancel")->click();
            cancelled = true;
        });
        main->mnuOptionsScheduleFormat->trigger();
        QVERIFY(cancelled);
        QVERIFY(main->settings.scheduleFormat == ScheduleFormat{});
        QVERIFY(!OpenUserSettings()->contains("Options/DateOrder"));

        test::WhenModal([](QWidget* modal) {
            auto* dialog = qobject_cast<frmScheduleFormat*>(modal);
            dialog->cboDateOrder->setCurrentIndex(dialog->cboDateOrder->findData(int(DateOrder::DayFirst)));
            dialog->cboFieldSeparator->setCurrentIndex(
                dialog->cboFieldSeparator->findData(int(FieldSeparator::Semicolon)));
            dialog->chkHeaderLine->setChecked(true);
            modal->findChild<QPushButton*>("btnOk")->click();
        });
        // OK with day first, semicolon and a header must store the choice and preview again with
        // it.
        main->mnuOptionsScheduleFormat->trigger();
        QVERIFY(main->settings.scheduleFormat == kSemicolonDayFirstHeader);
        // Kept for the file it was made for.
        vell::RunSettings reread = vell::RunSettings::Defaults();
        // Loading with the same schedule file brings the choice back, while the plain Options key
        // stays unwritten.
        reread.msSpreadsheetFile = main->settings.msSpreadsheetFile;
        LoadScheduleFormatChoices(*OpenUserSettings(), reread);
        QVERIFY(reread.scheduleFormat == kSemicolonDayFirstHeader);
        QVERIFY(!OpenUserSettings()->contains("Options/FieldSeparator"));
        QVERIFY(FileText(gsPreviewFile).contains("Staff meeting, room 2"));  // refreshed with the choice
    }

    void restoredChoiceIsUsedByPreviewAndGeneration() {
        vell::RunSettings stored = vell::RunSettings::Defaults();
        stored.scheduleFormat = kSemicolonDayFirstHeader;
        // Saved before the window exists, so its Form_Load restores the choice.
        SaveScheduleFormatChoices(*OpenUserSettings(), stored);
        test::RecordingMessageBox recorder;
        auto main = CoreMainWindow();
        main->Form_Load();
        main->settings.msSpreadsheetFile = Fixture("schedule/format/semicolon_day_first_header.csv");
        main->mnuDate->trigger();
        QVERIFY(FileText(gsPreviewFile).contains("Staff meeting, room 2"));

        // Generation writes into a temporary folder, one .htm file per day, named by the date.
        QTemporaryDir out;
        main->settings.msOutputDir = out.path().toStdString();
        main->mnuGenHTML->trigger();
        QVERIFY(FileText(out.path() + "/19990315.htm").contains("Staff meeting, room 2"));
        QVERIFY(FileText(out.path() + "/19990316.htm").contains("Holiday"));
        // Only one message box: the success message.
        QCOMPARE(recorder.shown.size(), std::size_t{1});  // only the success message
        QVERIFY(QString::fromStdString(recorder.shown[0].text).startsWith("HTML successfully generated"));
    }

    void checkWindowListsTheFindingsWithTheirLines() {
        vell::RunSettings settings = vell::RunSettings::Defaults();
        settings.msSpreadsheetFile = Fixture("schedule/several_problems.csv");
        frmCheckSchedule window(nullptr, settings);
        const QTableView& table = *window.tblFindings;
        QVERIFY(!table.isHidden());
        QCOMPARE(Column(table, frmCheckSchedule::colLine), (QStringList{"2", "3", "4", "5"}));
        const QStringList problems = Column(table, frmCheckSchedule::colProblem);
        QVERIFY(problems[0].contains("\"25:00\" is not a time"));
        QVERIFY(problems[1].contains("has 2 fields"));
        QVERIFY(problems[2].startsWith("not sorted"));
        QVERIFY(problems[3].contains("description field is empty"));
        QVERIFY(Column(table, frmCheckSchedule::colHint)[1].contains("four fields"));
        // The tooltip of a problem cell holds the whole record of that line.
        QCOMPARE(table.model()->index(2, frmCheckSchedule::colProblem).data(Qt::ToolTipRole).toString(),
                 QStringLiteral("3/14/1999,8:00,9:00,Out of order"));
        QCOMPARE(table.model()->headerData(frmCheckSchedule::colLine, Qt::Horizontal).toString(), QStringLiteral("Line"));
        QCOMPARE(window.lblResult->text(), QStringLiteral("4 problems found"));
        // The summary counts what can be read now and what could be read once the problems are
        // fixed.
        QCOMPARE(window.lblSummary->text(),
                 QStringLiteral("Summary: 3 items, 3/14/1999 to 3/18/1999, 3 days with items, 1 page now; 3 once the "
                                "problems above are fixed"));
    }

    // A dotted date's first number is not above 12: the window says what is so, and one hint names
    // every choice a German export needs.
    void checkWindowSaysWhatIsSoOfDottedDates() {
        // One dotted date read under the default month-first order.
        const QString file = temp_.path() + "/dotted.csv";
        {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write("02.04.2024,9:00,,Meeting\n");
        }
        vell::RunSettings settings = vell::RunSettings::Defaults();
        settings.msSpreadsheetFile = file.toStdString();
        frmCheckSchedule window(nullptr, settings);
        const QStringList problems = Column(*window.tblFindings, frmCheckSchedule::colProblem);
        // 02.04.2024 has a first number not above 12, so the finding says what is so, not that the
        // date is bad.
        QCOMPARE(problems, QStringList{"the date field \"02.04.2024\" is a dotted date, which reads only day first"});
        QCOMPARE(Column(*window.tblFindings, frmCheckSchedule::colHint),
                 QStringList{"choose \"Day first\" as the date order under Options > Schedule Format"});
    }

    void checkWindowHintsNameTheFormatChoices() {
        vell::RunSettings settings = vell::RunSettings::Defaults();
        // Read under the defaults, this file gets one hint naming all three choices it needs.
        settings.msSpreadsheetFile = Fixture("schedule/format/semicolon_day_first_header.csv");
        frmCheckSchedule window(nullptr, settings);
        QCOMPARE(Column(*window.tblFindings, frmCheckSchedule::colHint),
                 QStringList{"under Options > Schedule Format, choose the semicolon as the field separator, choose "
                             "\"Day first (15/03/1999 or 15.03.1999)\" as the date order, tick \"The first line is a "
                             "header\""});
    }

    // Rows are one line high wherever the view is scrolled to; the detail pane holds the whole finding.
    void checkWindowRowsAreOneLineAtEveryScrollPosition() {
        vell::RunSettings settings = vell::RunSettings::Defaults();
        // 280 findings in a 420 by 300 window, so the table scrolls.
        settings.msSpreadsheetFile = WriteManyProblems(temp_.path()).toStdString();
        frmCheckSchedule window(nullptr, settings);
        window.resize(420, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTableView& table = *window.tblFindings;
        QCOMPARE(table.model()->rowCount(), 280);
        QVERIFY(table.hasFocus());
        ExpectWholeOneLineRows(table);
        // Ctrl+End moves to the last finding, row 279 of 280 counting from zero.
        QTest::keyClick(&table, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(table.currentIndex().row(), 279);
        ExpectWholeOneLineRows(table);
        QTest::keyClick(&table, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(&table, Qt::Key_PageDown);
        QVERIFY(table.currentIndex().row() > 0);
        ExpectWholeOneLineRows(table);
        // Scrolling with the bar does not move the current row, so that row is not required to be
        // in view.
        table.verticalScrollBar()->setValue(table.verticalScrollBar()->maximum() / 2);
        ExpectWholeOneLineRows(table, false);
        window.resize(900, 300);  // wider: still one line each
        // Waits until the wider layout has reached the viewport.
        QVERIFY(QTest::qWaitFor([&] { return table.viewport()->width() > 700; }));
        ExpectWholeOneLineRows(table, false);
        const QString detail = window.txtDetail->toPlainText();
        // A record's line is its row plus one, as this file has no header.
        QVERIFY2(detail.startsWith(QStringLiteral("Line %1: ").arg(table.currentIndex().row() + 1)), qPrintable(detail));
        QVERIFY(detail.contains("\nRecord: 2/"));
        QVERIFY(detail.contains("\nHint: "));
    }

    void checkWindowCopiesFiltersAndChecksAgain() {
        vell::RunSettings settings = vell::RunSettings::Defaults();
        const QString file = WriteManyProblems(temp_.path());
        settings.msSpreadsheetFile = file.toStdString();
        frmCheckSchedule window(nullptr, settings);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTableView& table = *window.tblFindings;
        // Rows 1 and 2 are selected; copying gives lines "2\t…" and "3\t…" with three columns
        // split by two tabs, and the final newline leaves an empty third line.
        table.selectRow(1);
        QTest::keyClick(&table, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(&table, Qt::Key_C, Qt::ControlModifier);
        const QStringList lines = QApplication::clipboard()->text().split('\n');
        QCOMPARE(lines.size(), 3);  // two rows and the end of the last
        QVERIFY2(lines[0].startsWith("2\t"), qPrintable(lines[0]));
        QCOMPARE(lines[0].count('\t'), 2);
        QVERIFY(lines[1].startsWith("3\t"));
        QCOMPARE(lines[2], QString());

        window.txtFilter->setText("2/7/1999,13");  // the record of one line
        QCOMPARE(Column(table, frmCheckSchedule::colLine), QStringList{"64"});
        window.txtFilter->setText("QQQ");
        QCOMPARE(table.model()->rowCount(), 0);
        window.txtFilter->clear();
        QCOMPARE(table.model()->rowCount(), 280);

        // The file is replaced by a clean fixture before Check Again reads it once more.
        QFile::remove(file);
        QFile::copy(QString::fromStdString(Fixture("calendar/march_1999.csv")), file);
        // Once clean, the table, filter and detail pane are hidden and the window shrinks.
        QTest::mouseClick(window.btnCheckAgain, Qt::LeftButton);
        QCOMPARE(window.lblResult->text(), QStringLiteral("No problems found"));
        QVERIFY(!table.isVisible() && !window.txtFilter->isVisible() && !window.txtDetail->isVisible());
        QVERIFY2(window.height() < 200, qPrintable(QString::number(window.height())));  // compact when clean
    }

    void checkWindowNamesWorkbookCellsAsTheCommandLineDoes() {
        vell::RunSettings settings = vell::RunSettings::Defaults();
        // In a workbook a finding is named by sheet and cell, and the column header reads "Cell".
        settings.msSpreadsheetFile = Fixture("schedule/sheets/plain_number_date.xlsx");
        frmCheckSchedule window(nullptr, settings);
        QCOMPARE(Column(*window.tblFindings, frmCheckSchedule::colLine).value(0), QStringLiteral("Plan!A1"));
        QVERIFY(window.txtDetail->toPlainText().startsWith("Cell Plan!A1: "));
        QCOMPARE(window.tblFindings->model()->headerData(frmCheckSchedule::colLine, Qt::Horizontal).toString(),
                 QStringLiteral("Cell"));
    }

    void checkWindowSaysSoWhenClean_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<ScheduleFormat>("format");
        QTest::addColumn<QString>("summary");
        // Each row gives a fixture, the format it needs and the start of its clean summary, whose
        // dates follow the chosen order.
        QTest::newRow("comma, month first")
            << "calendar/march_1999.csv" << ScheduleFormat{} << "Summary: 4 items, 3/10/1999 to 3/20/1999";
        QTest::newRow("the format chosen") << "schedule/format/semicolon_day_first_header.csv"
                                           << kSemicolonDayFirstHeader << "Summary: 2 items, 15/3/1999 to 16/3/1999";
    }
    void checkWindowSaysSoWhenClean() {
        QFETCH(QString, fixture);
        QFETCH(ScheduleFormat, format);
        QFETCH(QString, summary);
        vell::RunSettings settings = vell::RunSettings::Defaults();
        settings.msSpreadsheetFile = Fixture(fixture.toLatin1().constData());
        settings.scheduleFormat = format;
        frmCheckSchedule window(nullptr, settings);
        QVERIFY(window.tblFindings->isHidden());
        QCOMPARE(window.lblResult->text(), QStringLiteral("No problems found"));
        QVERIFY2(window.lblSummary->text().startsWith(summary), qPrintable(window.lblSummary->text()));
    }

    void checkWindowShowsTheOneProblemOfAnUnreadableFile() {
        vell::RunSettings settings = vell::RunSettings::Defaults();
        // A missing file gives a single finding, and no summary is shown.
        settings.msSpreadsheetFile = temp_.path().toStdString() + "/missing.csv";
        frmCheckSchedule window(nullptr, settings);
        QCOMPARE(window.tblFindings->model()->rowCount(), 1);
        const QString problem = Column(*window.tblFindings, frmCheckSchedule::colProblem)[0];
        QVERIFY2(problem.startsWith("the file cannot be read: Error 53: "), qPrintable(problem));
        QVERIFY(window.lblSummary->isHidden());
    }

    void checkScheduleCommandChecksTheMainWindowsFileWithItsFormat() {
        test::RecordingMessageBox recorder;
        auto main = CoreMainWindow();
        main->Form_Load();
        main->settings.msSpreadsheetFile = Fixture("schedule/format/semicolon_day_first_header.csv");
        // The check window gets the main window's file and format, so this file is clean under the
        // format set here.
        main->settings.scheduleFormat = kSemicolonDayFirstHeader;
        QString result;
        QString file;
        test::WhenModal([&](QWidget* modal) {
            auto* window = qobject_cast<frmCheckSchedule*>(modal);
            result = window->lblResult->text();
            file = window->lblFile->text();
            window->btnClose->click();
        });
        main->mnuOptionsCheckSchedule->trigger();
        QCOMPARE(result, QStringLiteral("No problems found"));
        QVERIFY(file.endsWith("semicolon_day_first_header.csv"));
        // The Options menu holds exactly three actions, with the accelerators shown in their
        // texts.
        QCOMPARE(main->mnuOptions->actions().size(), 3);
        QCOMPARE(main->mnuOptionsCheckSchedule->text(), QStringLiteral("&Check Schedule..."));
        QCOMPARE(main->mnuOptionsScheduleFormat->text(), QStringLiteral("Schedule &Format..."));
    }
};

QTEST_MAIN(ScheduleFormatTest)
#include "ScheduleFormatTest.moc"
