// PreviewPath: where the preview file lives.
#pragma once

#include <QString>

namespace vell::windows {

/// "Vellpreview.htm" in the given temporary directory, with exactly one '/' between them. An
/// empty directory gives "/Vellpreview.htm".
QString PreviewFilePath(const QString& tempDir);

}  // namespace vell::windows
