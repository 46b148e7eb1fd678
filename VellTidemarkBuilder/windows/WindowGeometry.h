// WindowGeometry: the main window's place and size in the per-user settings store, in twips. The
// size is the outer one, frame included.
#pragma once

#include <QRect>
#include <QString>
#include <memory>

class QSettings;

namespace vell::windows {

struct MainGeometry {
    float left = 1000;
    float top = 1000;
    float width = 6500;
    float height = 6500;
    friend bool operator==(const MainGeometry&, const MainGeometry&) = default;
};

/// The user's settings store of the program (organisation "Tidemark", application the title).
std::unique_ptr<QSettings> OpenUserSettings();

/// Reads "MainLeft", "MainTop", "MainWidth", "MainHeight" of section "Settings"; a value that is
/// absent or not a number gives its default (1000, 1000, 6500, 6500).
MainGeometry LoadMainGeometry(QSettings& settings);
/// Writes the four values as decimal text, in the order left, top, width, height.
void SaveMainGeometry(QSettings& settings, const MainGeometry& geometry);

/// The outer rectangle to restore a window to: the stored one, but no larger than the available
/// area of the screen (a window closed while maximised stores the whole screen and more). A window
/// that had to be made smaller is also moved wholly into that area; any other keeps its place.
QRect FitOnScreen(const QRect& outer, const QRect& available);

}  // namespace vell::windows
