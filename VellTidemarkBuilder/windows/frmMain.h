// frmMain: the main window. Holds the settings of the current run, shows the preview of one day
// and runs the commands Properties, Select Date, Generate, About and Exit, and the Options menu's.
#pragma once

#include <QMainWindow>
#include <QMap>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "VellTidemarkBuilder/builder/HTMLBuilder.h"
#include "VellTidemarkBuilder/builder/PublishingChecks.h"
#include "VellTidemarkBuilder/builder/RunSettings.h"
#include "VellTidemarkBuilder/windows/PreviewBrowser.h"
#include "VellTidemarkBuilder/windows/ScheduleFileWatch.h"
#include "VellTidemarkBuilder/windows/frmDateDlg.h"

class QAction;
class QMenu;
class QStatusBar;
class QToolBar;

namespace vell::windows {

class PreviewFolder;
class ProblemBar;

/// What the main window needs from the program; tests fill it with fakes.
struct MainServices {
    BuilderServices builder;              // copied into every HTMLBuilder
    PreviewBrowserFactory createBrowser;  // brwWebView
    DateDialogRunner runDateDialog = &RunDateDialog;
};

class frmMain final : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(MainServices services);
    ~frmMain() override;

    /// The settings of the current run; other windows read and write them.
    RunSettings settings;

    /// Load handling: defaults, stored geometry, first preview. The window stays hidden.
    void Form_Load();
    /// The toolbar's button click: "PROP", then "GEN", then "DATE"; any other key does nothing.
    void tbToolBar_ButtonClick(const QString& key);

    /// A generation driver holding the current settings and the preview file's path.
    HTMLBuilder NewBuilder() const;
    /// The folder of the preview file lives as long as the window.
    void KeepPreviewFolder(std::unique_ptr<PreviewFolder> folder);

    QToolBar* tbToolBar;
    PreviewBrowser* brwWebView;
    QStatusBar* sbStatusBar;
    ProblemBar* barProblem;  // above the preview: what a refresh after a save found wrong
    QMap<QString, QIcon> imgMenu;
    QMenu* mnuFile;
    QMenu* mnuOptions;
    QMenu* mnuHelp;
    QAction* mnuFileProperties;
    QAction* mnuDate;
    QAction* mnuGenHTML;
    QAction* mnuFileExit;
    QAction* mnuHelpAbout;
    QAction* mnuOptionsPublishing;
    QAction* mnuOptionsScheduleFormat;
    QAction* mnuOptionsCheckSchedule;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildMenus();
    void BuildToolBar();
    void RefreshPreview(const RunSettings& used);
    void RefreshPreviewReportingErrors();
    void RefreshPreviewAfterSave();
    void RefreshShowingProblems();
    void FirstPreview(const std::vector<PublishingProblem>& refused);
    void FollowFiles();
    void WhileBusy(const std::function<void()>& work);
    void EndBusy();
    void SizeControls();
    void RestoreGeometry();
    void ApplyRestoredGeometry();
    void Form_Unload();
    void Properties();
    void SelectDate();
    void Generate();
    void About();
    void Publishing();
    void ScheduleFormatChoice();
    void CheckSchedule();

    MainServices services_;
    std::optional<QRect> restoredOuter_;  // from the load until the first show
    std::optional<QSize> storedFrame_;    // the frame's size when the window was last closed
    ScheduleFileWatch* scheduleWatch_;    // the preview follows saves of the schedule file
    ScheduleFileWatch* styleSheetWatch_;  // ... and of the Publishing style sheet
    int busy_ = 0;                        // a refresh or generation is under way (nested: its message boxes)
    bool savedWhileBusy_ = false;         // a save came meanwhile: refresh once it has ended
    std::unique_ptr<PreviewFolder> previewFolder_;
};

}  // namespace vell::windows
