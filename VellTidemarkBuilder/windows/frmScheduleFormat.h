// frmScheduleFormat: how the schedule file is written: the order of a date's numbers, the field
// separator, whether the first line names the columns, and the worksheet of a workbook.
#pragma once

#include <QDialog>

#include "VellTidemarkBuilder/builder/RunSettings.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace vell::windows {

class frmScheduleFormat final : public QDialog {
    Q_OBJECT
public:
    explicit frmScheduleFormat(QWidget* owner, const RunSettings& settings);

    /// The settings with the choices made; the others as given.
    RunSettings settings;

    QComboBox* cboDateOrder;       // item data: DateOrder
    QComboBox* cboFieldSeparator;  // item data: FieldSeparator
    QCheckBox* chkHeaderLine;
    QLineEdit* txtSheetName;  // empty: the first worksheet

    /// Takes the choices and closes.
    void accept() override;
};

}  // namespace vell::windows
