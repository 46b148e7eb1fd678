// frmOptions: "Calendar Properties", where all settings of a run are edited at once. The caller
// fills the public values, shows the dialog modally and reads them back when mbCancel is False.
#pragma once

#include <QDialog>

#include "VellTidemarkBuilder/builder/RunSettings.h"
#include "VellTidemarkBuilder/windows/frmDateDlg.h"
#include "VellWebObjects/dates/Date.h"

class QButtonGroup;
class QCheckBox;
class QFileDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace vell::windows {

class frmOptions final : public QDialog {
    Q_OBJECT
public:
    explicit frmOptions(QWidget* owner);

    bool mbCancel = true;
    /// The settings shown and edited; txtSpreadsheetFile holds settings.msSpreadsheetFile.
    RunSettings settings;

    /// Runs the date dialog for the three date buttons.
    DateDialogRunner runDateDialog = &RunDateDialog;

    QLineEdit* txtSpreadsheetFile;
    QPushButton* btnFileSelect;
    QLineEdit* txtPrefix;
    QLineEdit* txtOutputDir;
    QPushButton* btnOutputDir;
    QLabel* lbDateOut;
    QPushButton* btnDate;
    QGroupBox* Frame1;
    QRadioButton* rbGenerateOption[3];
    QLabel* lbStartDate;
    QPushButton* btnStartDate;
    QLabel* lbEndDate;
    QPushButton* btnEndDate;
    QCheckBox* chbWithItems;
    QPlainTextEdit* txtPreInclude;
    QPlainTextEdit* txtPostInclude;
    QPushButton* btnOk;
    QPushButton* btnCancel;
    QFileDialog* dlgFile;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildControls();
    void BuildFrame();
    void Form_Load();
    void rbGenerateOption_Click(int index);
    void PickDate(DATE& date, QLabel* label, bool dateOnly);
    void btnFileSelect_Click();
    void btnOutputDir_Click();
    void btnOk_Click();

    QButtonGroup* options_;
    QString lastFile_;  // dlgFile's file name, kept while the dialog lives
    bool loaded_ = false;
};

}  // namespace vell::windows
