#include "VellTidemarkBuilder/cli/CheckCommand.h"

#include <iostream>
#include <string>
#include <string_view>

#include "VellTidemarkBuilder/cli/Commands.h"
#include "VellTidemarkBuilder/cli/JsonText.h"
#include "VellWebObjects/dates/DateOperations.h"
#include "VellWebObjects/schedule/ScheduleCheck.h"
#include "errors/AutomationError.h"

namespace vell::cli {
namespace {

std::string DayText(const std::optional<DATE>& day) { return day ? FormatDate(*day, "m/d/yyyy") : "-"; }

/// "1 item", "2 items"; "1 day with items", "2 days with items".
std::string Counted(int count, std::string_view one, std::string_view many) {
    return std::to_string(count) + ' ' + std::string(count == 1 ? one : many);
}

void PrintText(const std::string& file, const CheckReport& report) {
    for (const Finding& finding : report.findings) {
        std::cout << file << ':' << finding.line << ": " << (finding.note ? "note: " : "") << finding.problem << '\n';
        if (!finding.text.empty()) std::cout << "    " << finding.text << '\n';
        std::cout << "    hint: " << finding.hint << '\n';
    }
    const CheckSummary& s = report.summary;
    std::cout << file << ": " << Counted(s.items, "item", "items") << ", " << DayText(s.firstDate) << " to "
              << DayText(s.lastDate) << ", " << Counted(s.daysWithItems, "day with items", "days with items") << ", "
              << Counted(s.pagesOfDefaultRun, "page", "pages") << " in a default run\n";
}

void PrintJson(const std::string& file, const CheckReport& report) {
    std::cout << "{\"file\": " << JsonString(file) << ", \"findings\": [";
    for (const Finding& finding : report.findings) {
        std::cout << (&finding == &report.findings.front() ? "\n" : ",\n") << "  {\"line\": " << finding.line
                  << ", \"problem\": " << JsonString(finding.problem) << ", \"hint\": " << JsonString(finding.hint)
                  << ", \"text\": " << JsonString(finding.text) << ", \"note\": " << (finding.note ? "true" : "false")
                  << "}";
    }
    const CheckSummary& s = report.summary;
    const auto day = [](const std::optional<DATE>& d) { return d ? JsonString(FormatDate(*d, "yyyy-mm-dd")) : "null"; };
    std::cout << "],\n \"summary\": {\"items\": " << s.items << ", \"firstDate\": " << day(s.firstDate)
              << ", \"lastDate\": " << day(s.lastDate) << ", \"daysWithItems\": " << s.daysWithItems
              << ", \"pagesOfDefaultRun\": " << s.pagesOfDefaultRun << "}}\n";
}

}  // namespace

int RunCheck(const RunRequest& request) {
    const std::string& file = request.settings.msSpreadsheetFile;
    try {
        const CheckReport report = CheckScheduleFile(file, request.settings.scheduleFormat);
        if (request.json)
            PrintJson(file, report);
        else
            PrintText(file, report);
        return report.HasProblems() ? kScheduleProblems : kCompleted;
    } catch (const AutomationError& error) {
        std::cerr << "tidemark: " << file << ": cannot be read: error " << error.Number() << ": " << error.Description()
                  << '\n';
        return kFailed;
    }
}

}  // namespace vell::cli
