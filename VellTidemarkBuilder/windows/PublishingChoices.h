// PublishingChoices: the stored publishing choices of the desktop program (settings section "Options");
// the page format and the first day of the week as words.
#pragma once

#include <QSettings>
#include <vector>

#include "VellTidemarkBuilder/builder/PublishingChecks.h"
#include "VellTidemarkBuilder/builder/RunSettings.h"

namespace vell::windows {

/// Sets the run's feed and page format choices from the store; absent keys leave the defaults.
void LoadPublishingChoices(QSettings& store, RunSettings& settings);
void SavePublishingChoices(QSettings& store, const RunSettings& settings);

/// The loaded time zone, language and site address that the publishing checks refuse (an earlier
/// version stored what its dialog did not check): each is taken out of the settings, its default in
/// its place, and returned for the window to say so. The style sheet file stays: a file that has
/// gone may come back (the window says so at start, and previews without it meanwhile).
std::vector<PublishingProblem> TakeOutRefusedChoices(RunSettings& settings, const CalendarFactory& createCalendar);

}  // namespace vell::windows
