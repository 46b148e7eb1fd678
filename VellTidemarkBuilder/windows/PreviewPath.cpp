/*
 * Drops every trailing slash from the folder, then appends the fixed preview file name.
 */
#include "VellTidemarkBuilder/windows/PreviewPath.h"

namespace vell::windows {

QString PreviewFilePath(const QString& tempDir) {
    QString dir = tempDir;
    while (dir.endsWith(QLatin1Char('/'))) dir.chop(1);
    return dir + QStringLiteral("/Vellpreview.htm");
}

}  // namespace vell::windows
