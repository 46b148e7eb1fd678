/*
 * Keeps a run's schedule format in the settings store under one section per schedule file.
 * SectionOf turns the file into a key prefix. Load first moves any choices left in the shared
 * section into that prefix, then reads each choice over a fresh default format, and Save writes
 * all four under the same prefix. The section is worked out from the absolute path on every call,
 * so the schedule file must be set in the settings before either call, and a file named relatively
 * or absolutely gets the same section.
 */
#include "VellTidemarkBuilder/windows/ScheduleFormatChoices.h"

#include <QFileInfo>
#include <QUrl>

#include "VellTidemarkBuilder/windows/StoredWords.h"

namespace vell::windows {
namespace {

// The trailing slash makes each section a prefix, so section + key reads as "Options/DateOrder";
// compared with SectionOf's result, it also marks the case of no schedule file.
const QString kUnassigned = QStringLiteral("Options/");
const QString kDateOrder = QStringLiteral("DateOrder");
const QString kFieldSeparator = QStringLiteral("FieldSeparator");
const QString kHeaderLine = QStringLiteral("HeaderLine");
const QString kSheetName = QStringLiteral("SheetName");
// The keys that HoldsChoices looks for and AdoptUnassignedChoices moves; a choice added to Load
// and Save must be listed here too, or it is never carried over from the shared section.
const QString kChoices[] = {kDateOrder, kFieldSeparator, kHeaderLine, kSheetName};

/// Where the choices for the file are kept: "/" would split the key into groups, so the path is
/// percent-encoded.
QString SectionOf(const std::string& file) {
    // With no schedule file, the choices go to the shared section.
    if (file.empty()) return kUnassigned;
    const QString absolute = QFileInfo(QString::fromStdString(file)).absoluteFilePath();
    // The slashes of the path are encoded too, and the section ends in "/", so appending a key
    // gives, for example, "ScheduleFormats/%2Fhome%2Fa.csv/HeaderLine".
    return QStringLiteral("ScheduleFormats/") + QString::fromLatin1(QUrl::toPercentEncoding(absolute)) +
           QLatin1Char('/');
}

// True as soon as any one key is present, so a file with only some choices stored already counts
// as having its own.
bool HoldsChoices(const QSettings& store, const QString& section) {
    for (const QString& key : kChoices)
        if (store.contains(section + key)) return true;
    return false;
}

/// The choices not yet made for any file become the file's, once.
void AdoptUnassignedChoices(QSettings& store, const QString& section) {
    // Nothing moves for the shared section itself, for a file that already has a choice of its
    // own, or when the shared section is empty; so the first file loaded without choices takes
    // them, and later files find none.
    if (section == kUnassigned || HoldsChoices(store, section) || !HoldsChoices(store, kUnassigned)) return;
    for (const QString& key : kChoices) {
        if (!store.contains(kUnassigned + key)) continue;
        store.setValue(section + key, store.value(kUnassigned + key));
        // Removing each key after copying it is what makes this a move that happens once.
        store.remove(kUnassigned + key);
    }
}

}  // namespace

void LoadScheduleFormatChoices(QSettings& store, RunSettings& settings) {
    const QString section = SectionOf(settings.msSpreadsheetFile);
    AdoptUnassignedChoices(store, section);
    ScheduleFormat& format = settings.scheduleFormat;
    // Resetting first means a key missing from this file's section gives the default, not the
    // value left from the file loaded before.
    format = ScheduleFormat{};
    format.dateOrder = LoadWord(store, section + kDateOrder, format.dateOrder);
    format.separator = LoadWord(store, section + kFieldSeparator, format.separator);
    format.headerLine = store.value(section + kHeaderLine, format.headerLine).toBool();
    format.sheet = store.value(section + kSheetName, QString::fromStdString(format.sheet)).toString().toStdString();
}

// Writes all four keys every time, so after one save the file has choices of its own and will not
// adopt the shared ones.
void SaveScheduleFormatChoices(QSettings& store, const RunSettings& settings) {
    const QString section = SectionOf(settings.msSpreadsheetFile);
    const ScheduleFormat& format = settings.scheduleFormat;
    SaveWord(store, section + kDateOrder, format.dateOrder);
    SaveWord(store, section + kFieldSeparator, format.separator);
    store.setValue(section + kHeaderLine, format.headerLine);
    store.setValue(section + kSheetName, QString::fromStdString(format.sheet));
}

}  // namespace vell::windows
