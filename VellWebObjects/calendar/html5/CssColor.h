// CssColor: which colour texts the html5 style sheet accepts, so that no other text reaches it.
#pragma once

#include <string_view>

#include "VellWebObjects/calendar/CalendarSettings.h"

namespace vell {

/// "#rgb", "#rrggbb" or a CSS colour name (any letter case).
bool IsCssColor(std::string_view text);

/// Throws AutomationError 5 naming the first colour property whose value is not a CSS colour.
void RequireCssColors(const CalendarSettings& settings);

}  // namespace vell
