// FindingsModel: the findings of a schedule check as a table of one-line rows (place, problem,
// hint), with the record's text as each row's tool tip, and the rows as text for the clipboard.
#pragma once

#include <QAbstractTableModel>
#include <QModelIndexList>
#include <QString>
#include <vector>

#include "VellWebObjects/schedule/ScheduleCheck.h"

namespace vell::windows {

/// One row as the window shows it.
struct FindingRow {
    QString place;    // "17", or "Plan!A17" in a workbook: as the command line names it
    QString problem;  // "Note: " before a note
    QString hint;
    QString text;  // the record as read; empty when there is none
    bool inWorkbook = false;
};

FindingRow RowOf(const Finding& finding);

class FindingsModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { colLine, colProblem, colHint, kColumns };
    /// Every column's text and the record's, for a filter that finds a line by any of them.
    static constexpr int kSearchRole = Qt::UserRole + 1;

    using QAbstractTableModel::QAbstractTableModel;

    void SetRows(std::vector<FindingRow> rows);
    const FindingRow& Row(int row) const { return rows_.at(static_cast<size_t>(row)); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<FindingRow> rows_;
};

/// The rows of the indexes (any column; each row once, in the order of the list's rows), one line
/// each, their columns separated by tabs; a tab or line break inside a cell becomes a space.
QString RowsAsText(const QModelIndexList& indexes);

/// The whole of one row for the detail pane: its place and problem, the record, the hint.
QString DetailText(const FindingRow& row);

}  // namespace vell::windows
