/*
 * Builds the problem bar: a frame in tool-tip colours holding a message label and a place label
 * beside a column of three buttons whose clicks become the bar's request signals. ShowProblem
 * fills the labels and shows only the buttons for the problem's subject. Clear hides the bar and
 * empties the labels.
 */
#include "VellTidemarkBuilder/windows/ProblemBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vell::windows {
namespace {

QPushButton* MakeButton(QWidget* owner, const char* name, const char* caption) {
    auto* button = new QPushButton(QString::fromLatin1(caption), owner);
    button->setObjectName(QString::fromLatin1(name));
    // Not auto-default, so Enter does not press the button when it has focus.
    button->setAutoDefault(false);
    return button;
}

QLabel* MakeLabel(QWidget* owner, const char* name) {
    auto* label = new QLabel(owner);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    // Messages carry file text and error text, shown as plain text so nothing in them is read as
    // markup; the labels are selectable so the text can be copied.
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace

ProblemBar::ProblemBar(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("barProblem"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    // The colours of a tool tip: the style's own "look here" colours, readable in light and dark themes.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::ToolTipBase));
    colours.setColor(QPalette::WindowText, colours.color(QPalette::ToolTipText));
    setPalette(colours);
    lblProblem = MakeLabel(this, "lblProblem");
    lblPlace = MakeLabel(this, "lblPlace");
    btnCheckSchedule = MakeButton(this, "btnCheckSchedule", "Check Schedule...");
    btnScheduleFormat = MakeButton(this, "btnScheduleFormat", "Schedule Format...");
    btnPublishing = MakeButton(this, "btnPublishing", "Publishing...");
    connect(btnCheckSchedule, &QPushButton::clicked, this, &ProblemBar::CheckScheduleRequested);
    connect(btnScheduleFormat, &QPushButton::clicked, this, &ProblemBar::ScheduleFormatRequested);
    connect(btnPublishing, &QPushButton::clicked, this, &ProblemBar::PublishingRequested);
    auto* text = new QVBoxLayout;
    text->addWidget(lblProblem);
    text->addWidget(lblPlace);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(btnCheckSchedule);
    buttons->addWidget(btnScheduleFormat);
    buttons->addWidget(btnPublishing);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(text, 1);
    layout->addLayout(buttons);
    // The bar starts hidden; only ShowProblem shows it.
    hide();
}

void ProblemBar::ShowProblem(const LiveProblem& problem) {
    const bool schedule = problem.subject == LiveProblem::Subject::Schedule;
    lblProblem->setText(problem.message);
    lblPlace->setText(problem.place);
    // An empty place hides its label, leaving no empty row under the message.
    lblPlace->setVisible(!problem.place.isEmpty());
    // Schedule problems offer the two schedule windows; Publishing problems offer only the
    // Publishing window.
    btnCheckSchedule->setVisible(schedule);
    btnScheduleFormat->setVisible(schedule);
    btnPublishing->setVisible(!schedule);
    show();
}

void ProblemBar::Clear() {
    // The bar is hidden first and then emptied, so the emptied labels are never shown.
    hide();
    lblProblem->clear();
    lblPlace->clear();
}

}  // namespace vell::windows
