#include "VellWebObjects/calendar/html5/StyleSheet.h"

#include <string_view>

#include "VellWebObjects/calendar/PageFileName.h"
#include "VellWebObjects/calendar/PageText.h"
#include "VellWebObjects/calendar/html5/CssColor.h"
#include "VellWebObjects/calendar/html5/TidemarkCss.h"  // made from tidemark.css at build time

// The layout (tidemark.css) is phone first: one column in reading order (date, items, month grid,
// month list); from 48rem the items and the side column stand side by side. Tap targets are at
// least 24 CSS pixels square. The colours come first, as custom properties the layout reads. Sizes
// and sides are logical (inline, block, start, end), so a right-to-left page is the mirror image.
namespace vell {

std::string StyleSheetFileName(const CalendarSettings& settings) {
    return settings.styleSheet.empty() ? GeneratedStyleSheetFileName(settings.htmlPrefix) : settings.styleSheet;
}

std::string StyleSheetText(const CalendarSettings& settings) {
    RequireCssColors(settings);
    std::string css;
    css.reserve(kTidemarkCss.size() + 512);
    Append(css, ":root {\n  color-scheme: light dark;\n  --tm-background: ", settings.backGroundColor,
           ";\n  --tm-heading-background: ", settings.headingBackgroundColor,
           ";\n  --tm-heading-text: ", settings.headingTextColor, ";\n  --tm-month-background: ", settings.calColor,
           ";\n  --tm-shade: ", settings.shadeColor, ";\n  --tm-text: #1a1a1a;\n  --tm-link: #0645ad;\n}\n", kTidemarkCss);
    return css;
}

}  // namespace vell
