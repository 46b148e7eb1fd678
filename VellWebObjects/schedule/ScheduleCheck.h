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
#include "VellWebObjects/dates/DateOperations.h"
#include "VellWebObjects/schedule/ScheduleFormat.h"
#include "VellWebObjects/schedule/ScheduleLimits.h"

namespace vell {

/// The last day a run that starts on first visits.
inline DATE LastVisitedDay(DATE first) { return AddDays(DateOnly(first), kRunDayLimit - 1); }

/// What a finding is about, so that a check can tell the findings that a different choice of how to
/// read the file would remove.
enum class FindingKind { Other, Separator, HeaderLine, DateOrder };

struct Finding {
    size_t line = 0;      // the physical line of the file, from 1 (line breaks in quotes counted)
    std::string problem;  // what is wrong, naming the field
    std::string hint;     // what to do about it
    std::string text;     // the record as read, its fields joined by the separator
    bool note = false;    // worth knowing, but not a problem (the check is still clean)
    std::string cell{};   // in a workbook: the row's first cell ("Plan!A17"), named in place of the line
    FindingKind kind = FindingKind::Other;
};

/// Where a finding is, as reports name it: its cell in a workbook ("Plan!A17"), else its line ("17").
std::string FindingPlace(const Finding& finding);

struct CheckSummary {
    int items = 0;  // records that read as items
    std::optional<DATE> firstDate;
    std::optional<DATE> lastDate;
    int daysWithItems = 0;
    int pagesOfDefaultRun = 0;  // day pages a run with the default range would write, once readable
    int pagesNow = 0;           // day pages such a run publishes now with --keep-going (its load as it is)
    bool loadStops = false;     // a run's load stops at a problem, before the end of the file
    DateOrder dateOrder = DateOrder::MonthFirst;  // the file's: the summary's dates follow it
};

/// A day in the form of a date order: 3/15/1999, 15/3/1999 or 1999/3/15.
std::string DayInDateOrder(DATE day, DateOrder order);

/// The summary as one line: "2 items, 3/15/1999 to 3/16/1999, 2 days with items, 2 pages now", and when
/// a run's load stops at a problem "...; 77 once the problems above are fixed" ("1 item", "1 day with
/// items", "1 page" for one). The dates follow the file's date order.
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
    // When a file reads only with several choices changed, one hint names them all: "{options}" is
    // the pieces below, joined by optionJoiner. "{caption}" is the date order's caption.
    std::string combination = "use {options}";
    std::string separatorOption = "--separator {name}";
    std::string dateOrderOption = "--date-order {name}";
    std::string dayFirstOption = "--day-first";
    std::string headerOption = "--header";
    std::string optionJoiner = " ";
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
