/*
 * Supplies the fixed texts for the splash and About windows. Only ApplicationTitle and
 * ProgramVersionText draw on values defined elsewhere: the builder's title constant and the
 * TIDEMARK_VERSION_ macros.
 */
#include "VellTidemarkBuilder/windows/AppInfo.h"

#include "VellTidemarkBuilder/builder/HTMLBuilder.h"

namespace vell::windows {

QString ApplicationTitle() { return QString::fromUtf8(vell::kApplicationTitle); }

QString VersionText(int major, int minor, int revision) {
    // Each arg fills the lowest remaining placeholder, so 1, 0, 2 gives "Tidemark - Version
    // 1.0.2".
    return QStringLiteral("Tidemark - Version %1.%2.%3").arg(major).arg(minor).arg(revision);
}

QString ProgramVersionText() {
    return VersionText(TIDEMARK_VERSION_MAJOR, TIDEMARK_VERSION_MINOR, TIDEMARK_VERSION_PATCH);
}

QString MakerName() { return QStringLiteral("Vell Web Objects"); }

QString OwnershipLine() { return QStringLiteral("Tidemark (C) 1999 Vell Web Objects. All rights reserved."); }

QString ContactEmail() { return QStringLiteral("tidemark@vell.example"); }

QString WebAddress() { return QStringLiteral("http://www.vell.example/"); }

QString Disclaimer() {
    return QStringLiteral(
        "This program is provided as is. The author takes no responsibility for any problem "
        "caused by using it.");
}

QString AuthorCredit() { return QStringLiteral("Written by the Tidemark developers of Vell Web Objects."); }

}  // namespace vell::windows
