// ScheduleProblems: what stopped a generation run's schedule, said on the command line as the
// check says it: "FILE:LINE: problem" (a cell for a workbook), the record and the hint.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "VellTidemarkBuilder/builder/RunSettings.h"

namespace vell::cli {

/// A run names at most this many problems; the check lists them all.
inline constexpr size_t kProblemsShown = 5;

/// How the outcome of PrintScheduleProblems ended.
enum class ProblemsPrinted { Listed, Unreadable };

/// Prints the schedule's problems as the check finds them with the run's format, the first
/// kProblemsShown of them, then "run `tidemark check FILE` for the full list" when it found more.
/// When the check finds none, the library's own messages are printed as they were shown
/// ("VellWebObjects: TEXT"), so nothing a run met goes unsaid. Unreadable, with the error, when
/// the file cannot be read at all.
ProblemsPrinted PrintScheduleProblems(std::ostream& out, const RunSettings& settings,
                                      const std::vector<std::string>& libraryMessages);

/// The check command for the file as a shell would take it, with the options that change how the
/// file is read: "tidemark check 'my plan.csv' --separator semicolon --day-first".
std::string CheckCommandFor(const std::string& file, const ScheduleFormat& format);

}  // namespace vell::cli
