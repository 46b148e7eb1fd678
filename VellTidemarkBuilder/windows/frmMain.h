// frmMain: the main window. Holds the settings of the current run, shows the preview of one day
// and runs the commands Properties, Select Date, Generate, About and Exit, and the Options menu's.
#pragma once

#include <QMainWindow>
#include <QMap>
#include <optional>

#include "VellTidemarkBuilder/builder/HTMLBuilder.h"
#include "VellTidemarkBuilder/builder/RunSettings.h"
#include "VellTidemarkBuilder/windows/PreviewBrowser.h"
#include "VellTidemarkBuilder/windows/ScheduleFileWatch.h"
#include "VellTidemarkBuilder/windows/frmDateDlg.h"

class QAction;
class QMenu;
class QStatusBar;
class QToolBar;

namespace vell::windows {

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

    /// The settings of the current run; other windows read and write them.
    RunSettings settings;

    /// Load handling: defaults, stored geometry, first preview. The window stays hidden.
    void Form_Load();
    /// The toolbar's button click: "PROP", then "GEN", then "DATE"; any other key does nothing.
    void tbToolBar_ButtonClick(const QString& key);

    /// A generation driver holding the current settings and the preview file's path.
    HTMLBuilder NewBuilder() const;

    QToolBar* tbToolBar;
    PreviewBrowser* brwWebView;
    QStatusBar* sbStatusBar;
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
    void RefreshPreview();
    void RefreshPreviewReportingErrors();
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
};

}  // namespace vell::windows
