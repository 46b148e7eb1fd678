/*
 * Loads and saves the Publishing choices of a run in a QSettings store under "Options/" keys, and
 * takes out the stored choices that the publishing checks refuse. Loading starts from the
 * settings' current values, so an absent key keeps what is there, and range-checked values that
 * are out of range are ignored. The calendar's own settings are walked from its settings table and
 * stored under each row's name.
 */
#include "VellTidemarkBuilder/windows/PublishingChoices.h"

#include "VellTidemarkBuilder/windows/StoredWords.h"
#include "VellWebObjects/calendar/SettingsTable.h"

namespace vell::windows {
namespace {

const QString kWriteFeed = QStringLiteral("Options/WriteFeed");
const QString kTimeZone = QStringLiteral("Options/TimeZone");
const QString kPageFormat = QStringLiteral("Options/PageFormat");
const QString kLocale = QStringLiteral("Options/Locale");
const QString kFirstDayOfWeek = QStringLiteral("Options/FirstDayOfWeek");
const QString kSiteTitle = QStringLiteral("Options/SiteTitle");
const QString kStyleSheet = QStringLiteral("Options/StyleSheet");
const QString kUpcomingDays = QStringLiteral("Options/UpcomingDays");
const QString kSiteUrl = QStringLiteral("Options/SiteUrl");
const QString kPrune = QStringLiteral("Options/Prune");  // absent: the page format's way

// The setting's current value is the fallback, so an absent key leaves it as it was.
std::string LoadText(QSettings& store, const QString& key, const std::string& fallback) {
    return store.value(key, QString::fromStdString(fallback)).toString().toStdString();
}

void LoadPageFormat(QSettings& store, PageFormatSettings& pages) {
    pages.format = LoadWord(store, kPageFormat, pages.format);
    pages.locale = LoadText(store, kLocale, pages.locale);
    // The day is stored as a FirstDayOfWeek word and read into the int field through a cast each
    // way.
    pages.firstDayOfWeek =
        static_cast<int32_t>(LoadWord(store, kFirstDayOfWeek, static_cast<FirstDayOfWeek>(pages.firstDayOfWeek)));
    pages.siteTitle = LoadText(store, kSiteTitle, pages.siteTitle);
    pages.styleSheetFile = LoadText(store, kStyleSheet, pages.styleSheetFile);
    // A value that is not a number reads as 0 and fails the range check, as one above
    // kMaxUpcomingDays does, so the current value stays.
    const int upcoming = store.value(kUpcomingDays, pages.upcomingDays).toInt();
    if (upcoming >= 1 && upcoming <= kMaxUpcomingDays) pages.upcomingDays = upcoming;  // a hand-edited value is ignored
}

// The calendar's settings its table offers by an option are stored under their names; a stored
// value of another type, or out of the row's range, is ignored as a hand-edited one is.
QString StoredKey(const SettingRow& row) { return QStringLiteral("Options/") + QString::fromUtf8(row.name); }

void LoadTableSettings(QSettings& store, CalendarSettings& calendar) {
    for (const SettingRow& row : kCalendarSettings) {
        // Rows without an option are not stored, and a key missing from the store leaves the
        // calendar's value.
        if (row.option.empty() || !store.contains(StoredKey(row))) continue;
        const QVariant stored = store.value(StoredKey(row));
        switch (row.type) {
            case ValueType::Text: row.set(calendar, stored.toString().toStdString()); break;
            case ValueType::Boolean: row.set(calendar, stored.toBool()); break;
            case ValueType::Number: {
                bool isNumber = false;
                const int value = stored.toInt(&isNumber);
                // Non-numbers are skipped. Under a Range rule the value must lie within min and
                // max inclusive, so 9 is ignored for a row whose range is 1 to 7.
                if (isNumber && (row.rule != SettingRule::Range || (value >= row.min && value <= row.max)))
                    row.set(calendar, int32_t{value});
                break;
            }
            // Dates are never loaded from the store.
            case ValueType::Date: break;
        }
    }
}

void SaveTableSettings(QSettings& store, const CalendarSettings& calendar) {
    for (const SettingRow& row : kCalendarSettings) {
        if (row.option.empty()) continue;
        // Only text, boolean and 32-bit number values are written; a value of any other kind
        // writes nothing.
        const NamedValue value = row.get(calendar);
        if (const auto* text = std::get_if<std::string>(&value))
            store.setValue(StoredKey(row), QString::fromStdString(*text));
        else if (const auto* flag = std::get_if<bool>(&value))
            store.setValue(StoredKey(row), *flag);
        else if (const auto* number = std::get_if<int32_t>(&value))
            store.setValue(StoredKey(row), *number);
    }
}

}  // namespace

void LoadPublishingChoices(QSettings& store, RunSettings& settings) {
    settings.mbWriteFeed = store.value(kWriteFeed, settings.mbWriteFeed).toBool();
    settings.msTimeZone = LoadText(store, kTimeZone, settings.msTimeZone);
    LoadPageFormat(store, settings.pageFormat);
    settings.siteUrl = LoadText(store, kSiteUrl, settings.siteUrl);
    // Prune is cleared first so that a store without the key leaves it unset rather than keeping
    // an earlier value.
    settings.publishing.prune.reset();
    if (store.contains(kPrune)) settings.publishing.prune = store.value(kPrune).toBool();
    LoadTableSettings(store, settings.calendar);
}

void SavePublishingChoices(QSettings& store, const RunSettings& settings) {
    store.setValue(kWriteFeed, settings.mbWriteFeed);
    store.setValue(kTimeZone, QString::fromStdString(settings.msTimeZone));
    const PageFormatSettings& pages = settings.pageFormat;
    SaveWord(store, kPageFormat, pages.format);
    store.setValue(kLocale, QString::fromStdString(pages.locale));
    SaveWord(store, kFirstDayOfWeek, static_cast<FirstDayOfWeek>(pages.firstDayOfWeek));
    store.setValue(kSiteTitle, QString::fromStdString(pages.siteTitle));
    store.setValue(kStyleSheet, QString::fromStdString(pages.styleSheetFile));
    store.setValue(kUpcomingDays, pages.upcomingDays);
    store.setValue(kSiteUrl, QString::fromStdString(settings.siteUrl));
    // An unset prune removes the key, so the next load reads it back as unset.
    if (settings.publishing.prune)
        store.setValue(kPrune, *settings.publishing.prune);
    else
        store.remove(kPrune);
    SaveTableSettings(store, settings.calendar);
}

std::vector<PublishingProblem> TakeOutRefusedChoices(RunSettings& settings, const CalendarFactory& createCalendar) {
    std::vector<PublishingProblem> refused =
        PublishingProblems(settings.pageFormat, settings.msTimeZone, settings.siteUrl, createCalendar);
    // Style-sheet problems leave the list here, and the style sheet file setting stays as stored.
    std::erase_if(refused,
                  [](const PublishingProblem& problem) { return problem.field == PublishingField::StyleSheet; });
    // Each remaining refused field is emptied in the settings; the list is returned so the caller
    // can name them.
    for (const PublishingProblem& problem : refused) {
        switch (problem.field) {
            case PublishingField::TimeZone: settings.msTimeZone.clear(); break;
            case PublishingField::Locale: settings.pageFormat.locale.clear(); break;
            case PublishingField::SiteUrl: settings.siteUrl.clear(); break;
            // Never reached, because style-sheet problems were erased above.
            case PublishingField::StyleSheet: break;
        }
    }
    return refused;
}

}  // namespace vell::windows
