// LoadSpreadsheet: reads a schedule CSV file into a collection, reporting problems in message boxes.
#pragma once

#include <string>

#include "VellWebObjects/dates/Date.h"
#include "VellWebObjects/schedule/MessageBoxService.h"
#include "VellWebObjects/schedule/SchedObjectColl.h"

namespace vell {

inline constexpr const char* kLibraryCaption = "VellWebObjects";

/// Appends the file's records to items; firstDate and lastDate are set from the first valid record on.
/// Every problem is shown through messages (caption "VellWebObjects") and ends the load; nothing throws.
void LoadSpreadsheet(const std::string& fileName, SchedObjectColl& items, DATE& firstDate, DATE& lastDate,
                     MessageBoxService& messages);

}  // namespace vell
