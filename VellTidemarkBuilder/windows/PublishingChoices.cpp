#include "VellTidemarkBuilder/windows/PublishingChoices.h"

namespace vell::windows {
namespace {

const QString kWriteFeed = QStringLiteral("Options/WriteFeed");
const QString kTimeZone = QStringLiteral("Options/TimeZone");
const QString kPageFormat = QStringLiteral("Options/PageFormat");
const QString kLocale = QStringLiteral("Options/Locale");
const QString kFirstDayOfWeek = QStringLiteral("Options/FirstDayOfWeek");
const QString kSiteTitle = QStringLiteral("Options/SiteTitle");
const QString kStyleSheet = QStringLiteral("Options/StyleSheet");

std::string LoadText(QSettings& store, const QString& key, const std::string& fallback) {
    return store.value(key, QString::fromStdString(fallback)).toString().toStdString();
}

/// A stored number outside first..last (an edited store) keeps the default.
int32_t LoadNumber(QSettings& store, const QString& key, int32_t fallback, int32_t first, int32_t last) {
    bool ok = false;
    const int value = store.value(key, fallback).toInt(&ok);
    return ok && value >= first && value <= last ? value : fallback;
}

void LoadPageFormat(QSettings& store, PageFormatSettings& pages) {
    pages.format = static_cast<PageFormat>(LoadNumber(store, kPageFormat, static_cast<int32_t>(pages.format),
                                                      static_cast<int32_t>(PageFormat::Classic),
                                                      static_cast<int32_t>(PageFormat::Html5)));
    pages.locale = LoadText(store, kLocale, pages.locale);
    pages.firstDayOfWeek = LoadNumber(store, kFirstDayOfWeek, pages.firstDayOfWeek, 0, 7);
    pages.siteTitle = LoadText(store, kSiteTitle, pages.siteTitle);
    pages.styleSheetFile = LoadText(store, kStyleSheet, pages.styleSheetFile);
}

}  // namespace

void LoadPublishingChoices(QSettings& store, RunSettings& settings) {
    settings.mbWriteFeed = store.value(kWriteFeed, settings.mbWriteFeed).toBool();
    settings.msTimeZone = LoadText(store, kTimeZone, settings.msTimeZone);
    LoadPageFormat(store, settings.pageFormat);
}

void SavePublishingChoices(QSettings& store, const RunSettings& settings) {
    store.setValue(kWriteFeed, settings.mbWriteFeed);
    store.setValue(kTimeZone, QString::fromStdString(settings.msTimeZone));
    const PageFormatSettings& pages = settings.pageFormat;
    store.setValue(kPageFormat, static_cast<int>(pages.format));
    store.setValue(kLocale, QString::fromStdString(pages.locale));
    store.setValue(kFirstDayOfWeek, pages.firstDayOfWeek);
    store.setValue(kSiteTitle, QString::fromStdString(pages.siteTitle));
    store.setValue(kStyleSheet, QString::fromStdString(pages.styleSheetFile));
}

}  // namespace vell::windows
