// AppIcons: the application picture and the toolbar images, painted so no image plugin is needed.
#pragma once

#include <QIcon>
#include <QMap>
#include <QPixmap>
#include <QString>

namespace vell::windows {

/// The application picture (a calendar page with a tide wave) at the given size in pixels.
QPixmap ApplicationPixmap(int size);
/// The application icon in the usual sizes.
QIcon ApplicationIcon();
/// imgMenu: the toolbar images under the keys "DATE", "PROP" and "GEN".
QMap<QString, QIcon> MenuImages();

}  // namespace vell::windows
