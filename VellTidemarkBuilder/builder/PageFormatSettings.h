// PageFormatSettings: which page format a run writes and, for the html5 format, its language,
// first day of the week, site title and style sheet; how they reach a calendar; and the style
// sheet file the html5 pages link to.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "VellTidemarkBuilder/builder/CalendarPort.h"
#include "VellWebObjects/calendar/PageFormat.h"
#include "VellWebObjects/calendar/SettingsTable.h"
#include "errors/AutomationError.h"

namespace vell {

/// The html5 start page lists the coming events of this many days with items, unless told otherwise;
/// the calendar takes 1 to kMaxUpcomingDays. Both are the calendar's setting's own.
inline constexpr int32_t kDefaultUpcomingDays = CalendarSettings{}.upcomingDays;
inline constexpr int32_t kMaxUpcomingDays = SettingNamed("UpcomingDays").max;

struct PageFormatSettings {
    PageFormat format = PageFormat::Classic;
    std::string locale;          // a BCP 47 tag; empty: the calendar's own (en-US)
    int32_t firstDayOfWeek = 0;  // 0: the locale's; 1..7: Sunday..Saturday
    std::string siteTitle;       // empty: the format's own title in the page's language
    std::string styleSheetFile;  // the user's own CSS file, copied beside the pages; empty: the generated one
    int32_t upcomingDays = kDefaultUpcomingDays;  // coming days with items on the html5 start page

    bool operator==(const PageFormatSettings&) const = default;

    /// The pre- or post-calendar HTML the calendar gets. The sample HTML a run starts with is a whole
    /// old-style document, which would break a page that is a whole document itself (html5): there
    /// it gives way to the format's own site title and footer; anything the user wrote is passed
    /// as it is.
    std::string IncludeFor(const std::string& include, std::string_view sampleInclude) const;

    /// For a format whose pages link a style sheet (html5), the sheet written beside them under
    /// the calendar's StyleSheetFileName(): the user's file as it is, or the calendar's generated
    /// text; nothing for a format without one (classic). Throws AutomationError when the user's
    /// file cannot be read or the calendar refuses a colour.
    std::optional<std::string> StyleSheetBytes(CalendarPort& calendar) const;
    /// For a format with a style sheet and a file of the user's: the failure reading it gives
    /// (naming the file); nothing when it reads or none is used.
    std::optional<AutomationError> StyleSheetFileProblem() const;
};

}  // namespace vell
