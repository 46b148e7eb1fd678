#include "VellTidemarkBuilder/windows/ScheduleFormatChoices.h"

#include <utility>

namespace vell::windows {
namespace {

const QString kDateOrder = QStringLiteral("Options/DateOrder");
const QString kFieldSeparator = QStringLiteral("Options/FieldSeparator");
const QString kHeaderLine = QStringLiteral("Options/HeaderLine");
const QString kSheetName = QStringLiteral("Options/SheetName");

const std::pair<DateOrder, const char*> kDateOrderWords[] = {
    {DateOrder::MonthFirst, "month"}, {DateOrder::DayFirst, "day"}, {DateOrder::YearFirst, "year"}};
const std::pair<FieldSeparator, const char*> kSeparatorWords[] = {{FieldSeparator::Comma, "comma"},
                                                                  {FieldSeparator::Semicolon, "semicolon"},
                                                                  {FieldSeparator::Tab, "tab"},
                                                                  {FieldSeparator::Detect, "detect"}};

template <typename Value, size_t N>
QString WordOf(const std::pair<Value, const char*> (&words)[N], Value value) {
    for (const auto& [known, word] : words)
        if (known == value) return QString::fromLatin1(word);
    return {};
}

template <typename Value, size_t N>
Value ValueOf(const std::pair<Value, const char*> (&words)[N], const QString& word, Value fallback) {
    for (const auto& [known, name] : words)
        if (word.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return known;
    return fallback;
}

}  // namespace

void LoadScheduleFormatChoices(QSettings& store, RunSettings& settings) {
    ScheduleFormat& format = settings.scheduleFormat;
    format.dateOrder = ValueOf(kDateOrderWords, store.value(kDateOrder).toString(), format.dateOrder);
    format.separator = ValueOf(kSeparatorWords, store.value(kFieldSeparator).toString(), format.separator);
    format.headerLine = store.value(kHeaderLine, format.headerLine).toBool();
    format.sheet = store.value(kSheetName, QString::fromStdString(format.sheet)).toString().toStdString();
}

void SaveScheduleFormatChoices(QSettings& store, const RunSettings& settings) {
    const ScheduleFormat& format = settings.scheduleFormat;
    store.setValue(kDateOrder, WordOf(kDateOrderWords, format.dateOrder));
    store.setValue(kFieldSeparator, WordOf(kSeparatorWords, format.separator));
    store.setValue(kHeaderLine, format.headerLine);
    store.setValue(kSheetName, QString::fromStdString(format.sheet));
}

}  // namespace vell::windows
