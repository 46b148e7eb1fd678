// StyleSheet: the one style sheet every html5 page of a run links to, and the name it goes under.
#pragma once

#include <string>

#include "VellWebObjects/calendar/CalendarSettings.h"

namespace vell {

/// The style sheet setting, or the prefix followed by "tidemark.css" when it is empty, so that
/// calendars with different prefixes in one folder keep their own.
std::string StyleSheetFileName(const CalendarSettings& settings);

/// The CSS with the colour properties as its custom properties. Throws error 5 for a colour that
/// is not a CSS colour.
std::string StyleSheetText(const CalendarSettings& settings);

}  // namespace vell
