// VellTidemarkBuilderScreens OUTDIR [SCHEDULE.csv [SCHEDULE_WITH_PROBLEMS.csv]]: starts the program's
// windows on the current display and saves a PNG of each into OUTDIR, for review by eye
// (scripts/screenshots.sh); the check of the second schedule shows its findings.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QTableView>
#include <QScreen>
#include <QTimer>
#include <QWebEngineView>
#include <algorithm>

#include "VellTidemarkBuilder/windows/AppIcons.h"
#include "VellTidemarkBuilder/windows/AppInfo.h"
#include "VellTidemarkBuilder/windows/MainModule.h"
#include "VellTidemarkBuilder/windows/Messages.h"
#include "VellTidemarkBuilder/windows/WebEnginePreview.h"
#include "VellTidemarkBuilder/windows/frmAbout.h"
#include "VellTidemarkBuilder/windows/frmCheckSchedule.h"
#include "VellTidemarkBuilder/windows/frmDateDlg.h"
#include "VellTidemarkBuilder/windows/frmDir.h"
#include "VellTidemarkBuilder/windows/frmOptions.h"
#include "VellTidemarkBuilder/windows/frmPublishing.h"
#include "VellTidemarkBuilder/windows/frmScheduleFormat.h"
#include "VellTidemarkBuilder/windows/frmSplash.h"
#include "VellTidemarkBuilder/windows/frmStatus.h"
#include "VellWebObjects/dates/DateOperations.h"

using namespace vell::windows;

namespace {

void Wait(int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

// The window as the screen shows it, frame excluded; the widget's own rendering as a fallback.
void Save(QWidget& window, const QString& directory, const QString& name) {
    window.show();
    window.raise();
    Wait(400);
    QPixmap picture;
    if (QScreen* screen = window.screen()) picture = screen->grabWindow(window.winId());
    if (picture.isNull()) picture = window.grab();
    picture.save(directory + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Publishing with pages that link a style sheet (html5) and a style sheet file that does not exist:
// the refusal under its field.
void SavePublishing(frmMain& main, const QString& out) {
    const auto& formats = vell::kPageFormatTraits;
    const auto styled = std::find_if(formats.begin(), formats.end(), [](const auto& row) { return row.writesStyleSheet; });
    frmPublishing publishing(&main, main.settings, vell::DefaultBuilderServices().createCalendar);
    publishing.chkWriteFeed->setChecked(true);
    publishing.txtTimeZone->setText(QStringLiteral("Europe/Berlin"));
    publishing.cboPageFormat->setCurrentIndex(publishing.cboPageFormat->findData(int(styled->format)));
    publishing.txtLocale->setText(QStringLiteral("de-DE"));
    publishing.txtSiteTitle->setText(QStringLiteral("Club calendar"));
    publishing.txtStyleSheet->setText(QDir::tempPath() + QStringLiteral("/site/styles/club-calendar.css"));
    publishing.show();
    publishing.accept();
    Save(publishing, out, QStringLiteral("frmPublishing"));
}

// The check of a schedule with problems, the third one selected.
void SaveCheckWithFindings(frmMain& main, const QString& out, const std::string& schedule) {
    vell::RunSettings settings = main.settings;
    settings.msSpreadsheetFile = schedule;
    frmCheckSchedule check(&main, settings);
    check.tblFindings->selectRow(2);
    Save(check, out, QStringLiteral("frmCheckSchedule-findings"));
}

void SaveDialogs(frmMain& main, const QString& out) {
    frmOptions options(&main);
    options.settings = main.settings;
    options.settings.mnGenerateOption = vell::USER_RANGE;
    Save(options, out, QStringLiteral("frmOptions"));
    frmDir directory(&main);
    Save(directory, out, QStringLiteral("frmDir"));
    frmDateDlg date(&main);
    date.MonthCtl->SetDate(main.settings.mdtSelected);
    Save(date, out, QStringLiteral("frmDateDlg"));
    frmStatus status(&main);
    status.prgBar->setRange(0, 17);
    status.prgBar->setValue(7);
    Save(status, out, QStringLiteral("frmStatus"));
    frmAbout about(&main);
    Save(about, out, QStringLiteral("frmAbout"));
    frmScheduleFormat format(&main, main.settings);
    Save(format, out, QStringLiteral("frmScheduleFormat"));
    frmCheckSchedule check(&main, main.settings);  // the schedule given, or none
    Save(check, out, QStringLiteral("frmCheckSchedule"));
}

/// The main window as it looks when the schedule is saved with a bad date while it is previewed:
/// the bar above the preview. Works on a copy of the schedule in the temporary folder.
void SaveProblemBar(frmMain& main, const QString& schedule, const QString& out) {
    const QString copy = QDir::temp().filePath(QStringLiteral("schedule-being-edited.csv"));
    QFile::remove(copy);
    if (!QFile::copy(schedule, copy)) return;
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    main.settings.msSpreadsheetFile = copy.toStdString();
    main.tbToolBar_ButtonClick(QStringLiteral("DATE"));
    QFile file(copy);
    if (!file.open(QIODevice::ReadWrite)) return;
    QByteArray text = file.readAll();
    text.replace("4/9/2024", "4/99/2024");  // line 7: the user slips while editing
    file.resize(0);
    file.write(text);
    file.close();
    Wait(2500);  // the watch settles, the bar appears, the web engine shows the partial page
    Save(main, out, QStringLiteral("frmMain-problem-bar"));
    QFile::remove(copy);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) return 2;
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    QApplication::setOrganizationName(QString::fromUtf8(kOrganisation));
    QApplication::setApplicationName(ApplicationTitle());
    QApplication::setWindowIcon(ApplicationIcon());
    InstallQtHostServices();

    frmSplash splash;
    Save(splash, out, QStringLiteral("frmSplash"));
    splash.close();

    // "Select Date" answers 6 April 2024, a day of the sample schedule, without asking.
    MainServices services{vell::DefaultBuilderServices(), WebEnginePreviewFactory(),
                          [](QWidget*, vell::DATE) { return vell::DATE(45388); }};
    auto main = Main(std::move(services));
    if (argc > 2) {
        main->settings.msSpreadsheetFile = argv[2];
        main->tbToolBar_ButtonClick(QStringLiteral("DATE"));
    }
    Wait(3000);  // the web engine's first page
    Save(*main, out, QStringLiteral("frmMain"));
    SaveDialogs(*main, out);
    SavePublishing(*main, out);
    if (argc > 3) SaveCheckWithFindings(*main, out, argv[3]);
    if (argc > 2) SaveProblemBar(*main, QString::fromLocal8Bit(argv[2]), out);
    main->close();
    return 0;
}
