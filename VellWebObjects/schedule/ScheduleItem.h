// ScheduleItem: one item of a loaded schedule as a plain value, so that outputs made from what a
// calendar read (the feed, a run's report) never read the schedule file again.
#pragma once

#include <string>

#include "VellWebObjects/dates/Date.h"

namespace vell {

struct ScheduleItem {
    DATE start;
    DATE end;
    std::string description;

    bool operator==(const ScheduleItem&) const = default;
};

}  // namespace vell
