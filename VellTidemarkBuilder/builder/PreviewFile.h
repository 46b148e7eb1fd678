// The preview file: the page of the preview day as the desktop program shows it.
#pragma once

#include <string>
#include <vector>

#include "VellTidemarkBuilder/builder/BuilderServices.h"
#include "VellTidemarkBuilder/builder/RunSettings.h"
#include "VellWebObjects/schedule/LoadProblem.h"

namespace vell {

/// Writes the preview day's page to path, without the user's HTML and, unless the format's preview
/// is the page alone, followed by notes for the user; and the style sheet of a format that has one
/// beside it. Both go through the FolderWriter (temporary files ".tidemark-preview-XXXXXX.tmp"),
/// after both texts are made: a preview that fails leaves the old preview and style sheet as they
/// were. Returns the problems that ended the load of the schedule (none when it read the whole
/// file). Throws AutomationError 2000 "Temp file not specified!" for an empty path.
std::vector<LoadProblem> WritePreviewFile(const BuilderServices& services, const RunSettings& settings,
                                          const std::string& path);

}  // namespace vell
