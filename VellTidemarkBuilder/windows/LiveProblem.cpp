/*
 * Builds the LiveProblem values for the bar above the preview: schedule messages, an unreadable
 * style sheet and refused stored Publishing choices, and joins two of them into one. The
 * schedule's place comes from checking its file again for the first finding that is not a note.
 * Refused choices are worded from a table keyed by field.
 */
#include "VellTidemarkBuilder/windows/LiveProblem.h"

#include <algorithm>

#include "VellWebObjects/schedule/ScheduleCheck.h"
#include "errors/AutomationError.h"

namespace vell::windows {

QString FirstProblemPlace(const RunSettings& settings) {
    // With no schedule file set, the place is empty and nothing is read.
    if (settings.msSpreadsheetFile.empty()) return {};
    try {
        const CheckReport report = CheckScheduleFile(settings.msSpreadsheetFile, settings.scheduleFormat);
        // Notes are skipped, so a report holding only notes gives an empty place.
        const auto first = std::find_if(report.findings.begin(), report.findings.end(),
                                        [](const Finding& finding) { return !finding.note; });
        if (first == report.findings.end()) return {};
        const QString place = first->cell.empty() ? QStringLiteral("Line %1").arg(first->line)
                                                  : QString::fromStdString(first->cell);
        // The record's text follows a colon only when there is some; empty text leaves just the
        // place.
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
    return {LiveProblem::Subject::Publishing,
            QStringLiteral("The Publishing style sheet cannot be read: %1\nThe preview uses the built-in style "
                           "sheet until the file is back or another is chosen (Options, Publishing...).")
                .arg(error),
            QStringLiteral("Style sheet: ") + QString::fromStdString(settings.pageFormat.styleSheetFile)};
}

namespace {

struct RefusedChoice {
    PublishingField field;
    const char* name;
    const char* instead;
};

// Each refusable field, with the words its message uses for it and the default that applies while
// it is refused.
constexpr RefusedChoice kRefusedChoices[] = {
    {PublishingField::TimeZone, "time zone", "local times are used"},
    {PublishingField::Locale, "language", "the pages are in en-US"},
    {PublishingField::StyleSheet, "style sheet", "the built-in style sheet is used"},
    {PublishingField::SiteUrl, "site address", "the pages name no address of their own"},
};

const RefusedChoice& ChoiceOf(PublishingField field) {
    for (const RefusedChoice& choice : kRefusedChoices)
        if (choice.field == field) return choice;
    return kRefusedChoices[0];
}

// Upper-cases only the first character: "time zone" becomes "Time zone". Empty text is returned
// unchanged.
QString Capitalised(QString text) {
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text;
}

}  // namespace

// One message line and one place line per refused choice, in the order given; an empty list gives
// empty texts.
LiveProblem RefusedChoicesProblem(const std::vector<PublishingProblem>& refused) {
    QStringList messages;
    QStringList places;
    for (const PublishingProblem& problem : refused) {
        const RefusedChoice& choice = ChoiceOf(problem.field);
        messages << QStringLiteral("The stored Publishing %1 is refused (%2): %3 until another is chosen (Options, "
                                   "Publishing...).")
                        .arg(QLatin1String(choice.name), QString::fromStdString(problem.what),
                             QLatin1String(choice.instead));
        places << Capitalised(QLatin1String(choice.name)) + QStringLiteral(": ") + QString::fromStdString(problem.value);
    }
    return {LiveProblem::Subject::Publishing, messages.join(QLatin1Char('\n')), places.join(QLatin1Char('\n'))};
}

LiveProblem Joined(const LiveProblem& first, const LiveProblem& second) {
    const auto lines = [](const QString& a, const QString& b) {
        // A line break goes between the two only when both have text, so an empty one adds no
        // blank line.
        return a.isEmpty() ? b : b.isEmpty() ? a : a + QLatin1Char('\n') + b;
    };
    // The subject is always the first problem's.
    return {first.subject, lines(first.message, second.message), lines(first.place, second.place)};
}

}  // namespace vell::windows
