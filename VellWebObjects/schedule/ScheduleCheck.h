// ScheduleCheck: every problem of a schedule file at once, each with its line and what to do,
// where a load stops at the first one. Nothing is written or shown.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "VellWebObjects/dates/Date.h"
#include "VellWebObjects/schedule/ScheduleFormat.h"

namespace vell {

/// A run visits at most this many days; items later than that get no page.
inline constexpr int kRunDayLimit = 5000;

struct Finding {
    size_t line = 0;      // the physical line of the file, from 1 (line breaks in quotes counted)
    std::string problem;  // what is wrong, naming the field
    std::string hint;     // what to do about it
    std::string text;     // the record as read, its fields joined by the separator
    bool note = false;    // worth knowing, but not a problem (the check is still clean)
    std::string cell{};   // in a workbook: the row's first cell ("Plan!A17"), named in place of the line
};

/// Where a finding is, as reports name it: its cell in a workbook ("Plan!A17"), else its line ("17").
std::string FindingPlace(const Finding& finding);

struct CheckSummary {
    int items = 0;  // records that read as items
    std::optional<DATE> firstDate;
    std::optional<DATE> lastDate;
    int daysWithItems = 0;
    int pagesOfDefaultRun = 0;  // day pages a run with the default range would write, once readable
};

/// The summary as one line: "2 items, 3/15/1999 to 3/16/1999, 2 days with items, 2 pages in a default run"
/// ("1 item", "1 day with items", "1 page" for one).
std::string SummaryText(const CheckSummary& summary);

struct CheckReport {
    std::vector<Finding> findings;  // in line order
    CheckSummary summary;

    bool HasProblems() const;
};

/// How hints name the choices that change how a file is read or which days a run covers: the
/// command line's options by default; a program with other controls words them its own way.
/// "{name}" stands for comma, semicolon or tab; "{from}" and "{to}" for days as 3/15/1999.
struct ChoiceWords {
    std::string dayFirst = "use --day-first (--date-order " + std::string(WordOf(DateOrder::DayFirst)) + ")";
    std::string dayFirstAfterDateHint = "for day-first files use --day-first";
    std::string headerLine = "use --header to skip the first line, or delete it";
    std::string separator = "use --separator {name} (or --separator " + std::string(WordOf(FieldSeparator::Detect)) + ")";
    std::string userRange = "run again with --range user --from {from} --to {to}";
};

/// The pattern with every "{key}" of the pairs replaced by its value.
std::string FillChoiceWords(std::string pattern, std::initializer_list<std::pair<std::string_view, std::string>> pairs);

/// Checks the bytes of a schedule file read with format. Throws AutomationError when the
/// text cannot be read at all.
CheckReport CheckScheduleBytes(std::string_view bytes, const ScheduleFormat& format, const ChoiceWords& words = {});
/// The same for a file; throws FileOpenError (an AutomationError) when it cannot be opened. A
/// workbook (told by its first bytes) is checked row by row, its findings naming cells; it throws
/// AutomationError when it cannot be read.
CheckReport CheckScheduleFile(const std::string& fileName, const ScheduleFormat& format, const ChoiceWords& words = {});

}  // namespace vell
