// RunPages: the day pages a run of the schedule's range publishes with the schedule as it loads now,
// found by the run's own load, so that what the check promises is what a run does.
#pragma once

#include <string>
#include <string_view>

#include "VellWebObjects/schedule/ScheduleFormat.h"

namespace vell {

struct RunPages {
    int items = 0;         // the items the load gave
    int pages = 0;         // day pages of a run of the schedule's range, days with items only
    bool stopped = false;  // the load stopped at a problem
};

/// The load of the file as a run reads it (LoadSpreadsheet), its messages unseen.
RunPages RunPagesOfFile(const std::string& fileName, const ScheduleFormat& format);
/// The same for a schedule text in memory.
RunPages RunPagesOfBytes(std::string_view bytes, const ScheduleFormat& format);

}  // namespace vell
