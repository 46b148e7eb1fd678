#include "VellTidemarkBuilder/builder/ConfigureCalendar.h"

#include "VellTidemarkBuilder/builder/DefaultIncludes.h"
#include "VellWebObjects/calendar/PageFileName.h"
#include "VellWebObjects/dates/DateOperations.h"

namespace vell {

CalendarSettings CalendarSettingsOf(const RunSettings& settings, CalendarPurpose purpose) {
    const bool generation = purpose == CalendarPurpose::Generation;
    const PageFormatSettings& format = settings.pageFormat;
    const PageFormatTraits& traits = TraitsOf(format.format);
    CalendarSettings calendar = settings.calendar;
    calendar.spreadsheetFileName = settings.msSpreadsheetFile;
    calendar.scheduleFormat = settings.scheduleFormat;
    calendar.htmlPrefix = settings.msPrefix;
    calendar.generationStartDate = DateOnly(settings.mdtStartDate);
    calendar.generationEndDate = DateOnly(settings.mdtEndDate);
    calendar.generateAllDays = settings.mbGenerateAllDays;
    calendar.generationType = DATE(settings.mnGenerateOption);
    if (generation) {
        calendar.preCalHTML = format.IncludeFor(settings.msPreInclude, kDefaultPreInclude);
        calendar.postCalHTML = format.IncludeFor(settings.msPostInclude, kDefaultPostInclude);
    }
    // With both break blocks off the page leaves out the user's pre- and post-calendar HTML.
    calendar.addBreaksAfter = calendar.addBreaksBefore = generation;
    calendar.pageFormat = format.format;
    if (traits.localised) {
        if (!format.locale.empty()) calendar.locale = format.locale;
        calendar.firstDayOfWeek = format.firstDayOfWeek;
        calendar.upcomingDays = format.upcomingDays;
    }
    // The feed, of any format, is named after the site, in the items' zone, linking the day pages.
    if (traits.localised || settings.mbWriteFeed) calendar.siteTitle = format.siteTitle;
    if (traits.offersFeed || settings.mbWriteFeed) {
        calendar.siteUrl = settings.siteUrl;
        calendar.timeZone = settings.msTimeZone;
    }
    if (traits.offersFeed) {
        // The coming events start from the run's day; the pages offer the feed the run writes.
        calendar.upcomingFrom = DateOnly(CurrentDateTime());
        calendar.feedFileName = settings.mbWriteFeed ? FeedFileName(settings.msPrefix) : std::string();
    }
    return calendar;
}

void Configure(CalendarPort& calendar, const RunSettings& settings, CalendarPurpose purpose) {
    calendar.Configure(CalendarSettingsOf(settings, purpose));
}

}  // namespace vell
