// PageFormat: which set of page routines writes a calendar's pages, and the first day of the week
// of the html5 month grid. Header-only, like GenerateOptions, so the calendar, the component layer
// and the builder share one definition.
#pragma once

#include <array>
#include <cstdint>

#include "VellWebObjects/dates/Vocabulary.h"
#include "VellWebObjects/schedule/ScheduleLimits.h"

namespace vell {

/// Classic is the original page layout, byte for byte; Html5 is the standard, responsive, localised one.
/// The numbers are those of the component interface's PageFormat property.
enum class PageFormat : std::int32_t { Classic = 0, Html5 = 1 };

inline constexpr std::array<WordRow<PageFormat>, 2> kPageFormatWords{{
    {PageFormat::Classic, "classic", "Classic"},
    {PageFormat::Html5, "html5", "HTML5"},
}};
constexpr const auto& VocabularyOf(PageFormat) noexcept { return kPageFormatWords; }

static_assert(static_cast<int>(PageFormat::Classic) == 0 && static_cast<int>(PageFormat::Html5) == 1);

/// What a page format writes beside its day pages and how a run and the preview treat it. Code
/// outside the calendar asks these, never which format it is, so a new format is a new row.
struct PageFormatTraits {
    PageFormat format;
    bool writesStartPage;         // a start page (prefix + index.html) beside the day pages
    bool writesStyleSheet;        // one style sheet per run that the pages link to
    bool offersFeed;              // the pages link the feed and give each item's event in the items' time zone
    bool prunesByDefault;         // an earlier run's stale files are removed unless the user says otherwise
    bool previewIsPageAlone;      // the preview is the page as published, with no notes after it
    bool sampleHtmlGivesWay;      // the sample pre/post HTML (an old-style document) gives way to the
                                  // format's own title and footer
    int32_t mostItemsOnADay;      // a day with more items has no page (the page counts rows in 16 bits); 0: no limit
    bool localised;               // the pages are in a chosen language, with a chosen first day of the week
                                  // (and the start page's coming days)
    bool titled;                  // the pages carry a site title
    bool linksOnlyWrittenPages;   // no page links a day the run does not write (the classic month lists
                                  // link every day with items, past the run's day limit too)
};

inline constexpr std::array<PageFormatTraits, 2> kPageFormatTraits{{
    {PageFormat::Classic, false, false, false, false, false, false, kMostItemsOnADay, false, false, false},
    {PageFormat::Html5, true, true, true, true, true, true, 0, true, true, true},
}};

constexpr const PageFormatTraits& TraitsOf(PageFormat format) noexcept {
    for (const PageFormatTraits& row : kPageFormatTraits)
        if (row.format == format) return row;
    return kPageFormatTraits.front();
}

/// The first day of the week: the numbers of the component interface's FirstDayOfWeek property,
/// which the calendar and the settings hold as a plain number.
enum class FirstDayOfWeek : std::int32_t {
    Locale = 0,  // the locale's own
    Sunday = 1,
    Monday = 2,
    Tuesday = 3,
    Wednesday = 4,
    Thursday = 5,
    Friday = 6,
    Saturday = 7,
};

inline constexpr std::array<WordRow<FirstDayOfWeek>, 8> kFirstDayOfWeekWords{{
    {FirstDayOfWeek::Locale, "locale", "The locale's"},
    {FirstDayOfWeek::Sunday, "sunday", "Sunday"},
    {FirstDayOfWeek::Monday, "monday", "Monday"},
    {FirstDayOfWeek::Tuesday, "tuesday", "Tuesday"},
    {FirstDayOfWeek::Wednesday, "wednesday", "Wednesday"},
    {FirstDayOfWeek::Thursday, "thursday", "Thursday"},
    {FirstDayOfWeek::Friday, "friday", "Friday"},
    {FirstDayOfWeek::Saturday, "saturday", "Saturday"},
}};
constexpr const auto& VocabularyOf(FirstDayOfWeek) noexcept { return kFirstDayOfWeekWords; }

static_assert(static_cast<int>(FirstDayOfWeek::Locale) == 0 && static_cast<int>(FirstDayOfWeek::Sunday) == 1 &&
              static_cast<int>(FirstDayOfWeek::Saturday) == 7);

}  // namespace vell
