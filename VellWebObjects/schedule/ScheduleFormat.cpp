/*
 * Picks a text's field separator by counting commas, semicolons and tabs outside double quotes on
 * its first line.
 */
#include "VellWebObjects/schedule/ScheduleFormat.h"

namespace vell {

FieldSeparator DetectSeparator(std::string_view firstLine) noexcept {
    int commas = 0, semicolons = 0, tabs = 0;
    bool quoted = false;
    for (const char c : firstLine) {
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        commas += c == ',';
        semicolons += c == ';';
        tabs += c == '\t';
    }
    // Commas win any tie with them, and semicolons win a tie with tabs: "a;b\tc" gives Semicolon.
    if (semicolons > commas && semicolons >= tabs) return FieldSeparator::Semicolon;
    if (tabs > commas && tabs > semicolons) return FieldSeparator::Tab;
    return FieldSeparator::Comma;
}

}  // namespace vell
