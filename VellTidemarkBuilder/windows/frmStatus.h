// frmStatus: "Generating HTML", runs one generation with its progress bar behind the driver.
#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

namespace vell::windows {

class frmMain;

class frmStatus final : public QDialog {
    Q_OBJECT
public:
    explicit frmStatus(QWidget* owner);

    /// The window whose settings the run uses; set before Form_Load.
    frmMain* ParentForm = nullptr;

    /// The job: shows the window, generates every page, reports success and hides the window.
    /// A failure of the run is not trapped: it leaves as AutomationError.
    void Form_Load();

    QLabel* lbStatus;
    QProgressBar* prgBar;
};

}  // namespace vell::windows
