// frmCheckSchedule: every problem of the schedule file at once, each with its line and what to do,
// and a summary of what a run would make of the file.
#pragma once

#include <QDialog>

#include "VellTidemarkBuilder/builder/RunSettings.h"
#include "VellWebObjects/schedule/ScheduleCheck.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace vell::windows {

class frmCheckSchedule final : public QDialog {
    Q_OBJECT
public:
    /// Checks the run's schedule file, read with the run's format, before the window is shown.
    explicit frmCheckSchedule(QWidget* owner, const RunSettings& settings);

    enum Column { colLine, colProblem, colHint };

    QLabel* lblFile;
    QTableWidget* tblFindings;  // one row a finding; the record's text as the row's tool tip
    QLabel* lblResult;          // "No problems found" when clean
    QLabel* lblSummary;
    QPushButton* btnClose;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FitRowsInView();
    void ShowReport(const CheckReport& report);
    void ShowUnreadable(int number, const QString& description);
    void SetRow(int row, const QString& line, const QString& problem, const QString& hint, const QString& text);
};

}  // namespace vell::windows
