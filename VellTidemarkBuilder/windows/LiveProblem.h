// LiveProblem: what a refresh the user did not ask for found wrong, for the bar above the preview.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "VellTidemarkBuilder/builder/PublishingChecks.h"
#include "VellTidemarkBuilder/builder/RunSettings.h"

namespace vell::windows {

struct LiveProblem {
    /// What the problem is about, which says which window helps.
    enum class Subject { Schedule, Publishing };

    Subject subject = Subject::Schedule;
    QString message;  // the messages as the boxes would have shown them, one after another
    QString place;    // the schedule's first problem as the command line names it, and its text; may be empty
};

/// The schedule's problems from the messages a refresh collected: the place of the first one is
/// looked up by checking the file (a load stops at the problem without saying where it was).
LiveProblem ScheduleProblem(const QStringList& messages, const RunSettings& settings);

/// The place of the first finding of the check of the settings' schedule file that is a problem:
/// "Line 7: 4/99/2024,09:00,10:00,Staff" or "Plan!A7: ..."; empty when the check finds none or
/// cannot read the file.
QString FirstProblemPlace(const RunSettings& settings);

/// The Publishing style sheet that cannot be read, named as such; the preview goes on without it.
LiveProblem StyleSheetProblem(const QString& error, const RunSettings& settings);

/// Stored Publishing choices that the checks refuse, each named with the default used in its place.
LiveProblem RefusedChoicesProblem(const std::vector<PublishingProblem>& refused);

/// Two problems of the same subject as one: the messages, then the places, one a line.
LiveProblem Joined(const LiveProblem& first, const LiveProblem& second);

}  // namespace vell::windows
