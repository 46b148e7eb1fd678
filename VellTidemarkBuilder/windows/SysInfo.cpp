/*
 * Looks for a system information program. It reads two registry-style keys through GetKeyValue,
 * then searches known program names on the path; the first hit wins.
 */
#include "VellTidemarkBuilder/windows/SysInfo.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <exception>

#include "platform/Registry.h"

namespace vell::windows {

bool GetKeyValue(const QString& keyPath, const QString& valueName, QString& value) {
    value.clear();
    QString key = keyPath;
    // The key is passed to the registry store with slashes in place of backslashes.
    key.replace(QLatin1Char('\\'), QLatin1Char('/'));
    try {
        const auto stored = vell::platform::GetRegistryValue(key.toStdString(), valueName.toStdString());
        if (!stored) return false;
        value = QString::fromStdString(*stored);
        return true;
    } catch (const std::exception&) {
        return false;  // no store (no home directory) or an unreadable one: not found
    }
}

QStringList SysInfoProgramNames() {
    return {QStringLiteral("hardinfo"), QStringLiteral("kinfocenter"), QStringLiteral("gnome-system-monitor")};
}

QString LocateSysInfo(const QStringList& searchPath) {
    QString value;
    // The first key's value is returned as it stands, without checking that the file exists.
    if (GetKeyValue(QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"), QStringLiteral("PATH"), value))
        return value;
    if (GetKeyValue(QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"), QStringLiteral("MSINFO"), value)) {
        // The second key names a directory, and the program there is used only if the file exists.
        const QString program = value + QStringLiteral("/MSINFO32.EXE");
        if (QFileInfo::exists(program)) return program;
    }
    for (const QString& name : SysInfoProgramNames()) {
        // An empty searchPath makes findExecutable search the PATH environment.
        const QString found = QStandardPaths::findExecutable(name, searchPath);
        if (!found.isEmpty()) return found;
    }
    return {};
}

}  // namespace vell::windows
