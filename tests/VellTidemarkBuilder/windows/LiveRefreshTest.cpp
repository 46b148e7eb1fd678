// The live preview while the schedule is edited in another program: a refresh after a save reports
// in the bar above the preview, never in a message box, and the newest save is what stays shown;
// the refreshes the user starts keep their message boxes. Over the core calendar, which reads the
// files for real.
#include <QCheckBox>
#include <QDir>
#include <QMap>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

#include "TestSupport.h"
#include "VellTidemarkBuilder/windows/MainModule.h"
#include "VellTidemarkBuilder/windows/ProblemBar.h"
#include "VellTidemarkBuilder/windows/PublishingChoices.h"
#include "VellTidemarkBuilder/windows/ScheduleFormatChoices.h"
#include "VellTidemarkBuilder/windows/WindowGeometry.h"
#include "VellTidemarkBuilder/windows/frmCheckSchedule.h"
#include "VellTidemarkBuilder/windows/frmOptions.h"
#include "VellTidemarkBuilder/windows/frmScheduleFormat.h"
#include "platform/HostServices.h"
#include "tests/support/Day.h"

using namespace vell::windows;
namespace test = vell::test;
using vell::DateOrder;
using vell::FieldSeparator;
using vell::ScheduleFormat;

namespace {

// Line 7 holds the bad date; the six lines before it read.
const QByteArray kCleanSchedule =
    "3/1/2024,09:00,10:00,One\n3/2/2024,09:00,10:00,Two\n3/3/2024,09:00,10:00,Three\n"
    "3/4/2024,09:00,10:00,Four\n3/5/2024,09:00,10:00,Five\n3/6/2024,09:00,10:00,Six\n"
    "3/7/2024,09:00,10:00,Seven\n";
QByteArray WithBadLineSeven() {
    QByteArray text = kCleanSchedule;
    return text.replace("3/7/2024", "4/99/2024");
}
// The file put right, its first item (on the day previewed) renamed: told apart from the bad save's
// partial content, which still has "One".
QByteArray Fixed(const QByteArray& item) {
    QByteArray text = kCleanSchedule;
    return text.replace(",One\n", "," + item + "\n");
}

void Save(const QString& path, const QByteArray& text) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

QString FileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A main window over the core calendar, previewing the day given to Select Date.
struct Window {
    vell::DATE day = vell::test::Day(2024, 3, 1);
    std::unique_ptr<frmMain> main;

    Window() {
        MainServices services{vell::CoreBuilderServices(),
                              [](QWidget* parent) -> PreviewBrowser* { return new test::RecordingBrowser(parent); },
                              [this](QWidget*, vell::DATE) { return day; }};
        main = std::make_unique<frmMain>(std::move(services));
    }
    ProblemBar& Bar() { return *main->barProblem; }
    bool BarShown() const { return !main->barProblem->isHidden(); }
    QString Preview() const { return FileText(gsPreviewFile); }
    // What the user does to preview another file: Properties, the file's name, OK. The refresh is theirs.
    void PreviewFile(const QString& schedule) {
        main->settings.mdtSelected = day;
        test::WhenModal([schedule](QWidget* modal) {
            auto* dialog = qobject_cast<frmOptions*>(modal);
            dialog->txtSpreadsheetFile->setText(schedule);
            dialog->btnOk->click();
        });
        main->mnuFileProperties->trigger();
    }
};

}  // namespace

class LiveRefreshTest : public test::WindowTestCase {
    Q_OBJECT

    QString Schedule() const { return temp_.path() + "/schedule.csv"; }

private slots:
    void aBadSaveIsReportedInTheBarWithoutABox() {
        test::RecordingMessageBox recorder;
        Window w;
        w.main->Form_Load();
        w.main->show();
        Save(Schedule(), kCleanSchedule);
        w.PreviewFile(Schedule());
        QVERIFY(recorder.shown.empty());
        QVERIFY(!w.BarShown());

        Save(Schedule(), WithBadLineSeven());
        QTRY_VERIFY(w.BarShown());
        QVERIFY(recorder.shown.empty());  // no box: the user is editing elsewhere
        QVERIFY(w.Bar().lblProblem->text().contains("4/99/2024"));
        QVERIFY(w.Bar().lblPlace->text().startsWith("Line 7: 4/99/2024"));
        QVERIFY(!w.Bar().btnCheckSchedule->isHidden() && !w.Bar().btnScheduleFormat->isHidden());
        QVERIFY(w.Bar().btnPublishing->isHidden());
        // The bar sits above the preview, which keeps the rest of the space.
        QCOMPARE(w.Bar().geometry().bottom() + 1, w.main->brwWebView->geometry().top());
        QCOMPARE(w.Bar().width(), w.main->brwWebView->width());

        // A second bad save replaces the report; a clean one removes it.
        Save(Schedule(), kCleanSchedule + "3/8/2024,25:00,10:00,Late\n");
        QTRY_VERIFY(w.Bar().lblPlace->text().startsWith("Line 8: "));
        QVERIFY(!w.Bar().lblProblem->text().contains("4/99/2024"));
        Save(Schedule(), Fixed("Fixed"));
        QTRY_VERIFY(!w.BarShown());
        QVERIFY(w.Preview().contains("Fixed"));
        QVERIFY(recorder.shown.empty());
        QCOMPARE(w.main->brwWebView->geometry().top(), w.Bar().geometry().top());  // the preview has its space back
    }

    void refreshesTheUserStartsKeepTheirBoxes() {
        test::RecordingMessageBox recorder;
        Window w;
        w.main->Form_Load();
        Save(Schedule(), WithBadLineSeven());
        w.PreviewFile(Schedule());
        QCOMPARE(recorder.Texts().size(), std::size_t{1});
        QVERIFY(QString::fromStdString(recorder.Texts()[0]).startsWith("Format Error in File: "));
        QCOMPARE(recorder.Captions()[0], std::string("VellWebObjects"));
        QVERIFY(!w.BarShown());
    }

    void theNewestSaveStaysShownWhenItCameDuringABox() {
        // A box of a refresh the user started is open (a nested event loop) when the fixed file is
        // saved: once the box is closed, the preview shows the fixed file, not the bad one.
        Window w;
        w.main->Form_Load();
        Save(Schedule(), kCleanSchedule);
        w.PreviewFile(Schedule());
        Save(Schedule(), WithBadLineSeven());
        int boxes = 0;
        vell::platform::InstallMessageBox([&](const std::string&, const std::string&) {
            ++boxes;
            Save(Schedule(), Fixed("Saved while the box was open"));
            QTest::qWait(1200);  // the user reads the box; the watch notices the save meanwhile
        });
        w.main->mnuDate->trigger();
        vell::platform::InstallMessageBox({});
        QCOMPARE(boxes, 1);
        QTRY_VERIFY(w.Preview().contains("Saved while the box was open"));
        QTest::qWait(500);  // nothing late turns it back to the bad save's first lines
        QVERIFY(w.Preview().contains("Saved while the box was open"));
        QVERIFY(!w.Preview().contains(QRegularExpression("\\bOne\\b")));
        QVERIFY(!w.BarShown());
    }

    void aSaveDuringAnAutomaticRefreshIsShownAfterIt() {
        // Saves in quick succession, bad and good alternating: whatever order the refreshes take,
        // the last save is what the preview and the bar show.
        test::RecordingMessageBox recorder;
        Window w;
        w.main->Form_Load();
        Save(Schedule(), kCleanSchedule);
        w.PreviewFile(Schedule());
        for (int round = 0; round < 3; ++round) {
            Save(Schedule(), WithBadLineSeven());
            QTRY_VERIFY(w.BarShown());
            Save(Schedule(), Fixed("Round " + QByteArray::number(round)));
            QTRY_VERIFY(w.Preview().contains("Round " + QString::number(round)));
            QTRY_VERIFY(!w.BarShown());
        }
        QVERIFY(recorder.shown.empty());
    }

    void theBarsButtonsOpenTheirWindows() {
        test::RecordingMessageBox recorder;
        Window w;
        w.main->Form_Load();
        w.main->show();
        Save(Schedule(), kCleanSchedule);
        w.PreviewFile(Schedule());
        Save(Schedule(), WithBadLineSeven());
        QTRY_VERIFY(w.BarShown());
        QString opened;
        test::WhenModal([&](QWidget* modal) {
            opened = modal->objectName();
            modal->close();
        });
        w.Bar().btnCheckSchedule->click();
        QCOMPARE(opened, QStringLiteral("frmCheckSchedule"));
        test::WhenModal([&](QWidget* modal) {
            opened = modal->objectName();
            qobject_cast<QDialog*>(modal)->reject();
        });
        w.Bar().btnScheduleFormat->click();
        QCOMPARE(opened, QStringLiteral("frmScheduleFormat"));
    }

    void aChangedStyleSheetRefreshesThePreview() {
        test::RecordingMessageBox recorder;
        const QString sheet = temp_.path() + "/site.css";
        Save(sheet, "body { color: red; }\n");
        vell::RunSettings stored = vell::RunSettings::Defaults();
        stored.pageFormat.format = vell::PageFormat::Html5;
        stored.pageFormat.styleSheetFile = sheet.toStdString();
        SavePublishingChoices(*OpenUserSettings(), stored);
        Window w;
        w.main->Form_Load();
        const QString copied = QFileInfo(gsPreviewFile).path() + "/tidemark.css";
        QCOMPARE(FileText(copied), QStringLiteral("body { color: red; }\n"));
        Save(sheet, "body { color: blue; }\n");
        QTRY_COMPARE(FileText(copied), QStringLiteral("body { color: blue; }\n"));
        QVERIFY(w.Preview().trimmed().endsWith("</html>"));  // nothing after the html5 page
        QVERIFY(recorder.shown.empty());
    }

    void aMissingStoredStyleSheetIsNamedInTheWindow() {
        test::RecordingMessageBox recorder;
        vell::RunSettings stored = vell::RunSettings::Defaults();
        stored.pageFormat.format = vell::PageFormat::Html5;
        stored.pageFormat.styleSheetFile = (temp_.path() + "/gone.css").toStdString();
        SavePublishingChoices(*OpenUserSettings(), stored);
        Window w;
        w.main->Form_Load();
        QVERIFY(recorder.shown.empty());  // the start is not held up by a box
                QVERIFY2(w.Bar().lblProblem->text().startsWith("The Publishing style sheet cannot be read: Error "),
                 qPrintable(w.Bar().lblProblem->text()));
        QVERIFY(w.Bar().lblPlace->text().endsWith("/gone.css"));
        QVERIFY(!w.Bar().isHidden() && !w.Bar().btnPublishing->isHidden());
        QVERIFY(w.Bar().btnCheckSchedule->isHidden());
        QVERIFY(QFile::exists(gsPreviewFile));  // previewed with the built-in style sheet
        QVERIFY(FileText(QFileInfo(gsPreviewFile).path() + "/tidemark.css").contains("{"));

        Save(temp_.path() + "/gone.css", "body { color: green; }\n");  // back: the bar goes
        QTRY_VERIFY(w.Bar().isHidden());
        QTRY_COMPARE(FileText(QFileInfo(gsPreviewFile).path() + "/tidemark.css"),
                     QStringLiteral("body { color: green; }\n"));
    }

    // An earlier version stored what its dialog did not check: such a value is not used, and the bar
    // at start says so (no box holds up the start), with the Publishing button.
    void refusedStoredChoicesAreNamedAndNotUsed() {
        test::RecordingMessageBox recorder;
        OpenUserSettings()->setValue("Options/PageFormat", "html5");
        OpenUserSettings()->setValue("Options/TimeZone", "Mars/Olympus");
        OpenUserSettings()->setValue("Options/Locale", "english");
        Window w;
        w.main->Form_Load();
        QVERIFY(recorder.shown.empty());  // the html5 preview did not fail with "Unknown time zone"
        QVERIFY(w.Preview().contains("</html>"));
        QCOMPARE(w.main->settings.msTimeZone, std::string());
        QCOMPARE(w.main->settings.pageFormat.locale, std::string());
        QVERIFY(w.BarShown() && !w.Bar().btnPublishing->isHidden() && w.Bar().btnCheckSchedule->isHidden());
        QCOMPARE(w.Bar().lblProblem->text(),
                 QStringLiteral("The stored Publishing time zone is refused (unknown time zone): local times are used "
                                "until another is chosen (Options, Publishing...).\n"
                                "The stored Publishing language is refused (unknown language): the pages are in en-US "
                                "until another is chosen (Options, Publishing...)."));
        QCOMPARE(w.Bar().lblPlace->text(), QStringLiteral("Time zone: Mars/Olympus\nLanguage: english"));
    }

    // A day past the classic page's item limit stops Generate before anything is published: the box
    // says so, the site stays byte for byte, and the preview of that day (after the save, and after
    // Generate) stays the one shown before.
    void anOverflowingDayKeepsTheSiteAndThePreview() {
        test::RecordingMessageBox recorder;
        Window w;
        w.day = vell::test::Day(2024, 3, 2);
        w.main->Form_Load();
        w.main->show();
        Save(Schedule(), kCleanSchedule);
        w.PreviewFile(Schedule());
        const QString out = temp_.path() + "/site";
        QVERIFY(QDir().mkpath(out));
        w.main->settings.msOutputDir = out.toStdString();
        w.main->settings.mnGenerateOption = vell::SPREADSHEET_RANGE;
        w.main->mnuGenHTML->trigger();
        QCOMPARE(recorder.shown.size(), std::size_t{1});
        recorder.shown.clear();
        const auto files = [&out] {
            QMap<QString, QString> bytes;
            for (const QString& name : QDir(out).entryList(QDir::Files | QDir::Hidden)) bytes[name] = FileText(out + "/" + name);
            return bytes;
        };
        const QMap<QString, QString> site = files();
        QVERIFY(site.contains("20240302.htm") && site.contains(".tidemark.manifest"));
        const QString preview = w.Preview();
        QVERIFY(preview.contains("Two"));

        QByteArray crowded = "3/2/2024,09:00,10:00,Two\n";  // 32,767 items on the 2nd, as many records as a run reads
        for (int n = 1; n < 32767; ++n) crowded += "3/2/2024,11:00,12:00,Many\n";
        Save(Schedule(), crowded);
        QTRY_VERIFY(w.BarShown());
        QVERIFY(recorder.shown.empty());
        QCOMPARE(w.Preview(), preview);

        const qsizetype navigations = static_cast<test::RecordingBrowser*>(w.main->brwWebView)->navigations.size();
        w.main->mnuGenHTML->trigger();
        QCOMPARE(recorder.shown.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(recorder.shown[0].text), QStringLiteral("Error 6: Overflow"));
        QCOMPARE(files(), site);
        QCOMPARE(w.Preview(), preview);
        const QStringList& shown = static_cast<test::RecordingBrowser*>(w.main->brwWebView)->navigations;
        QCOMPARE(shown.size(), navigations + 1);
        QCOMPARE(shown.last(), gsPreviewFile);
    }

    void formatChoicesBelongToTheirScheduleFile() {
        test::RecordingMessageBox recorder;
        const QString csv = temp_.path() + "/with-header.csv";
        const QString other = temp_.path() + "/plain.csv";
        Save(csv, "Date,Start,End,Description\n3/1/2024,9:00,10:00,Meeting\n");
        Save(other, "3/1/2024,9:00,10:00,First row\n");
        Window w;
        w.main->Form_Load();
        w.PreviewFile(csv);  // read with the defaults: the header line is a bad date (a box)
        QCOMPARE(recorder.shown.size(), std::size_t{1});
        recorder.shown.clear();
        const ScheduleFormat header{DateOrder::MonthFirst, FieldSeparator::Comma, true};
        test::WhenModal([](QWidget* modal) {
            qobject_cast<frmScheduleFormat*>(modal)->chkHeaderLine->setChecked(true);
            modal->findChild<QPushButton*>("btnOk")->click();
        });
        w.main->mnuOptionsScheduleFormat->trigger();
        QVERIFY(w.main->settings.scheduleFormat == header);
        QVERIFY(w.Preview().contains("Meeting"));

        w.PreviewFile(other);  // no choices of its own: the defaults, its first row read
        QVERIFY(w.main->settings.scheduleFormat == ScheduleFormat{});
        QVERIFY(w.Preview().contains("First row"));
        w.PreviewFile(csv);  // its own come back
        QVERIFY(w.main->settings.scheduleFormat == header);
        QVERIFY(recorder.shown.empty());

        Window restarted;  // and after a restart
        restarted.main->Form_Load();
        restarted.PreviewFile(other);
        QVERIFY(restarted.main->settings.scheduleFormat == ScheduleFormat{});
        restarted.PreviewFile(csv);
        QVERIFY(restarted.main->settings.scheduleFormat == header);
    }

    void storedChoicesForEveryFileBecomeTheFirstFilesOnce() {
        const ScheduleFormat old{DateOrder::DayFirst, FieldSeparator::Semicolon, true};
        {
            vell::RunSettings stored = vell::RunSettings::Defaults();
            stored.scheduleFormat = old;
            SaveScheduleFormatChoices(*OpenUserSettings(), stored);  // no file: where earlier versions kept them
        }
        test::RecordingMessageBox recorder;
        Window w;
        w.main->Form_Load();
        QVERIFY(w.main->settings.scheduleFormat == old);
        const QString first = temp_.path() + "/first.csv";
        const QString second = temp_.path() + "/second.csv";
        Save(first, "Date;Start;End;Description\n15/3/2024;9:00;10:00;Kept\n");
        Save(second, "3/1/2024,9:00,10:00,Defaults\n");
        w.PreviewFile(first);
        QVERIFY(w.main->settings.scheduleFormat == old);
        QVERIFY(recorder.shown.empty());  // read with them: the header skipped, the day first
        QVERIFY(!OpenUserSettings()->contains("Options/DateOrder"));  // moved, not copied
        w.PreviewFile(second);
        QVERIFY(w.main->settings.scheduleFormat == ScheduleFormat{});
        w.PreviewFile(first);
        QVERIFY(w.main->settings.scheduleFormat == old);
    }
};

QTEST_MAIN(LiveRefreshTest)
#include "LiveRefreshTest.moc"
