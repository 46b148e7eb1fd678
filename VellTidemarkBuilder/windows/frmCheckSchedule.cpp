#include "VellTidemarkBuilder/windows/frmCheckSchedule.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "VellTidemarkBuilder/windows/Messages.h"
#include "errors/AutomationError.h"

namespace vell::windows {
namespace {

QLabel* MakeLabel(QWidget* owner, const char* name) {
    auto* label = new QLabel(owner);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    return label;
}

QTableWidget* MakeTable(QWidget* owner) {
    auto* table = new QTableWidget(0, 3, owner);
    table->setObjectName(QStringLiteral("tblFindings"));
    table->setHorizontalHeaderLabels({QStringLiteral("Line"), QStringLiteral("Problem"), QStringLiteral("Hint")});
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setWordWrap(true);
    QHeaderView* header = table->horizontalHeader();
    header->setSectionResizeMode(frmCheckSchedule::colLine, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(frmCheckSchedule::colProblem, QHeaderView::Stretch);
    header->setSectionResizeMode(frmCheckSchedule::colHint, QHeaderView::Stretch);
    return table;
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
    words.dayFirstOption = words.dateOrderOption;
    words.headerOption = "tick \"The first line is a header\"";
    words.optionJoiner = ", ";
    return words;
}

}  // namespace

frmCheckSchedule::frmCheckSchedule(QWidget* owner, const RunSettings& settings) : QDialog(owner) {
    setObjectName(QStringLiteral("frmCheckSchedule"));
    setWindowTitle(QStringLiteral("Check Schedule"));
    const QString file = QString::fromStdString(settings.msSpreadsheetFile);
    lblFile = MakeLabel(this, "lblFile");
    lblFile->setText(QStringLiteral("Schedule file: ") + file);
    tblFindings = MakeTable(this);
    lblResult = MakeLabel(this, "lblResult");
    lblSummary = MakeLabel(this, "lblSummary");
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    btnClose = buttons->button(QDialogButtonBox::Close);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    connect(buttons, &QDialogButtonBox::rejected, this, &frmCheckSchedule::reject);
    // The table takes the room; without it the lines stay together at the top.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblFile);
    layout->addWidget(tblFindings, 1);
    layout->addWidget(lblResult);
    layout->addWidget(lblSummary);
    layout->addStretch();
    layout->addWidget(buttons);
    resize(760, 420);
    try {
        ShowReport(CheckScheduleFile(settings.msSpreadsheetFile, settings.scheduleFormat, DesktopChoiceWords()));
    } catch (const AutomationError& error) {
        ShowUnreadable(error.Number(), QString::fromStdString(error.Description()));
    }
    // Rows are fitted to their wrapped text only while in view: fitting every row of a large file
    // would hold the window for seconds.
    connect(tblFindings->verticalScrollBar(), &QScrollBar::valueChanged, this, &frmCheckSchedule::FitRowsInView);
    connect(tblFindings->horizontalHeader(), &QHeaderView::sectionResized, this, &frmCheckSchedule::FitRowsInView);
    tblFindings->viewport()->installEventFilter(this);  // a taller view shows more rows
}

void frmCheckSchedule::FitRowsInView() {
    const int first = tblFindings->rowAt(0);
    if (first < 0) return;
    const int below = tblFindings->rowAt(tblFindings->viewport()->height() - 1);
    const int last = below < 0 ? tblFindings->rowCount() - 1 : below;
    for (int row = first; row <= last; ++row) tblFindings->resizeRowToContents(row);
}

bool frmCheckSchedule::eventFilter(QObject* watched, QEvent* event) {
    if (watched == tblFindings->viewport() && event->type() == QEvent::Resize) FitRowsInView();
    return QDialog::eventFilter(watched, event);
}

void frmCheckSchedule::ShowReport(const CheckReport& report) {
    tblFindings->setRowCount(static_cast<int>(report.findings.size()));
    int row = 0;
    for (const Finding& finding : report.findings)
        SetRow(row++, finding.cell.empty() ? QString::number(finding.line) : QString::fromStdString(finding.cell),
               (finding.note ? QStringLiteral("Note: ") : QString()) + QString::fromStdString(finding.problem),
               QString::fromStdString(finding.hint), QString::fromStdString(finding.text));
    tblFindings->setVisible(!report.findings.empty());
    const auto problems = std::count_if(report.findings.begin(), report.findings.end(),
                                        [](const Finding& finding) { return !finding.note; });
    lblResult->setText(problems == 0   ? QStringLiteral("No problems found")
                       : problems == 1 ? QStringLiteral("1 problem found")
                                       : QString::number(problems) + QStringLiteral(" problems found"));
    lblSummary->setText(QStringLiteral("Summary: ") + QString::fromStdString(SummaryText(report.summary)));
}

void frmCheckSchedule::ShowUnreadable(int number, const QString& description) {
    tblFindings->setRowCount(1);
    SetRow(0, QString(), QStringLiteral("the file cannot be read: ") + ErrorText(number, description),
           QStringLiteral("choose the schedule file under File > Properties, and check that it may be read"),
           QString());
    lblResult->setText(QStringLiteral("The schedule file cannot be checked"));
    lblSummary->hide();
}

void frmCheckSchedule::SetRow(int row, const QString& line, const QString& problem, const QString& hint,
                              const QString& text) {
    const QString cells[] = {line, problem, hint};
    for (int column = colLine; column <= colHint; ++column) {
        auto* item = new QTableWidgetItem(cells[column]);
        if (!text.isEmpty()) item->setToolTip(text);
        tblFindings->setItem(row, column, item);
    }
}

}  // namespace vell::windows
