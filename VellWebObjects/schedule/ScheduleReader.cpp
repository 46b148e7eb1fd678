// Placeholder until the reader lands: loads nothing.
#include "VellWebObjects/schedule/ScheduleReader.h"

namespace vell {

void LoadSpreadsheet(const std::string&, SchedObjectColl&, DATE&, DATE&, MessageBoxService&) {}

}  // namespace vell
