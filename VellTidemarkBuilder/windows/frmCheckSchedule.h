// frmCheckSchedule: every problem of the schedule file at once, each with its place and what to do,
// and a summary of what a run would make of the file.
#pragma once

#include <QDialog>

#include "VellTidemarkBuilder/builder/RunSettings.h"
#include "VellTidemarkBuilder/windows/FindingsModel.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

namespace vell::windows {

class frmCheckSchedule final : public QDialog {
    Q_OBJECT
public:
    /// Checks the run's schedule file, read with the run's format, before the window is shown.
    explicit frmCheckSchedule(QWidget* owner, const RunSettings& settings);

    static constexpr int colLine = FindingsModel::colLine;
    static constexpr int colProblem = FindingsModel::colProblem;
    static constexpr int colHint = FindingsModel::colHint;

    QLabel* lblFile;
    QLineEdit* txtFilter;     // shows only the rows containing its text (any column, or the record)
    QTableView* tblFindings;  // one row a finding, one line high; the record's text as the row's tool tip
    QPlainTextEdit* txtDetail;  // the current row in full: place, problem, record and hint
    QLabel* lblResult;          // "No problems found" when clean
    QLabel* lblSummary;
    QPushButton* btnCheckAgain;
    QPushButton* btnClose;

    /// The selected rows as tab-separated lines (place, problem, hint), in the table's order.
    QString SelectedRowsText() const;
    /// Reads the file again and shows what it holds now.
    void CheckAgain();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* MakeFilterRow();
    QTableView* MakeTable();
    void ShowFindings(std::vector<FindingRow> rows, const QString& result, const QString& summary);
    void ShowCurrentDetail();
    void CopySelectedRows();

    RunSettings settings_;
    FindingsModel* findings_;
    QSortFilterProxyModel* shown_;
    QWidget* filterRow_;
};

}  // namespace vell::windows
