/*
 * Checks the schedule file and shows its findings in a filterable table, with a detail pane below
 * it. CheckAgain reads the file with CheckScheduleFile, turns each Finding into a FindingRow and
 * passes the rows, the result text and the summary to ShowFindings, which loads them into
 * FindingsModel. The proxy shown_ sits between that model and the table, and it filters on the
 * model's search role as the Find box changes. The table's current row, mapped back to the source
 * model, fills txtDetail. A result with no rows hides the filter row, the table and the detail
 * pane and shrinks the window to its text; rows bring them back at a size that fits the screen.
 */
#include "VellTidemarkBuilder/windows/frmCheckSchedule.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "VellTidemarkBuilder/windows/Messages.h"
#include "VellTidemarkBuilder/windows/WindowGeometry.h"
#include "errors/AutomationError.h"

namespace vell::windows {
namespace {

// The size the window opens at with findings to show, and the width of a clean result's window; a
// smaller screen makes them smaller.
constexpr QSize kFindingsSize(760, 440);
// Only the width is fixed for a clean result; the height comes from the layout in ShowFindings.
constexpr int kCleanWidth = 520;

QLabel* MakeLabel(QWidget* owner, const char* name) {
    auto* label = new QLabel(owner);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // With a Maximum vertical policy a label never grows past its text, so any spare height goes
    // to the table, which has stretch 1.
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    return label;
}

// The hints name this program's controls, not the command line's options.
ChoiceWords DesktopChoiceWords() {
    ChoiceWords words;
    words.dayFirst = "choose \"Day first\" as the date order under Options > Schedule Format";
    words.dayFirstAfterDateHint = "for day-first files choose \"Day first\" under Options > Schedule Format";
    words.headerLine = "tick \"The first line is a header\" under Options > Schedule Format, or delete the line";
    words.separator =
        "choose the {name} as the field separator under Options > Schedule Format (or detect it from the first line)";
    words.userRange = "generate again with a user range from {from} to {to} (File > Properties)";
    words.combination = "under Options > Schedule Format, {options}";
    words.separatorOption = "choose the {name} as the field separator";
    words.dateOrderOption = "choose \"{caption}\" as the date order";
    // The day-first option and the general date-order option share the same text.
    words.dayFirstOption = words.dateOrderOption;
    words.headerOption = "tick \"The first line is a header\"";
    words.optionJoiner = ", ";
    return words;
}

QString ResultText(const CheckReport& report) {
    // Findings with note set are not counted: three findings, one of them a note, give "2 problems
    // found". A report holding only notes says "No problems found", yet the table still lists the
    // notes.
    const auto problems = std::count_if(report.findings.begin(), report.findings.end(),
                                        [](const Finding& finding) { return !finding.note; });
    return problems == 0   ? QStringLiteral("No problems found")
           : problems == 1 ? QStringLiteral("1 problem found")
                           : QString::number(problems) + QStringLiteral(" problems found");
}

}  // namespace

frmCheckSchedule::frmCheckSchedule(QWidget* owner, const RunSettings& settings)
    : QDialog(owner), settings_(settings), findings_(new FindingsModel(this)), shown_(new QSortFilterProxyModel(this)) {
    setObjectName(QStringLiteral("frmCheckSchedule"));
    setWindowTitle(QStringLiteral("Check Schedule"));
    lblFile = MakeLabel(this, "lblFile");
    lblFile->setText(QStringLiteral("Schedule file: ") + QString::fromStdString(settings.msSpreadsheetFile));
    filterRow_ = MakeFilterRow();
    tblFindings = MakeTable();
    txtDetail = new QPlainTextEdit(this);
    txtDetail->setObjectName(QStringLiteral("txtDetail"));
    txtDetail->setReadOnly(true);
    txtDetail->setTabChangesFocus(true);
    // The pane is fixed at four text lines, plus the frame on both sides, plus 8 pixels, so that
    // extra window height goes to the table instead.
    txtDetail->setFixedHeight(txtDetail->fontMetrics().lineSpacing() * 4 + 2 * txtDetail->frameWidth() + 8);
    lblResult = MakeLabel(this, "lblResult");
    lblSummary = MakeLabel(this, "lblSummary");
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    btnCheckAgain = buttons->addButton(QStringLiteral("Check &Again"), QDialogButtonBox::ActionRole);
    btnCheckAgain->setObjectName(QStringLiteral("btnCheckAgain"));
    btnClose = buttons->button(QDialogButtonBox::Close);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    // The Close button has the reject role, so it and Escape both end the dialog through reject.
    connect(buttons, &QDialogButtonBox::rejected, this, &frmCheckSchedule::reject);
    connect(btnCheckAgain, &QPushButton::clicked, this, &frmCheckSchedule::CheckAgain);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblFile);
    layout->addWidget(filterRow_);
    layout->addWidget(tblFindings, 1);
    layout->addWidget(txtDetail);
    layout->addWidget(lblResult);
    layout->addWidget(lblSummary);
    layout->addWidget(buttons);
    // The first check runs in the constructor, so the window is already filled and sized when the
    // caller shows it.
    CheckAgain();
}

QWidget* frmCheckSchedule::MakeFilterRow() {
    auto* row = new QWidget(this);
    txtFilter = new QLineEdit(row);
    txtFilter->setObjectName(QStringLiteral("txtFilter"));
    txtFilter->setPlaceholderText(QStringLiteral("a line number, a word of the record, problem or hint"));
    txtFilter->setClearButtonEnabled(true);
    auto* label = new QLabel(QStringLiteral("&Find:"), row);
    label->setObjectName(QStringLiteral("lblFilter"));
    label->setBuddy(txtFilter);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    layout->addWidget(txtFilter, 1);
    shown_->setSourceModel(findings_);
    shown_->setFilterRole(FindingsModel::kSearchRole);
    shown_->setFilterCaseSensitivity(Qt::CaseInsensitive);
    // Each edit refilters at once: the text is matched as a case-insensitive substring of each
    // row's search-role data, and empty text shows every row.
    connect(txtFilter, &QLineEdit::textChanged, shown_, &QSortFilterProxyModel::setFilterFixedString);
    return row;
}

// Rows are one line high, the full text is in the detail pane: every row's height is known without
// laying out its text, so any scroll position, Ctrl+End and PageDown land on whole rows, and a file
// with thousands of findings opens at once.
QTableView* frmCheckSchedule::MakeTable() {
    auto* table = new QTableView(this);
    table->setObjectName(QStringLiteral("tblFindings"));
    table->setModel(shown_);
    table->verticalHeader()->hide();
    // Fixed sections let a row height be set once in ShowFindings; it then holds for every row.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setWordWrap(false);
    table->setTextElideMode(Qt::ElideRight);
    QHeaderView* header = table->horizontalHeader();
    header->setSectionResizeMode(colLine, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(colProblem, QHeaderView::Stretch);
    header->setSectionResizeMode(colHint, QHeaderView::Stretch);
    auto* copy = new QAction(QStringLiteral("&Copy"), table);
    copy->setShortcut(QKeySequence::Copy);
    // The shortcut fires only while the table has focus, so Ctrl+C in the detail pane or the Find
    // box copies their own text.
    copy->setShortcutContext(Qt::WidgetShortcut);
    connect(copy, &QAction::triggered, this, &frmCheckSchedule::CopySelectedRows);
    table->addAction(copy);
    table->setContextMenuPolicy(Qt::ActionsContextMenu);
    table->installEventFilter(this);  // the view's own Ctrl+C copies one cell
    // The selection model exists only after setModel, which is why this connection comes after it.
    connect(table->selectionModel(), &QItemSelectionModel::currentChanged, this, &frmCheckSchedule::ShowCurrentDetail);
    // A reset or filtered-out rows can move or clear the current index without currentChanged, so
    // the detail pane is refreshed on these too.
    connect(shown_, &QAbstractItemModel::modelReset, this, &frmCheckSchedule::ShowCurrentDetail);
    connect(shown_, &QAbstractItemModel::rowsRemoved, this, &frmCheckSchedule::ShowCurrentDetail);
    return table;
}

bool frmCheckSchedule::eventFilter(QObject* watched, QEvent* event) {
    // Accepting the ShortcutOverride keeps the QAction shortcut from firing and lets the KeyPress
    // arrive. The copy then happens once, on the KeyPress, and returning true keeps the view's own
    // one-cell copy from running.
    const bool copyKey = (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) &&
                         static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy);
    if (watched == tblFindings && copyKey) {
        if (event->type() == QEvent::KeyPress) CopySelectedRows();
        event->accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmCheckSchedule::CheckAgain() {
    try {
        const CheckReport report =
            CheckScheduleFile(settings_.msSpreadsheetFile, settings_.scheduleFormat, DesktopChoiceWords());
        std::vector<FindingRow> rows;
        rows.reserve(report.findings.size());
        for (const Finding& finding : report.findings) rows.push_back(RowOf(finding));
        ShowFindings(std::move(rows), ResultText(report),
                     QStringLiteral("Summary: ") + QString::fromStdString(SummaryText(report.summary)));
    } catch (const AutomationError& error) {
        // The unreadable file becomes a single row, whose problem text carries the error's number
        // and description.
        FindingRow unreadable{
            {},
            QStringLiteral("the file cannot be read: ") +
                ErrorText(error.Number(), QString::fromStdString(error.Description())),
            QStringLiteral("choose the schedule file under File > Properties, and check that it may be read"),
            {}};
        // The empty summary hides lblSummary.
        ShowFindings({std::move(unreadable)}, QStringLiteral("The schedule file cannot be checked"), QString());
    }
}

void frmCheckSchedule::ShowFindings(std::vector<FindingRow> rows, const QString& result, const QString& summary) {
    // Clean means no rows at all, notes included, so a notes-only report still shows the table.
    const bool clean = rows.empty();
    findings_->SetRows(std::move(rows));
    lblResult->setText(result);
    lblSummary->setText(summary);
    lblSummary->setVisible(!summary.isEmpty());
    // This is read before the visibility changes below: a hidden table means the previous result
    // was clean.
    const bool wasClean = tblFindings->isHidden();
    for (QWidget* part : {filterRow_, static_cast<QWidget*>(tblFindings), static_cast<QWidget*>(txtDetail)})
        part->setVisible(!clean);
    if (!clean) {
        const QAbstractItemView& view = *tblFindings;  // the view's size hint of a row is public here
        // Word wrap is off, so row 0's hint is one line high, and that height is used for every
        // row.
        const int oneLine = view.sizeHintForRow(0);
        tblFindings->verticalHeader()->setMinimumSectionSize(oneLine);
        tblFindings->verticalHeader()->setDefaultSectionSize(oneLine);
        // Selecting the first shown row fills the detail pane through currentChanged.
        tblFindings->setCurrentIndex(shown_->index(0, 0));
        tblFindings->setFocus();
    }
    // A clean file needs no room for a table; findings get it back.
    if (clean) {
        // The layout is recomputed now, with the hidden parts left out, so the height computed
        // next counts only the labels and buttons.
        layout()->invalidate();
        layout()->activate();  // the window's minimum size leaves the table out now
        // On a screen whose available area is narrower than 520 pixels plus the frame, the width
        // comes out smaller; only the width of the result is used.
        const int cleanWidth = SizeWithinScreen(*this, {kCleanWidth, 1}).width();
        resize(cleanWidth, layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(cleanWidth)
                                                        : layout()->totalSizeHint().height());
    } else if (wasClean || !isVisible())
        resize(SizeWithinScreen(*this, kFindingsSize));
}

void frmCheckSchedule::ShowCurrentDetail() {
    // The view's index counts filtered rows, so it must be mapped: shown row 0 may be source row
    // 5.
    const QModelIndex current = shown_->mapToSource(tblFindings->currentIndex());
    txtDetail->setPlainText(current.isValid() ? DetailText(findings_->Row(current.row())) : QString());
}

QString frmCheckSchedule::SelectedRowsText() const {
    // With whole-row selection, selectedRows gives one proxy index for each selected row.
    return RowsAsText(tblFindings->selectionModel()->selectedRows());
}

void frmCheckSchedule::CopySelectedRows() {
    // An empty selection leaves the clipboard as it was.
    if (const QString text = SelectedRowsText(); !text.isEmpty()) QApplication::clipboard()->setText(text);
}

}  // namespace vell::windows
