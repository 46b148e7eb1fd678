#include "VellTidemarkBuilder/builder/RunSettings.h"

#include "VellTidemarkBuilder/builder/HTMLBuilder.h"
#include "VellWebObjects/dates/DateOperations.h"

namespace vell {

RunSettings RunSettings::Defaults() {
    RunSettings settings;
    settings.mdtSelected = settings.mdtStartDate = settings.mdtEndDate = CurrentDateTime();
    return settings;
}

void RunSettings::ApplyTo(HTMLBuilder& builder) const {
    builder.msOutputDir = msOutputDir;
    builder.msOutputPrefix = msPrefix;
    builder.msPostInclude = msPostInclude;
    builder.msPreInclude = msPreInclude;
    builder.msSpreadsheetFile = msSpreadsheetFile;
    builder.mdtShow = mdtSelected;
    builder.mdtStartDate = mdtStartDate;
    builder.mdtEndDate = mdtEndDate;
    builder.mnGenerateOption = mnGenerateOption;
    builder.mbGenerateAllDays = mbGenerateAllDays;
    builder.mScheduleFormat = scheduleFormat;
    builder.mbWriteFeed = mbWriteFeed;
    builder.msTimeZone = msTimeZone;
}

}  // namespace vell
