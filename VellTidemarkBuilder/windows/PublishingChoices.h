// PublishingChoices: the stored publishing choices of the desktop program (settings section "Options");
// the page format and the first day of the week as words.
#pragma once

#include <QSettings>

#include "VellTidemarkBuilder/builder/RunSettings.h"

namespace vell::windows {

/// Sets the run's feed and page format choices from the store; absent keys leave the defaults.
void LoadPublishingChoices(QSettings& store, RunSettings& settings);
void SavePublishingChoices(QSettings& store, const RunSettings& settings);

}  // namespace vell::windows
