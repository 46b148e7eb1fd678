// FormatAdvice: when a file does not read with the chosen format, the choices that read it. The
// candidates are tried with the check itself (the reader's records and the check's rules), and one
// hint names every choice the best of them changes.
#pragma once

#include <cstddef>
#include <functional>

#include "VellWebObjects/schedule/ScheduleCheck.h"

namespace vell {

/// The check of the file read with a format, reading at most budget records (0: all of them).
using CheckWithFormat = std::function<CheckReport(const ScheduleFormat& format, size_t budget)>;

/// How many records each candidate format is tried on.
inline constexpr size_t kFormatSampleRecords = 2000;

/// When the report has findings that a format choice may remove, and another format reads the file
/// with fewer problems, the report becomes that format's check, led by the first such finding with a
/// hint naming every choice to change. Returns the format the report now reads the file with.
ScheduleFormat AdviseFormat(CheckReport& report, const ScheduleFormat& chosen, bool workbook, const ChoiceWords& words,
                            const CheckWithFormat& check);

/// The hint that changes chosen into wanted, in words' terms; a single change keeps its own hint.
std::string FormatChangeHint(const ScheduleFormat& chosen, const ScheduleFormat& wanted, const ChoiceWords& words);

}  // namespace vell
