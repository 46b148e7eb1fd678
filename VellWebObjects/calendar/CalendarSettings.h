// CalendarSettings: the stored property values of a calendar object, read by its page routines;
// the initial values are a fresh calendar's. SettingsTable.h has a row for each.
#pragma once

#include <string>

#include "VellWebObjects/calendar/GenerateOptions.h"
#include "VellWebObjects/calendar/PageFormat.h"
#include "VellWebObjects/dates/Date.h"
#include "VellWebObjects/schedule/ScheduleFormat.h"

namespace vell {

/// The start page lists at most this many items, so that a busy schedule keeps a short page.
inline constexpr int kComingItemLimit = 100;

struct CalendarSettings {
    std::string spreadsheetFileName;
    DATE generationType;  // a GENERATEOPTIONS number as a serial; 0 means no range
    DATE generationStartDate;
    DATE generationEndDate;
    bool generateAllDays = false;
    std::string htmlPrefix;
    std::string headingTextColor = "#FFFFFF";
    std::string backgroundURL;
    std::string backGroundColor = "#FFFFFF";
    std::string headingBackgroundColor = "#000080";
    std::string calColor = "#ffff80";
    std::string shadeColor = "#CDEDFF";
    std::string preCalHTML;
    std::string postCalHTML;
    bool addBreaksBefore = true;
    bool addBreaksAfter = true;
    PageFormat pageFormat = PageFormat::Classic;
    std::string locale = "en-US";  // BCP 47
    int32_t firstDayOfWeek = 0;    // 0: the locale's; 1..7: Sunday..Saturday
    std::string styleSheet;        // empty: the prefix's own default name
    std::string siteTitle;         // empty: the format's own title in the page's language
    ScheduleFormat scheduleFormat;  // how the schedule file is written; read when the file name is set
    // The html5 start page and the links every html5 page offers.
    int32_t upcomingDays = 30;  // the start page lists up to this many coming days with items
    DATE upcomingFrom;          // the day the coming events start from (the run's day); 0: the first day
    std::string feedFileName;   // the feed the pages offer to subscribe to; empty: no feed is written
    std::string siteUrl;        // the site's public address; empty when not given
    std::string timeZone;       // the items' zone, as the feed's; empty: floating local times
    std::string feedName;       // the name subscribers see for the feed; empty: the site title

    bool operator==(const CalendarSettings&) const = default;

    /// Exact serial equality: a GenerationType of 2.5 is no kind at all.
    bool IsGenerationType(GENERATEOPTIONS kind) const noexcept {
        return generationType.Serial() == static_cast<double>(kind);
    }
};

}  // namespace vell
