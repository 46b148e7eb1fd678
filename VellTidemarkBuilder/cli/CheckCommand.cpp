/*
 * Runs the supplied schedule checker on the request's file and prints its report either as text,
 * one block per finding plus a summary line, or as one JSON object holding the findings and a
 * summary. RunCheck picks the form from request.json and turns the report into the exit status.
 */
#include "VellTidemarkBuilder/cli/CheckCommand.h"

#include <iostream>

#include "VellTidemarkBuilder/cli/Commands.h"
#include "VellTidemarkBuilder/cli/JsonText.h"
#include "VellWebObjects/dates/DateOperations.h"
#include "VellWebObjects/schedule/ScheduleCheck.h"
#include "errors/AutomationError.h"

namespace vell::cli {
namespace {

std::string JsonPlace(const Finding& finding) {
    // A finding with a cell names the cell as a JSON string, otherwise its line as a number, e.g.
    // "line": 12.
    return finding.cell.empty() ? "\"line\": " + std::to_string(finding.line) : "\"cell\": " + JsonString(finding.cell);
}

void PrintText(const std::string& file, const CheckReport& report) {
    PrintFindings(std::cout, file, report);
    std::cout << file << ": " << SummaryText(report.summary) << '\n';
}

void PrintJson(const std::string& file, const CheckReport& report) {
    std::cout << "{\"file\": " << JsonString(file) << ", \"findings\": [";
    for (const Finding& finding : report.findings) {
        // Only the first finding is preceded by a bare newline, so no comma trails the last one;
        // with no findings the array prints as "[]".
        std::cout << (&finding == &report.findings.front() ? "\n" : ",\n") << "  {" << JsonPlace(finding)
                  << ", \"problem\": " << JsonString(finding.problem) << ", \"hint\": " << JsonString(finding.hint)
                  << ", \"text\": " << JsonString(finding.text) << ", \"note\": " << (finding.note ? "true" : "false")
                  << "}";
    }
    const CheckSummary& s = report.summary;
    // A missing first or last date prints as a bare JSON null, a present one as a quoted
    // yyyy-mm-dd string.
    const auto day = [](const std::optional<DATE>& d) { return d ? JsonString(FormatDate(*d, "yyyy-mm-dd")) : "null"; };
    std::cout << "],\n \"summary\": {\"items\": " << s.items << ", \"firstDate\": " << day(s.firstDate)
              << ", \"lastDate\": " << day(s.lastDate) << ", \"daysWithItems\": " << s.daysWithItems
              << ", \"pagesOfDefaultRun\": " << s.pagesOfDefaultRun << ", \"pagesNow\": " << s.pagesNow
              << ", \"loadStops\": " << (s.loadStops ? "true" : "false") << "}}\n";
}

}  // namespace

void PrintFindings(std::ostream& out, const std::string& file, const CheckReport& report) {
    for (const Finding& finding : report.findings) {
        // Notes carry a "note: " marker; the record's text line is skipped when empty, while the
        // hint line is always written.
        out << file << ':' << FindingPlace(finding) << ": " << (finding.note ? "note: " : "") << finding.problem << '\n';
        if (!finding.text.empty()) out << "    " << finding.text << '\n';
        out << "    hint: " << finding.hint << '\n';
    }
}

int RunCheck(const RunRequest& request, const ScheduleChecker& check) {
    const std::string& file = request.settings.msSpreadsheetFile;
    try {
        const CheckReport report = check(file, request.settings.scheduleFormat);
        if (request.json)
            PrintJson(file, report);
        else
            PrintText(file, report);
        // The report is printed whether or not it has problems; only HasProblems decides between
        // the two statuses.
        return report.HasProblems() ? kScheduleProblems : kCompleted;
    } catch (const AutomationError& error) {
        std::cerr << "tidemark: " << file << ": cannot be read: error " << error.Number() << ": " << error.Description()
                  << '\n';
        return kFailed;
    }
}

}  // namespace vell::cli
