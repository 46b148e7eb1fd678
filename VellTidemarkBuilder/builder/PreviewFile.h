// The preview file: the page of the preview day as the desktop program shows it.
#pragma once

#include <string>
#include <vector>

#include "VellTidemarkBuilder/builder/BuilderServices.h"
#include "VellTidemarkBuilder/builder/RunSettings.h"
#include "VellWebObjects/schedule/LoadProblem.h"

namespace vell {

/// Writes the preview day's page, without the user's HTML and followed by notes for the user
/// (classic pages), to path, and the html5 style sheet beside it. Returns the problems that ended
/// the load of the schedule (none when it read the whole file). Throws AutomationError 2000 "Temp
/// file not specified!" for an empty path.
std::vector<LoadProblem> WritePreviewFile(const BuilderServices& services, const RunSettings& settings,
                                          const std::string& path);

}  // namespace vell
