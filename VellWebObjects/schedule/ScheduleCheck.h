// ScheduleCheck: every problem of a schedule file at once, each with its line and what to do,
// where a load stops at the first one. Nothing is written or shown.
#pragma once

#include <optional>
#include <string>
#include <string_view>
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
};

struct CheckSummary {
    int items = 0;  // records that read as items
    std::optional<DATE> firstDate;
    std::optional<DATE> lastDate;
    int daysWithItems = 0;
    int pagesOfDefaultRun = 0;  // day pages a run with the default range would write, once readable
};

struct CheckReport {
    std::vector<Finding> findings;  // in line order
    CheckSummary summary;

    bool HasProblems() const;
};

/// Checks the bytes of a schedule file read with format. Throws AutomationError when the
/// text cannot be read at all.
CheckReport CheckScheduleBytes(std::string_view bytes, const ScheduleFormat& format);
/// The same for a file; throws FileOpenError (an AutomationError) when it cannot be opened.
CheckReport CheckScheduleFile(const std::string& fileName, const ScheduleFormat& format);

}  // namespace vell
