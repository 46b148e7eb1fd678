/*
 * Checks each publishing choice a person types and returns a problem or nothing. The time zone and
 * language tag are tested by asking a fresh calendar from the factory to take them: a thrown
 * AutomationError means the value is refused. The style sheet is tested against the file system,
 * and the site address by IsWebAddress. PublishingProblems runs only the checks whose value is not
 * empty and gathers the refusals in check order.
 */
#include "VellTidemarkBuilder/builder/PublishingChecks.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "VellWebObjects/calendar/WebAddress.h"
#include "errors/AutomationError.h"

namespace vell {

std::optional<PublishingProblem> TimeZoneProblem(const std::string& zone, const CalendarFactory& createCalendar) {
    const std::unique_ptr<CalendarPort> calendar = createCalendar();  // a failure here is no verdict on the zone
    try {
        // Only AutomationError is read as a refusal; any other exception from the calendar reaches
        // the caller.
        calendar->CheckSetting("TimeZone", zone);
        return std::nullopt;
    } catch (const AutomationError&) {
        return PublishingProblem{PublishingField::TimeZone, "unknown time zone", "", zone};
    }
}

std::optional<PublishingProblem> LanguageTagProblem(const std::string& tag, const CalendarFactory& createCalendar) {
    const std::unique_ptr<CalendarPort> calendar = createCalendar();  // a failure here is no verdict on the tag
    try {
        calendar->CheckSetting("Locale", tag);
        return std::nullopt;
    } catch (const AutomationError& error) {
        // The calendar's reason ("unknown language", "unknown region"); a calendar that gives
        // none only refuses the tag.
        const bool reasoned = error.Description() != AutomationError::InvalidProcedureCall().Description();
        return PublishingProblem{PublishingField::Locale, reasoned ? error.Description() : "not a language tag",
                                 "try en-US or de-DE", tag};
    }
}

std::optional<PublishingProblem> StyleSheetProblem(const std::string& path) {
    std::error_code error;
    // Because the error_code overload is used, a path that cannot be examined counts as not a file
    // instead of throwing.
    if (std::filesystem::is_regular_file(path, error)) return std::nullopt;
    return PublishingProblem{PublishingField::StyleSheet, "no such style sheet file", "", path};
}

std::optional<PublishingProblem> SiteUrlProblem(const std::string& url) {
    if (IsWebAddress(url)) return std::nullopt;
    return PublishingProblem{PublishingField::SiteUrl, std::string(kNotAWebAddress), "", url};
}

std::vector<PublishingProblem> PublishingProblems(const PageFormatSettings& pages, const std::string& zone,
                                                  const std::string& siteUrl, const CalendarFactory& createCalendar) {
    std::vector<PublishingProblem> problems;
    const auto add = [&problems](std::optional<PublishingProblem> problem) {
        if (problem) problems.push_back(std::move(*problem));
    };
    // An empty zone or locale skips its check, so no calendar is created for it.
    if (!zone.empty()) add(TimeZoneProblem(zone, createCalendar));
    if (!pages.locale.empty()) add(LanguageTagProblem(pages.locale, createCalendar));
    if (!pages.styleSheetFile.empty()) add(StyleSheetProblem(pages.styleSheetFile));
    if (!siteUrl.empty()) add(SiteUrlProblem(siteUrl));
    return problems;
}

}  // namespace vell
