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
    std::string location{};  // the named columns' fields: empty when the schedule has no such column
    std::string link{};      // empty or a web address
    std::string category{};

    bool operator==(const ScheduleItem&) const = default;
};

}  // namespace vell
