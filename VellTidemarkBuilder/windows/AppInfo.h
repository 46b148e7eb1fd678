// AppInfo: the program's names, version text and the maker's texts shown by splash and About.
#pragma once

#include <QString>

namespace vell::windows {

/// The settings store's organisation; the application name is the application title.
inline constexpr const char* kOrganisation = "Tidemark";

/// "Tidemark - HTML Calendar Builder".
QString ApplicationTitle();
/// "Tidemark - Version " and the numbers in plain decimal, e.g. "Tidemark - Version 1.0.2".
QString VersionText(int major, int minor, int revision);
/// The version text of this program.
QString ProgramVersionText();

// The maker's texts on the splash and About windows.
QString MakerName();
QString OwnershipLine();
QString ContactEmail();
QString WebAddress();
QString Disclaimer();
QString AuthorCredit();

}  // namespace vell::windows
