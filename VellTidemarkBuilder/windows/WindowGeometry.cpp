#include "VellTidemarkBuilder/windows/WindowGeometry.h"

#include <QSettings>
#include <algorithm>

#include "VellTidemarkBuilder/windows/AppInfo.h"

namespace vell::windows {
namespace {

const QString kSection = QStringLiteral("Settings");

float ReadNumber(const QSettings& settings, const QString& key, float fallback) {
    bool ok = false;
    const float value = settings.value(kSection + QLatin1Char('/') + key).toString().trimmed().toFloat(&ok);
    return ok ? value : fallback;
}

void WriteNumber(QSettings& settings, const QString& key, float value) {
    settings.setValue(kSection + QLatin1Char('/') + key, QString::number(value));
}

}  // namespace

std::unique_ptr<QSettings> OpenUserSettings() {
    // INI format explicitly, so QSettings::setPath can move the store (tests use a temporary one).
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QString::fromUtf8(kOrganisation),
                                       ApplicationTitle());
}

MainGeometry LoadMainGeometry(QSettings& settings) {
    const MainGeometry defaults;
    return {ReadNumber(settings, QStringLiteral("MainLeft"), defaults.left),
            ReadNumber(settings, QStringLiteral("MainTop"), defaults.top),
            ReadNumber(settings, QStringLiteral("MainWidth"), defaults.width),
            ReadNumber(settings, QStringLiteral("MainHeight"), defaults.height)};
}

void SaveMainGeometry(QSettings& settings, const MainGeometry& geometry) {
    WriteNumber(settings, QStringLiteral("MainLeft"), geometry.left);
    WriteNumber(settings, QStringLiteral("MainTop"), geometry.top);
    WriteNumber(settings, QStringLiteral("MainWidth"), geometry.width);
    WriteNumber(settings, QStringLiteral("MainHeight"), geometry.height);
    settings.sync();
}

QRect FitOnScreen(const QRect& outer, const QRect& available) {
    if (available.isEmpty()) return outer;
    const QSize fitted = outer.size().boundedTo(available.size());
    if (fitted == outer.size()) return outer;
    const int left = std::clamp(outer.left(), available.left(), available.left() + available.width() - fitted.width());
    const int top = std::clamp(outer.top(), available.top(), available.top() + available.height() - fitted.height());
    return {QPoint(left, top), fitted};
}

}  // namespace vell::windows
