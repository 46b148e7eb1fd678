// WindowGeometry: the main window's place and size in the per-user settings store, in twips. The
// size is the outer one, frame included; the inside size beside it lets a restore take off the
// frame before the window manager has drawn one. Also: sizes that fit the screen.
#pragma once

#include <QRect>
#include <QString>
#include <memory>
#include <optional>

class QSettings;
class QWidget;

namespace vell::windows {

struct MainGeometry {
    float left = 1000;
    float top = 1000;
    float width = 6500;
    float height = 6500;
    std::optional<QSizeF> inside = std::nullopt;  // the client area; absent in stores of earlier versions
    friend bool operator==(const MainGeometry&, const MainGeometry&) = default;
};

/// The user's settings store of the program (organisation "Tidemark", application the title).
std::unique_ptr<QSettings> OpenUserSettings();

/// Reads "MainLeft", "MainTop", "MainWidth", "MainHeight" of section "Settings"; a value that is
/// absent or not a number gives its default (1000, 1000, 6500, 6500). The inside size is read from
/// "MainInsideWidth" and "MainInsideHeight" when both are numbers.
MainGeometry LoadMainGeometry(QSettings& settings);
/// Writes the values as decimal text, in the order left, top, width, height, then the inside size.
void SaveMainGeometry(QSettings& settings, const MainGeometry& geometry);

/// The outer rectangle to restore a window to: the stored one, but no larger than the available
/// area of the screen (a window closed while maximised stores the whole screen and more). A window
/// that had to be made smaller is also moved wholly into that area; any other keeps its place.
QRect FitOnScreen(const QRect& outer, const QRect& available);

/// The size for a window to open at: wanted, but no larger than what the available area of its
/// screen leaves inside a frame like its owner's (or a title bar's worth when that is unknown).
QSize SizeWithinScreen(const QWidget& window, QSize wanted);

}  // namespace vell::windows
