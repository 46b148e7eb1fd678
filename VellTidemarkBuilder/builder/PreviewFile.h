// The preview file: the page of the preview day as the desktop program shows it.
#pragma once

#include <string>

#include "VellTidemarkBuilder/builder/BuilderServices.h"
#include "VellTidemarkBuilder/builder/RunSettings.h"

namespace vell {

/// Writes the preview day's page to path, without the user's HTML and, unless the format's preview
/// is the page alone, followed by notes for the user; and the style sheet of a format that has one
/// beside it. Both go through the FolderWriter (temporary files ".tidemark-preview-XXXXXX.tmp"),
/// after both texts are made: a preview that fails leaves the old preview and style sheet as they
/// were. Throws AutomationError 2000 "Temp file not specified!" for an empty path.
void WritePreviewFile(const BuilderServices& services, const RunSettings& settings, const std::string& path);

}  // namespace vell
