// MainModule: the start-up procedure and the program-wide preview file path.
#pragma once

#include <QString>
#include <memory>

#include "VellTidemarkBuilder/windows/frmMain.h"

namespace vell::windows {

/// The full path of the preview file, fixed once at start-up.
extern QString gsPreviewFile;

/// The start-up procedure: fixes gsPreviewFile in a new private folder (which the main window keeps
/// until it goes), shows the splash while
/// the main window loads (with the first preview), closes the splash and shows the main window.
/// The program then runs while a window is open.
std::unique_ptr<frmMain> Main(MainServices services);

}  // namespace vell::windows
