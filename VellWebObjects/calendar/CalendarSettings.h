// CalendarSettings: the stored property values of a calendar object, read by its page routines.
#pragma once

#include <string>

#include "VellWebObjects/calendar/GenerateOptions.h"
#include "VellWebObjects/dates/Date.h"
#include "VellWebObjects/schedule/ScheduleFormat.h"

namespace vell {

struct CalendarSettings {
    std::string spreadsheetFileName;
    DATE generationType;  // a GENERATEOPTIONS number as a serial; 0 means no range
    DATE generationStartDate;
    DATE generationEndDate;
    bool generateAllDays = false;
    std::string htmlPrefix;
    std::string headingTextColor;
    std::string backgroundURL;
    std::string backGroundColor;
    std::string headingBackgroundColor;
    std::string calColor;
    std::string shadeColor;
    std::string preCalHTML;
    std::string postCalHTML;
    bool addBreaksBefore = true;
    bool addBreaksAfter = true;
    ScheduleFormat scheduleFormat;  // how the schedule file is written; read when the file name is set

    /// Exact serial equality: a GenerationType of 2.5 is no kind at all.
    bool IsGenerationType(GENERATEOPTIONS kind) const noexcept {
        return generationType.Serial() == static_cast<double>(kind);
    }
};

}  // namespace vell
