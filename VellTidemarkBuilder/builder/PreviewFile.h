// The preview file: the page of the preview day as the desktop program shows it.
#pragma once

#include <string>

#include "VellTidemarkBuilder/builder/BuilderServices.h"
#include "VellTidemarkBuilder/builder/RunSettings.h"

namespace vell {

/// Writes the preview day's page, without the user's HTML and followed by notes for the user
/// (classic pages), to path, and the html5 style sheet beside it. Throws AutomationError 2000
/// "Temp file not specified!" for an empty path.
void WritePreviewFile(const BuilderServices& services, const RunSettings& settings, const std::string& path);

}  // namespace vell
