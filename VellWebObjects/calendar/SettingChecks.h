// CheckSetting: whether a calendar takes a value for one of its settings, by the row's type and
// rule; the rules that need ICU or the zone database live here, in the calendar.
#pragma once

#include "VellWebObjects/calendar/SettingsTable.h"

namespace vell {

/// Throws AutomationError 13 "Type mismatch" for a value of another type than the row's, and 5
/// for a value its rule refuses (the description says why when there is more to say than
/// "Invalid procedure call or argument").
void CheckSetting(const SettingRow& row, const NamedValue& value);

}  // namespace vell
