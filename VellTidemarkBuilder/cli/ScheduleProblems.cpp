// The run itself only knows that the library reported problems; the check, reading the same file
// with the same format, knows where and what to do. Its listing is the one users learn.
#include "VellTidemarkBuilder/cli/ScheduleProblems.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "VellTidemarkBuilder/cli/CheckCommand.h"
#include "VellWebObjects/schedule/ScheduleCheck.h"
#include "VellWebObjects/schedule/ScheduleReader.h"
#include "errors/AutomationError.h"

namespace vell::cli {
namespace {

// A word a shell takes as it is, or the word in single quotes.
std::string ShellWord(const std::string& word) {
    // A word stays bare only when it is non-empty and every byte is a letter, digit or listed
    // mark; an empty word becomes ''.
    const bool plain = !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || std::string_view("/._-+:,@%=").find(c) != std::string_view::npos;
    });
    if (plain) return word;
    std::string quoted = "'";
    // A quote cannot be escaped inside single quotes, so each ' closes the quote, adds an escaped
    // quote and reopens: it's becomes 'it'\''s'.
    for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

// Only options that differ from a default-built ScheduleFormat are added, so a file read with the
// defaults gives just "tidemark check FILE".
std::string CheckCommandFor(const std::string& file, const ScheduleFormat& format) {
    const ScheduleFormat usual;
    std::string command = "tidemark check " + ShellWord(file);
    if (format.separator != usual.separator) command += " --separator " + std::string(WordOf(format.separator));
    // Day-first order has its own flag; any other non-default order is spelled out with
    // --date-order.
    if (format.dateOrder == DateOrder::DayFirst)
        command += " --day-first";
    else if (format.dateOrder != usual.dateOrder)
        command += " --date-order " + std::string(WordOf(format.dateOrder));
    if (format.headerLine) command += " --header";
    if (!format.sheet.empty()) command += " --sheet " + ShellWord(format.sheet);
    return command;
}

ProblemsPrinted PrintScheduleProblems(std::ostream& out, const RunSettings& settings,
                                      const std::vector<std::string>& libraryMessages) {
    const std::string& file = settings.msSpreadsheetFile;
    CheckReport report;
    // The file is read again here with the run's format; when that fails only the read error is
    // printed.
    try {
        report = CheckScheduleFile(file, settings.scheduleFormat);
    } catch (const AutomationError& error) {
        out << "tidemark: " << file << ": cannot be read: error " << ErrorNumberText(error.Number()) << ": "
            << error.Description() << '\n';
        return ProblemsPrinted::Unreadable;
    }
    CheckReport shown;
    // Notes are skipped and at most kProblemsShown findings kept; e.g. 8 problems give 5 shown,
    // and since 5 < 8 the hint follows.
    for (const Finding& finding : report.findings)
        if (!finding.note && shown.findings.size() < kProblemsShown) shown.findings.push_back(finding);
    // When the check shows no problems, the held library messages are printed in their box form
    // instead, and this still counts as Listed.
    if (shown.findings.empty()) {
        for (const std::string& text : libraryMessages) out << kLibraryCaption << ": " << text << '\n';
        return ProblemsPrinted::Listed;
    }
    PrintFindings(out, file, shown);
    if (shown.findings.size() < report.findings.size())
        out << "tidemark: run `" << CheckCommandFor(file, settings.scheduleFormat) << "` for the full list\n";
    return ProblemsPrinted::Listed;
}

}  // namespace vell::cli
