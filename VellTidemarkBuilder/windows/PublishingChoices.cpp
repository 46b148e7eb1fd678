#include "VellTidemarkBuilder/windows/PublishingChoices.h"

namespace vell::windows {
namespace {

const QString kWriteFeed = QStringLiteral("Options/WriteFeed");
const QString kTimeZone = QStringLiteral("Options/TimeZone");

}  // namespace

void LoadPublishingChoices(QSettings& store, RunSettings& settings) {
    settings.mbWriteFeed = store.value(kWriteFeed, settings.mbWriteFeed).toBool();
    settings.msTimeZone = store.value(kTimeZone, QString::fromStdString(settings.msTimeZone)).toString().toStdString();
}

void SavePublishingChoices(QSettings& store, const RunSettings& settings) {
    store.setValue(kWriteFeed, settings.mbWriteFeed);
    store.setValue(kTimeZone, QString::fromStdString(settings.msTimeZone));
}

}  // namespace vell::windows
