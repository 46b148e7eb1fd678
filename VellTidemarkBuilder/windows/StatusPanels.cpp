/*
 * Builds the status bar from a stretching "Status" label and two permanent ClockPanels; each panel
 * is a label that rewrites the current date or time from its own one-second timer, which it owns
 * as a child.
 */
#include "VellTidemarkBuilder/windows/StatusPanels.h"

#include <QDateTime>
#include <QStatusBar>
#include <QTimer>

namespace vell::windows {

ClockPanel::ClockPanel(Kind kind, QWidget* parent) : QLabel(parent), kind_(kind), timer_(new QTimer(this)) {
    setObjectName(kind == Kind::Date ? QStringLiteral("sbDate") : QStringLiteral("sbTime"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    connect(timer_, &QTimer::timeout, this, &ClockPanel::Tick);
    timer_->start(1000);
    // Filled at once so the panel is not blank during the first second.
    Tick();
}

void ClockPanel::Tick() {
    const QDateTime now = QDateTime::currentDateTime();
    // For 6 April 2024 at 14:05 the date panel reads "4/6/2024" and the time panel "2:05 PM".
    setText(kind_ == Kind::Date ? now.toString(QStringLiteral("M/d/yyyy")) : now.toString(QStringLiteral("h:mm AP")));
}

void AddStatusPanels(QStatusBar& bar) {
    auto* status = new QLabel(QStringLiteral("Status"), &bar);
    status->setObjectName(QStringLiteral("sbStatus"));
    bar.addWidget(status, 1);
    bar.addPermanentWidget(new ClockPanel(ClockPanel::Kind::Date, &bar));
    bar.addPermanentWidget(new ClockPanel(ClockPanel::Kind::Time, &bar));
}

}  // namespace vell::windows
