/*
 * Starting settings whose selected, start and end dates share one reading of the current moment.
 */
#include "VellTidemarkBuilder/builder/RunSettings.h"

#include "VellWebObjects/dates/DateOperations.h"

namespace vell {

RunSettings RunSettings::Defaults() {
    RunSettings settings;
    settings.mdtSelected = settings.mdtStartDate = settings.mdtEndDate = CurrentDateTime();
    return settings;
}

}  // namespace vell
