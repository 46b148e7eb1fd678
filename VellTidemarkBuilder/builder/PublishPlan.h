// PublishPlan: the files a run publishes into its output folder, described one at a time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "VellWebObjects/dates/Date.h"

namespace vell {

/// What a published file is; it decides its bytes (pages start with the byte-order mark) and
/// whether a later run may remove it (day pages only inside that run's days).
enum class OutputKind { DayPage, DefaultPage, StyleSheet, Feed, StartPage };

/// One file of a run's output: a plain file name in the output folder, its kind and, for a day
/// page, its day. The text is handed over beside it.
struct PlannedFile {
    std::string name;
    OutputKind kind = OutputKind::DayPage;
    DATE day;  // day pages only
};

/// The first and the last day a run covers (whole days); pruning stays inside them.
struct RunDays {
    DATE first;
    DATE last;

    bool Contains(int32_t dayNumber) const noexcept {
        return dayNumber >= first.DayNumber() && dayNumber <= last.DayNumber();
    }
};

/// Whether a file of the kind starts with the byte-order mark (PageFiles.h): the pages do.
constexpr bool HasByteOrderMark(OutputKind kind) noexcept {
    return kind == OutputKind::DayPage || kind == OutputKind::DefaultPage || kind == OutputKind::StartPage;
}

/// The problem with a name that is not a plain file name of the output folder (empty, "." or
/// "..", a '/', a control character, or too long), or an empty string when it is one.
std::string PlainFileNameProblem(std::string_view name);

}  // namespace vell
