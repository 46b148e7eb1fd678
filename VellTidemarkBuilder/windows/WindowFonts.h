// WindowFonts: a font given as face, points and style, and centring a window.
#pragma once

#include <QFont>

class QWidget;

namespace vell::windows {

QFont ArialFont(double points, bool bold = false, bool italic = false);
/// The windows' own font, 8 points, so the controls' texts fit the places given in twips.
QFont WindowFont();
/// Centres the window on the screen it is on.
void CentreOnScreen(QWidget& window);

}  // namespace vell::windows
