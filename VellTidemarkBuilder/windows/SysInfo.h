// SysInfo: finding a system information program, registry-style keys first.
#pragma once

#include <QString>
#include <QStringList>

namespace vell::windows {

/// Reads a value of a key in the platform's registry store ("A\B\C", backslashes as separators;
/// the store has one root). A text value comes back unchanged. False, with an empty text, when
/// there is no such value or the store cannot be read.
bool GetKeyValue(const QString& keyPath, const QString& valueName, QString& value);

/// The system information programs tried on PATH after the registry-style keys, in order.
QStringList SysInfoProgramNames();

/// The program "&System Info..." starts: the "PATH" value of "SOFTWARE\Microsoft\Shared Tools\MSINFO",
/// else "MSINFO32.EXE" in the directory named by "MSINFO" of "SOFTWARE\Microsoft\Shared Tools Location"
/// when that file exists, else the first of SysInfoProgramNames() found on the search path (empty:
/// the PATH environment). Empty when there is none.
QString LocateSysInfo(const QStringList& searchPath = {});

}  // namespace vell::windows
