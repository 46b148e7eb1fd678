#include "VellTidemarkBuilder/windows/LiveProblem.h"

#include <algorithm>

#include "VellWebObjects/schedule/ScheduleCheck.h"
#include "errors/AutomationError.h"

namespace vell::windows {

QString FirstProblemPlace(const RunSettings& settings) {
    if (settings.msSpreadsheetFile.empty()) return {};
    try {
        const CheckReport report = CheckScheduleFile(settings.msSpreadsheetFile, settings.scheduleFormat);
        const auto first = std::find_if(report.findings.begin(), report.findings.end(),
                                        [](const Finding& finding) { return !finding.note; });
        if (first == report.findings.end()) return {};
        const QString place = first->cell.empty() ? QStringLiteral("Line %1").arg(first->line)
                                                  : QString::fromStdString(first->cell);
        return first->text.empty() ? place : place + QStringLiteral(": ") + QString::fromStdString(first->text);
    } catch (const AutomationError&) {
        return {};  // the messages already say why the file cannot be read
    }
}

LiveProblem ScheduleProblem(const QStringList& messages, const RunSettings& settings) {
    return {LiveProblem::Subject::Schedule, messages.join(QLatin1Char('\n')), FirstProblemPlace(settings)};
}

LiveProblem StyleSheetProblem(const QString& error, const RunSettings& settings) {
    // The error names the file; the place says which setting it is.
    return {LiveProblem::Subject::StyleSheet,
            QStringLiteral("The Publishing style sheet cannot be read: %1\nThe preview uses the built-in style "
                           "sheet until the file is back or another is chosen (Options, Publishing...).")
                .arg(error),
            QStringLiteral("Style sheet: ") + QString::fromStdString(settings.pageFormat.styleSheetFile)};
}

}  // namespace vell::windows
