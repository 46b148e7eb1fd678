/*
 * Runs one page generation in a small status window. The constructor only builds the label and a
 * progress bar without text. Form_Load shows the window and builds an HTMLBuilder from ParentForm.
 * It routes the builder's progress to the bar through an adapter and runs the generation under a
 * wait cursor. It then reports the outcome in messages and hides the window.
 */
#include "VellTidemarkBuilder/windows/frmStatus.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>

#include "VellTidemarkBuilder/builder/HTMLBuilder.h"
#include "VellTidemarkBuilder/windows/AppIcons.h"
#include "VellTidemarkBuilder/windows/Controls.h"
#include "VellTidemarkBuilder/windows/Messages.h"
#include "VellTidemarkBuilder/windows/ProgressBarAdapter.h"
#include "VellTidemarkBuilder/windows/WindowFonts.h"
#include "VellTidemarkBuilder/windows/frmMain.h"

namespace vell::windows {
namespace {

// Puts the hourglass on the window for as long as it lives.
class WaitCursor {
public:
    // The cursor is set in the constructor and cleared in the destructor, so it comes off even
    // when the run throws; copying is deleted so only one object clears it.
    explicit WaitCursor(QWidget& window) : window_(window) { window_.setCursor(Qt::WaitCursor); }
    ~WaitCursor() { window_.unsetCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    QWidget& window_;
};

}  // namespace

frmStatus::frmStatus(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmStatus"));
    setWindowTitle(QStringLiteral("Generating HTML"));
    setWindowIcon(ApplicationIcon());
    setFont(WindowFont());
    FixSizeTwips(this, 5424, 900);
    lbStatus = MakeControl<QLabel>(this, "lbStatus", {960, 60, 3372, 192}, QStringLiteral("Writing HTML Pages..."));
    lbStatus->setAlignment(Qt::AlignCenter);
    prgBar = MakeControl<QProgressBar>(this, "prgBar", {360, 360, 4692, 252});
    prgBar->setTextVisible(false);
}

void frmStatus::Form_Load() {
    show();
    // Lets the window paint before the run keeps the thread busy.
    QCoreApplication::processEvents();
    ProgressBarAdapter progress(*prgBar);
    HTMLBuilder builder = ParentForm->NewBuilder();
    // progress lives on this stack frame, so the builder's pointer refers to it for the whole
    // RunGenerate call below.
    builder.mctlProgressBar = &progress;
    RunOutcome outcome;
    {
        WaitCursor hourglass(*this);
        outcome = builder.RunGenerate();
    }
    // The three outcomes are checked independently, so one run can show up to three messages.
    if (outcome.completed)
        ShowMessage(QStringLiteral("HTML successfully generated in directory: ") +
                    QString::fromStdString(ParentForm->settings.msOutputDir));
    if (outcome.feedKept) ShowMessage(QStringLiteral("The calendar feed was kept: the schedule had problems."));
    if (outcome.staleFilesKept > 0) ShowMessage(QString::fromStdString(StaleKeptText(outcome.staleFilesKept) + "."));
    hide();
}

}  // namespace vell::windows
