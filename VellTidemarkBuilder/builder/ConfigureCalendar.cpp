// Configure: each setting reaches the calendar once, the schedule file last.
#include "VellTidemarkBuilder/builder/ConfigureCalendar.h"

#include "VellTidemarkBuilder/builder/DefaultIncludes.h"
#include "VellTidemarkBuilder/builder/IcsFeed.h"
#include "VellWebObjects/dates/DateOperations.h"

namespace vell {
namespace {

/// Only what differs from the default is set: a calendar without these properties still reads
/// default files.
void ApplyScheduleFormat(CalendarPort& calendar, const ScheduleFormat& format) {
    const ScheduleFormat defaults;
    if (format.dateOrder != defaults.dateOrder) calendar.SetDateOrder(format.dateOrder);
    if (format.separator != defaults.separator) calendar.SetFieldSeparator(format.separator);
    if (format.headerLine != defaults.headerLine) calendar.SetHeaderLine(format.headerLine);
    if (format.sheet != defaults.sheet) calendar.SetSheetName(format.sheet);
}

/// The html5 site's start page and links: the coming events from the run's day, the feed the pages
/// offer when the run writes one, and the site's address when it is known.
void ApplySiteLinks(CalendarPort& calendar, const RunSettings& settings) {
    if (settings.pageFormat.format != PageFormat::Html5) return;
    calendar.SetUpcomingFrom(DateOnly(CurrentDateTime()));
    calendar.SetFeedFileName(settings.mbWriteFeed ? FeedFileName(settings.msPrefix) : std::string());
    if (!settings.siteUrl.empty()) calendar.SetSiteUrl(settings.siteUrl);
}

}  // namespace

void Configure(CalendarPort& calendar, const RunSettings& settings, CalendarPurpose purpose) {
    const bool generation = purpose == CalendarPurpose::Generation;
    calendar.SetHTMLPrefix(settings.msPrefix);
    calendar.SetGenerationStartDate(DateOnly(settings.mdtStartDate));
    calendar.SetGenerationEndDate(DateOnly(settings.mdtEndDate));
    calendar.SetGenerateAllDays(settings.mbGenerateAllDays);
    calendar.SetGenerationType(DATE(settings.mnGenerateOption));
    const PageFormatSettings& format = settings.pageFormat;
    if (generation) {
        calendar.SetPreCalHTML(format.IncludeFor(settings.msPreInclude, kDefaultPreInclude));
        calendar.SetPostCalHTML(format.IncludeFor(settings.msPostInclude, kDefaultPostInclude));
    }
    // With both break blocks off the page leaves out the user's pre- and post-calendar HTML.
    calendar.SetAddBreaksAfter(generation);
    calendar.SetAddBreaksBefore(generation);
    format.ApplyTo(calendar);
    ApplySiteLinks(calendar, settings);
    // Only a zone the html5 pages' events need, so a calendar without the property still works.
    if (format.format == PageFormat::Html5 && !settings.msTimeZone.empty()) calendar.SetTimeZone(settings.msTimeZone);
    ApplyScheduleFormat(calendar, settings.scheduleFormat);
    calendar.SetSpreadsheetFileName(settings.msSpreadsheetFile);
}

}  // namespace vell
