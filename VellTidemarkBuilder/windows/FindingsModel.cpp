/*
 * Turns findings into rows of display strings and serves them as a flat table for a view. SetRows
 * replaces every row at once. data answers the display, tooltip and search roles. headerData names
 * the first column from the first row. RowsAsText and DetailText build the copied text and the
 * detail text from the same rows.
 */
#include "VellTidemarkBuilder/windows/FindingsModel.h"

#include <algorithm>
#include <map>

namespace vell::windows {
namespace {

// Any column other than the three named ones shows empty.
QString CellText(const FindingRow& row, int column) {
    switch (column) {
        case FindingsModel::colLine: return row.place;
        case FindingsModel::colProblem: return row.problem;
        case FindingsModel::colHint: return row.hint;
        default: return {};
    }
}

// Tabs and line breaks become spaces, so a cell shows one line and copied rows stay tab-separated.
QString OneLine(QString text) {
    for (QChar& c : text)
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')) c = QLatin1Char(' ');
    return text;
}

}  // namespace

FindingRow RowOf(const Finding& finding) {
    // A note's problem is prefixed with "Note: ". A finding counts as in a workbook when it names
    // a cell.
    return {QString::fromStdString(FindingPlace(finding)),
            (finding.note ? QStringLiteral("Note: ") : QString()) + QString::fromStdString(finding.problem),
            QString::fromStdString(finding.hint), QString::fromStdString(finding.text), !finding.cell.empty()};
}

void FindingsModel::SetRows(std::vector<FindingRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
    // The first column's caption depends on the new first row, so the header is told to refresh
    // it.
    emit headerDataChanged(Qt::Horizontal, colLine, colLine);
}

int FindingsModel::rowCount(const QModelIndex& parent) const {
    // A valid parent would be a cell; cells have no children in a flat table.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int FindingsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

QVariant FindingsModel::data(const QModelIndex& index, int role) const {
    // Invalid indexes and rows past the end get an empty variant.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const FindingRow& row = Row(index.row());
    switch (role) {
        case Qt::DisplayRole: return OneLine(CellText(row, index.column()));  // rows are one line high
        case Qt::ToolTipRole: return row.text.isEmpty() ? QVariant() : QVariant(row.text);
        // All four fields are joined with line breaks, so a filter on this role matches text in
        // any of them, including the record.
        case kSearchRole: return QStringList{row.place, row.problem, row.hint, row.text}.join(QLatin1Char('\n'));
        default: return {};
    }
}

QVariant FindingsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
        case colLine: {
            // A workbook's findings name cells; a text file's name lines.
            const bool cells = !rows_.empty() && rows_.front().inWorkbook;
            return cells ? QStringLiteral("Cell") : QStringLiteral("Line");
        }
        case colProblem: return QStringLiteral("Problem");
        case colHint: return QStringLiteral("Hint");
        default: return {};
    }
}

QString RowsAsText(const QModelIndexList& indexes) {
    // The map keeps one index per row when several cells of a row are selected, and sorts the
    // rows.
    std::map<int, QModelIndex> rows;  // by row: each once, in order
    for (const QModelIndex& index : indexes) rows.emplace(index.row(), index);
    QString text;
    for (const auto& [row, index] : rows) {
        QStringList cells;
        // Every column of the row is copied, not only the selected cells.
        for (int column = 0; column < index.model()->columnCount(); ++column)
            cells << OneLine(index.sibling(row, column).data().toString());
        text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

QString DetailText(const FindingRow& row) {
    QString text = row.problem;
    // With place "B4" in a workbook and problem "P", the text starts "Cell B4: P". The record and
    // the hint follow on their own lines when present.
    if (!row.place.isEmpty())
        text.prepend((row.inWorkbook ? QStringLiteral("Cell ") : QStringLiteral("Line ")) + row.place + QStringLiteral(": "));
    if (!row.text.isEmpty()) text += QStringLiteral("\nRecord: ") + row.text;
    if (!row.hint.isEmpty()) text += QStringLiteral("\nHint: ") + row.hint;
    return text;
}

}  // namespace vell::windows
