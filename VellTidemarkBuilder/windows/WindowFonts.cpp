/*
 * Builds fonts from a list of faces with matching widths, and centres a window on its screen.
 */
#include "VellTidemarkBuilder/windows/WindowFonts.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace vell::windows {

QFont ArialFont(double points, bool bold, bool italic) {
    QFont font;
    // Arial or a font of the same widths where Arial is not installed.
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                      QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica")});
    // When none of the listed faces is installed, the sans-serif hint steers the choice.
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont WindowFont() { return ArialFont(8); }

void CentreOnScreen(QWidget& window) {
    // A window not yet on a screen uses the primary screen; with neither, the window stays where
    // it is.
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect place = window.frameGeometry();
    // The whole frame is centred in the available area, not only the client area.
    place.moveCenter(screen->availableGeometry().center());
    window.move(place.topLeft());
}

}  // namespace vell::windows
