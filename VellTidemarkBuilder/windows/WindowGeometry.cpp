/*
 * Stores the main window's place and size in the "Settings" section of a user INI store, written
 * as text and read back leniently, and keeps windows within the screen. LoadMainGeometry starts
 * from MainGeometry's defaults and replaces only the values that parse; the inside size is set
 * only as a whole. FitOnScreen and SizeWithinScreen shrink a rectangle or size to the available
 * screen area, and the latter also leaves room for the owner window's frame.
 */
#include "VellTidemarkBuilder/windows/WindowGeometry.h"

#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <algorithm>

#include "VellTidemarkBuilder/windows/AppInfo.h"

namespace vell::windows {
namespace {

const QString kSection = QStringLiteral("Settings");

// Room for a window manager's title bar and borders while the real frame is not known.
constexpr QMargins kFrameAllowance(4, 32, 4, 4);

std::optional<float> ReadNumber(const QSettings& settings, const QString& key) {
    bool ok = false;
    // A missing key reads as an empty string, which fails toFloat, so the caller keeps its
    // default; spaces around the number, as a hand edit may leave, are trimmed first.
    const float value = settings.value(kSection + QLatin1Char('/') + key).toString().trimmed().toFloat(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

void WriteNumber(QSettings& settings, const QString& key, double value) {
    // Written as text so that the INI file shows a plain number that ReadNumber parses back.
    settings.setValue(kSection + QLatin1Char('/') + key, QString::number(value));
}

// The frame's thickness on each side, found by subtracting the client rectangle from the outer
// one; for example, an outer top of 100 and an inside top of 130 give a top margin of 30.
QMargins FrameMargins(const QWidget& window) {
    const QRect outer = window.frameGeometry();
    const QRect inside = window.geometry();
    return {inside.left() - outer.left(), inside.top() - outer.top(), outer.right() - inside.right(),
            outer.bottom() - inside.bottom()};
}

}  // namespace

std::unique_ptr<QSettings> OpenUserSettings() {
    // INI format explicitly, so QSettings::setPath can move the store (tests use a temporary one).
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QString::fromUtf8(kOrganisation),
                                       ApplicationTitle());
}

MainGeometry LoadMainGeometry(QSettings& settings) {
    MainGeometry geometry;
    geometry.left = ReadNumber(settings, QStringLiteral("MainLeft")).value_or(geometry.left);
    geometry.top = ReadNumber(settings, QStringLiteral("MainTop")).value_or(geometry.top);
    geometry.width = ReadNumber(settings, QStringLiteral("MainWidth")).value_or(geometry.width);
    geometry.height = ReadNumber(settings, QStringLiteral("MainHeight")).value_or(geometry.height);
    const auto insideWidth = ReadNumber(settings, QStringLiteral("MainInsideWidth"));
    const auto insideHeight = ReadNumber(settings, QStringLiteral("MainInsideHeight"));
    // The inside size is set only when both keys parse; one of them alone is ignored.
    if (insideWidth && insideHeight) geometry.inside = QSizeF(*insideWidth, *insideHeight);
    return geometry;
}

void SaveMainGeometry(QSettings& settings, const MainGeometry& geometry) {
    WriteNumber(settings, QStringLiteral("MainLeft"), geometry.left);
    WriteNumber(settings, QStringLiteral("MainTop"), geometry.top);
    WriteNumber(settings, QStringLiteral("MainWidth"), geometry.width);
    WriteNumber(settings, QStringLiteral("MainHeight"), geometry.height);
    // Without an inside size, any stored inside keys are left as they are, not removed.
    if (geometry.inside) {
        WriteNumber(settings, QStringLiteral("MainInsideWidth"), geometry.inside->width());
        WriteNumber(settings, QStringLiteral("MainInsideHeight"), geometry.inside->height());
    }
    // sync writes the store to disk at once instead of waiting for the QSettings object to be
    // destroyed.
    settings.sync();
}

QRect FitOnScreen(const QRect& outer, const QRect& available) {
    // An empty available area leaves the rectangle unchanged.
    if (available.isEmpty()) return outer;
    const QSize fitted = outer.size().boundedTo(available.size());
    // A rectangle whose size already fits is returned as it is, even when it lies partly off the
    // screen.
    if (fitted == outer.size()) return outer;
    // Clamping keeps the shrunk rectangle inside the area. For example, with an area of 1920x1080
    // at 0,0 and an outer rectangle at left 1500 of size 1000x3000, the fitted size is 1000x1080
    // and left is clamped to at most 920.
    const int left = std::clamp(outer.left(), available.left(), available.left() + available.width() - fitted.width());
    const int top = std::clamp(outer.top(), available.top(), available.top() + available.height() - fitted.height());
    return {QPoint(left, top), fitted};
}

QSize SizeWithinScreen(const QWidget& window, QSize wanted) {
    const QScreen* screen = window.screen();
    if (!screen) return wanted;
    // The owner is the top-level window of the parent, when there is a parent.
    const QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    // A visible owner's real frame gives a better measure; otherwise 4, 32, 4 and 4 pixels are
    // reserved.
    const QMargins frame = owner && owner->isVisible() ? FrameMargins(*owner) : kFrameAllowance;
    // The size only ever shrinks: an available area of 1920x1080 less the allowance leaves
    // 1912x1044, so a wanted 2000x900 becomes 1912x900.
    return wanted.boundedTo(screen->availableGeometry().marginsRemoved(frame).size());
}

}  // namespace vell::windows
