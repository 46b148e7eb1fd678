#include "VellTidemarkBuilder/windows/ScheduleFormatChoices.h"

#include "VellTidemarkBuilder/windows/StoredWords.h"

namespace vell::windows {
namespace {

const QString kDateOrder = QStringLiteral("Options/DateOrder");
const QString kFieldSeparator = QStringLiteral("Options/FieldSeparator");
const QString kHeaderLine = QStringLiteral("Options/HeaderLine");
const QString kSheetName = QStringLiteral("Options/SheetName");

}  // namespace

void LoadScheduleFormatChoices(QSettings& store, RunSettings& settings) {
    ScheduleFormat& format = settings.scheduleFormat;
    format.dateOrder = LoadWord(store, kDateOrder, format.dateOrder);
    format.separator = LoadWord(store, kFieldSeparator, format.separator);
    format.headerLine = store.value(kHeaderLine, format.headerLine).toBool();
    format.sheet = store.value(kSheetName, QString::fromStdString(format.sheet)).toString().toStdString();
}

void SaveScheduleFormatChoices(QSettings& store, const RunSettings& settings) {
    const ScheduleFormat& format = settings.scheduleFormat;
    SaveWord(store, kDateOrder, format.dateOrder);
    SaveWord(store, kFieldSeparator, format.separator);
    store.setValue(kHeaderLine, format.headerLine);
    store.setValue(kSheetName, QString::fromStdString(format.sheet));
}

}  // namespace vell::windows
