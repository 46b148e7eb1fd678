// RunSettings: the settings of a run as the user edits them, held by the main window, edited by the
// properties dialog and filled from the options of the command line. A calendar setting with an
// option in its table row needs nothing here.
#pragma once

#include <cstdint>
#include <string>

#include "VellTidemarkBuilder/builder/DefaultIncludes.h"
#include "VellTidemarkBuilder/builder/PageFormatSettings.h"
#include "VellTidemarkBuilder/builder/PublishChoices.h"
#include "VellWebObjects/calendar/CalendarSettings.h"
#include "VellWebObjects/calendar/GenerateOptions.h"
#include "VellWebObjects/dates/Date.h"
#include "VellWebObjects/schedule/ScheduleFormat.h"

namespace vell {

struct RunSettings {
    std::string msSpreadsheetFile;
    std::string msPrefix;  // put in front of the date in every page file name
    std::string msOutputDir;
    std::string msPreInclude = kDefaultPreInclude;
    std::string msPostInclude = kDefaultPostInclude;
    DATE mdtSelected;  // the preview day and the day of a single-day run
    DATE mdtStartDate;
    DATE mdtEndDate;
    int16_t mnGenerateOption = SPREADSHEET_RANGE;
    bool mbGenerateAllDays = false;
    ScheduleFormat scheduleFormat;  // how the schedule file is written
    bool mbWriteFeed = false;       // the calendar feed beside the pages
    std::string msTimeZone;         // the feed's zone; empty for floating local times
    PageFormatSettings pageFormat;  // classic pages by default
    PublishChoices publishing;      // how the files reach the output folder
    std::string siteUrl;  // the site's public address; empty when not given
    // The calendar's settings offered straight from its table (rows with an option, SettingsTable.h);
    // the fields above fill the rest when a calendar is configured.
    CalendarSettings calendar;

    /// The settings a fresh main window starts with: the values above, every date the current moment.
    static RunSettings Defaults();
};

}  // namespace vell
