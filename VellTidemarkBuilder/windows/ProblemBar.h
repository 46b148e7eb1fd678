// ProblemBar: the bar above the preview that says what the last refresh the user did not ask for
// (a save of the schedule or style sheet on disk) found wrong, without interrupting the user, who
// is editing in another program. The buttons open the windows that help with it.
#pragma once

#include <QFrame>

#include "VellTidemarkBuilder/windows/LiveProblem.h"

class QLabel;
class QPushButton;

namespace vell::windows {

class ProblemBar final : public QFrame {
    Q_OBJECT
public:
    explicit ProblemBar(QWidget* parent);

    /// Shows the problem in place of the one shown before.
    void ShowProblem(const LiveProblem& problem);
    /// Hides the bar: the newest refresh found nothing wrong.
    void Clear();

    QLabel* lblProblem;
    QLabel* lblPlace;
    QPushButton* btnCheckSchedule;
    QPushButton* btnScheduleFormat;
    QPushButton* btnPublishing;

signals:
    void CheckScheduleRequested();
    void ScheduleFormatRequested();
    void PublishingRequested();
};

}  // namespace vell::windows
