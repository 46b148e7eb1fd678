// ScheduleFormatChoices: the stored choice of how a schedule file is written, kept for the file it
// was made for (a workbook and a CSV file are written differently), as words, so that a
// hand-edited settings file stays readable.
//
// Choices made while no schedule file is chosen, and those of versions that kept one set for every
// file, are in the section "Options"; the first schedule file chosen without choices of its own
// takes them over (they are moved, not copied). A file's own are under "ScheduleFormats/<its
// absolute path, percent-encoded>".
#pragma once

#include <QSettings>

#include "VellTidemarkBuilder/builder/RunSettings.h"

namespace vell::windows {

/// Sets the run's schedule format to the choices stored for its schedule file (see above); a file
/// without stored choices, and absent or unknown values, read with the defaults.
void LoadScheduleFormatChoices(QSettings& store, RunSettings& settings);
/// Stores the run's schedule format for its schedule file.
void SaveScheduleFormatChoices(QSettings& store, const RunSettings& settings);

}  // namespace vell::windows
