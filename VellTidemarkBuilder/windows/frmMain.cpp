#include "VellTidemarkBuilder/windows/frmMain.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include "VellTidemarkBuilder/windows/AppIcons.h"
#include "VellTidemarkBuilder/windows/CollectedMessages.h"
#include "VellTidemarkBuilder/windows/MainModule.h"
#include "VellTidemarkBuilder/windows/Messages.h"
#include "VellTidemarkBuilder/windows/OptionMapping.h"
#include "VellTidemarkBuilder/windows/PreviewFolder.h"
#include "VellTidemarkBuilder/windows/ProblemBar.h"
#include "VellTidemarkBuilder/windows/PublishingChoices.h"
#include "VellTidemarkBuilder/windows/ScheduleFormatChoices.h"
#include "VellTidemarkBuilder/windows/StatusPanels.h"
#include "VellTidemarkBuilder/windows/Twips.h"
#include "VellTidemarkBuilder/windows/WindowFonts.h"
#include "VellTidemarkBuilder/windows/WindowGeometry.h"
#include "VellTidemarkBuilder/windows/frmAbout.h"
#include "VellTidemarkBuilder/windows/frmCheckSchedule.h"
#include "VellTidemarkBuilder/windows/frmOptions.h"
#include "VellTidemarkBuilder/windows/frmPublishing.h"
#include "VellTidemarkBuilder/windows/frmScheduleFormat.h"
#include "VellTidemarkBuilder/windows/frmStatus.h"
#include "VellWebObjects/dates/DateOperations.h"
#include "errors/AutomationError.h"

namespace vell::windows {

frmMain::frmMain(MainServices services) : services_(std::move(services)) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Tidemark"));
    setWindowIcon(ApplicationIcon());
    setFont(WindowFont());
    imgMenu = MenuImages();
    BuildMenus();
    BuildToolBar();
    sbStatusBar = new QStatusBar(this);
    sbStatusBar->setObjectName(QStringLiteral("sbStatusBar"));
    AddStatusPanels(*sbStatusBar);
    setStatusBar(sbStatusBar);
    setCentralWidget(new QWidget(this));  // keeps the bars in place; the view is placed by SizeControls
    brwWebView = services_.createBrowser(this);
    brwWebView->setObjectName(QStringLiteral("brwWebView"));
    barProblem = new ProblemBar(this);
    connect(barProblem, &ProblemBar::CheckScheduleRequested, this, &frmMain::CheckSchedule);
    connect(barProblem, &ProblemBar::ScheduleFormatRequested, this, &frmMain::ScheduleFormatChoice);
    connect(barProblem, &ProblemBar::PublishingRequested, this, &frmMain::Publishing);
    scheduleWatch_ = new ScheduleFileWatch(this);
    connect(scheduleWatch_, &ScheduleFileWatch::Saved, this, &frmMain::RefreshPreviewAfterSave);
    styleSheetWatch_ = new ScheduleFileWatch(this);
    connect(styleSheetWatch_, &ScheduleFileWatch::Saved, this, &frmMain::RefreshPreviewAfterSave);
}

frmMain::~frmMain() = default;

void frmMain::KeepPreviewFolder(std::unique_ptr<PreviewFolder> folder) { previewFolder_ = std::move(folder); }

void frmMain::BuildMenus() {
    auto entry = [this](QMenu* menu, const char* caption, const char* name, auto command) {
        QAction* action = menu->addAction(QString::fromLatin1(caption));
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, command);
        return action;
    };
    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFileProperties = entry(mnuFile, "Propert&ies...", "mnuFileProperties", &frmMain::Properties);
    mnuDate = entry(mnuFile, "Select &Date...", "mnuDate", &frmMain::SelectDate);
    mnuFile->addSeparator();
    mnuGenHTML = entry(mnuFile, "&Generate HTML Files...", "mnuGenHTML", &frmMain::Generate);
    mnuFile->addSeparator();
    mnuFileExit = entry(mnuFile, "E&xit", "mnuFileExit", [this] { close(); });
    mnuOptions = menuBar()->addMenu(QStringLiteral("&Options"));
    mnuOptions->setObjectName(QStringLiteral("mnuOptions"));
    mnuOptionsPublishing = entry(mnuOptions, "&Publishing...", "mnuOptionsPublishing", &frmMain::Publishing);
    mnuOptionsScheduleFormat =
        entry(mnuOptions, "Schedule &Format...", "mnuOptionsScheduleFormat", &frmMain::ScheduleFormatChoice);
    mnuOptionsCheckSchedule =
        entry(mnuOptions, "&Check Schedule...", "mnuOptionsCheckSchedule", &frmMain::CheckSchedule);
    mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelpAbout = entry(mnuHelp, "&About...", "mnuHelpAbout", &frmMain::About);
}

void frmMain::BuildToolBar() {
    tbToolBar = addToolBar(QStringLiteral("Toolbar"));
    tbToolBar->setObjectName(QStringLiteral("tbToolBar"));
    tbToolBar->setMovable(false);
    const std::pair<const char*, const char*> buttons[] = {
        {"PROP", "Edit Properties"}, {"DATE", "Select Date for Preview"}, {"GEN", "Generate HTML"}};
    for (const auto& [key, tip] : buttons) {
        QAction* action = tbToolBar->addAction(imgMenu.value(QString::fromLatin1(key)), QString::fromLatin1(tip));
        action->setObjectName(QString::fromLatin1(key));
        action->setData(QString::fromLatin1(key));
        action->setToolTip(QString::fromLatin1(tip));
    }
    connect(tbToolBar, &QToolBar::actionTriggered, this,
            [this](QAction* action) { tbToolBar_ButtonClick(action->data().toString()); });
}

void frmMain::Form_Load() {
    settings = RunSettings::Defaults();
    const auto store = OpenUserSettings();
    LoadPublishingChoices(*store, settings);
    LoadScheduleFormatChoices(*store, settings);
    // A value stored unchecked by an earlier version is not used, and the bar says so.
    const std::vector<PublishingProblem> refused = TakeOutRefusedChoices(settings, services_.builder.createCalendar);
    RestoreGeometry();
    FirstPreview(refused);
}

void frmMain::FirstPreview(const std::vector<PublishingProblem>& refused) {
    // A stored style sheet that has gone must not stop the start with a bare "Path not found":
    // the preview goes on with the built-in one and the bar says which setting it is.
    const std::optional<AutomationError> sheetError = settings.pageFormat.StyleSheetFileProblem();
    if (!sheetError && refused.empty()) return RefreshPreviewReportingErrors();
    RunSettings builtInSheet = settings;
    if (sheetError) builtInSheet.pageFormat.styleSheetFile.clear();
    WhileBusy([&] { RunReportingErrors([&] { RefreshPreview(builtInSheet); }); });
    std::optional<LiveProblem> problem;
    if (sheetError)
        problem = StyleSheetProblem(ErrorText(sheetError->Number(), QString::fromStdString(sheetError->Description())),
                                    settings);
    if (!refused.empty())
        problem = problem ? Joined(*problem, RefusedChoicesProblem(refused)) : RefusedChoicesProblem(refused);
    barProblem->ShowProblem(*problem);
    SizeControls();
}

void frmMain::RestoreGeometry() {
    const MainGeometry stored = LoadMainGeometry(*OpenUserSettings());
    const double dpi = logicalDpiX();
    const QRect outer(TwipsToPixels(stored.left, dpi), TwipsToPixels(stored.top, dpi), TwipsToPixels(stored.width, dpi),
                      TwipsToPixels(stored.height, dpi));
    const QScreen* place = QGuiApplication::screenAt(outer.topLeft());
    restoredOuter_ = FitOnScreen(outer, (place ? place : screen())->availableGeometry());
    // A window manager draws the frame only after the first show; the stored inside size tells its size now.
    storedFrame_.reset();
    if (stored.inside)
        storedFrame_ = outer.size() - QSize(TwipsToPixels(stored.inside->width(), dpi),
                                            TwipsToPixels(stored.inside->height(), dpi));
    ApplyRestoredGeometry();
}

void frmMain::ApplyRestoredGeometry() {
    // The position is the frame's corner already; the size set is the inside, so the frame comes off.
    const QSize frame = storedFrame_.value_or(frameGeometry().size() - size());
    move(restoredOuter_->topLeft());
    resize(restoredOuter_->size() - frame);
}

void frmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Without a stored inside size, the frame is known at the first show on some platforms; the
    // outer size is made right then.
    if (restoredOuter_ && !storedFrame_ && frameGeometry().size() != restoredOuter_->size()) ApplyRestoredGeometry();
    restoredOuter_.reset();
}

HTMLBuilder frmMain::NewBuilder() const {
    HTMLBuilder builder(services_.builder, settings);
    builder.msFileName = gsPreviewFile.toStdString();
    return builder;
}

void frmMain::FollowFiles() {
    scheduleWatch_->Follow(QString::fromStdString(settings.msSpreadsheetFile));
    const PageFormatSettings& format = settings.pageFormat;
    styleSheetWatch_->Follow(TraitsOf(format.format).writesStyleSheet ? QString::fromStdString(format.styleSheetFile)
                                                                      : QString());
}

void frmMain::RefreshPreview(const RunSettings& used) {
    FollowFiles();
    HTMLBuilder builder(services_.builder, used);
    builder.msFileName = gsPreviewFile.toStdString();
    builder.RebuildFile();
    brwWebView->Navigate(gsPreviewFile);
}

void frmMain::WhileBusy(const std::function<void()>& work) {
    struct Ending {
        frmMain* main;
        ~Ending() { main->EndBusy(); }
    };
    ++busy_;
    const Ending ending{this};
    work();
}

void frmMain::EndBusy() {
    if (--busy_ > 0 || !savedWhileBusy_) return;
    savedWhileBusy_ = false;
    // Once the operation has unwound: a refresh inside it would be overwritten by the rest of it.
    QTimer::singleShot(0, this, &frmMain::RefreshPreviewAfterSave);
}

void frmMain::RefreshPreviewReportingErrors() {
    WhileBusy([this] {
        barProblem->Clear();
        RunReportingErrors([this] { RefreshPreview(settings); });
    });
    SizeControls();
}

void frmMain::RefreshPreviewAfterSave() {
    // A save during a refresh or a run (while one of its message boxes is open, or while a run lets
    // the window repaint) waits until it has ended, so that the newest save is what stays shown.
    if (busy_ > 0) {
        savedWhileBusy_ = true;
        return;
    }
    WhileBusy([this] { RefreshShowingProblems(); });
    SizeControls();
}

void frmMain::RefreshShowingProblems() {
    // The user is editing in another program: what this refresh finds goes into the bar, not into
    // message boxes.
    RunSettings used = settings;
    const std::optional<AutomationError> sheetError = settings.pageFormat.StyleSheetFileProblem();
    if (sheetError) used.pageFormat.styleSheetFile.clear();
    QStringList problems;
    {
        CollectedMessages messages;
        RunCollectingErrors(messages, [&] { RefreshPreview(used); });
        problems = messages.Texts();
    }
    if (!problems.isEmpty()) {
        barProblem->ShowProblem(ScheduleProblem(problems, settings));
    } else if (sheetError) {
        barProblem->ShowProblem(StyleSheetProblem(
            ErrorText(sheetError->Number(), QString::fromStdString(sheetError->Description())), settings));
    } else {
        barProblem->Clear();
    }
}

void frmMain::SizeControls() {
    // Inside the area the menu bar, toolbar and status bar leave, two twips in from every edge;
    // a size that would be negative (minimised, very small window) is left as it was.
    const double dpi = logicalDpiX();
    const int margin = TwipsToPixels(2, dpi);
    const int innerWidth = width();
    const int innerHeight = height() - menuBar()->height();
    QRect place = brwWebView->geometry();
    place.moveLeft(margin);
    if (innerWidth - 2 * margin >= 0) place.setWidth(innerWidth - 2 * margin);
    place.moveTop(menuBar()->height() + tbToolBar->height() + margin);
    int height = innerHeight - sbStatusBar->height() - tbToolBar->height() - 2 * margin;
    if (barProblem->isVisible()) {
        // The bar takes what its wrapped text needs, at most half the space, from the preview's top.
        const int barHeight = std::min(barProblem->heightForWidth(place.width()), std::max(height / 2, 0));
        barProblem->setGeometry(place.left(), place.top(), place.width(), barHeight);
        place.moveTop(place.top() + barHeight);
        height -= barHeight;
    }
    if (height >= 0) place.setHeight(height);
    brwWebView->setGeometry(place);
}

void frmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    SizeControls();
}

void frmMain::tbToolBar_ButtonClick(const QString& key) {
    switch (CommandForKey(key.toStdString())) {
        case ToolbarCommand::Properties: Properties(); break;
        case ToolbarCommand::Generate: Generate(); break;
        case ToolbarCommand::SelectDate: SelectDate(); break;
        case ToolbarCommand::None: break;
    }
}

void frmMain::Properties() {
    frmOptions dialog(this);
    dialog.runDateDialog = services_.runDateDialog;
    dialog.settings = settings;
    dialog.exec();
    if (dialog.mbCancel) return;
    const std::string before = settings.msSpreadsheetFile;
    settings = dialog.settings;
    // Another schedule file is read with the choices made for it.
    if (settings.msSpreadsheetFile != before) LoadScheduleFormatChoices(*OpenUserSettings(), settings);
    RefreshPreviewReportingErrors();
}

void frmMain::SelectDate() {
    settings.mdtSelected = services_.runDateDialog(this, settings.mdtSelected);
    RefreshPreviewReportingErrors();
}

void frmMain::Generate() {
    WhileBusy([this] {
        frmStatus progress(this);
        progress.ParentForm = this;
        RunReportingErrors([&progress] { progress.Form_Load(); });
        progress.close();  // also after a failed run
        brwWebView->Navigate(gsPreviewFile);
    });
}

void frmMain::About() {
    frmAbout about(this);
    about.exec();
}

void frmMain::Publishing() {
    frmPublishing dialog(this, settings, services_.builder.createCalendar);
    if (dialog.exec() != QDialog::Accepted) return;
    const bool formatChanged = dialog.settings.pageFormat != settings.pageFormat;
    settings = dialog.settings;
    SavePublishingChoices(*OpenUserSettings(), settings);
    // The live preview shows the pages in the format they will be written in.
    if (formatChanged) RefreshPreviewReportingErrors();
    FollowFiles();  // another style sheet file, or none
}

void frmMain::ScheduleFormatChoice() {
    frmScheduleFormat dialog(this, settings);
    if (dialog.exec() != QDialog::Accepted) return;
    settings = dialog.settings;
    SaveScheduleFormatChoices(*OpenUserSettings(), settings);
    RefreshPreviewReportingErrors();  // the same file may read differently now
}

void frmMain::CheckSchedule() {
    frmCheckSchedule window(this, settings);
    window.exec();
}

void frmMain::closeEvent(QCloseEvent* event) {
    Form_Unload();
    QMainWindow::closeEvent(event);
}

void frmMain::Form_Unload() {
    // Windows left over (hidden dialogs, the splash) close first, the most recent first.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        QWidget* window = *it;
        if (window != this && window->isWindow() && window->windowType() != Qt::Popup &&
            window->windowType() != Qt::ToolTip)
            window->close();
    }
    if (isMinimized()) return;  // a minimised window keeps the stored place
    const double dpi = logicalDpiX();
    const auto twips = [dpi](int pixels) { return static_cast<float>(PixelsToTwips(pixels, dpi)); };
    const QRect outer = frameGeometry();
    SaveMainGeometry(*OpenUserSettings(), {twips(x()), twips(y()), twips(outer.width()), twips(outer.height()),
                                           QSizeF(twips(width()), twips(height()))});
}

}  // namespace vell::windows
