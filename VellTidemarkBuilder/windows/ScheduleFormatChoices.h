// ScheduleFormatChoices: the stored choice of how the schedule file is written (settings section
// "Options"), as words, so that a hand-edited settings file stays readable.
#pragma once

#include <QSettings>

#include "VellTidemarkBuilder/builder/RunSettings.h"

namespace vell::windows {

/// Sets the run's schedule format from the store; absent or unknown values leave the defaults.
void LoadScheduleFormatChoices(QSettings& store, RunSettings& settings);
void SaveScheduleFormatChoices(QSettings& store, const RunSettings& settings);

}  // namespace vell::windows
