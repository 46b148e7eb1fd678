// PublishingChecks: the rules for the publishing choices a person types (the feed's time zone, the
// pages' language tag, the user's style sheet file, the site's address), so that the command line
// and the Publishing dialog refuse the same values before a run, in words fit for a person. The
// language tag and the zone are the calendar's own rules: a calendar object is asked to take them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "VellTidemarkBuilder/builder/CalendarPort.h"
#include "VellTidemarkBuilder/builder/PageFormatSettings.h"

namespace vell {

enum class PublishingField { TimeZone, Locale, StyleSheet, SiteUrl };

/// A refused choice: "not a language tag" with the hint "try en-US or de-DE" for the value "!!".
struct PublishingProblem {
    PublishingField field;
    std::string what;   // lower case, without the value
    std::string hint;   // what to try instead; may be empty
    std::string value;  // the refused text

    bool operator==(const PublishingProblem&) const = default;
};

/// A zone that a calendar from createCalendar refuses as its TimeZone: one the zone database does
/// not know ("Europe/Berlin" is known).
std::optional<PublishingProblem> TimeZoneProblem(const std::string& zone, const CalendarFactory& createCalendar);
/// A tag that a calendar from createCalendar refuses as its Locale, with the calendar's reason
/// ("unknown language" for "english"); the empty tag is refused too.
std::optional<PublishingProblem> LanguageTagProblem(const std::string& tag, const CalendarFactory& createCalendar);
/// A path that is not a regular file (or a link to one).
std::optional<PublishingProblem> StyleSheetProblem(const std::string& path);
/// A site address that is not an http or https address of a host: the pages link it, so another
/// kind of address (javascript:, file:) or a text with spaces is refused.
std::optional<PublishingProblem> SiteUrlProblem(const std::string& url);

/// Every refused choice, in the order zone, language, style sheet, site address. Empty values are
/// the defaults (local times, en-US, the generated style sheet, relative links) and are not refused.
std::vector<PublishingProblem> PublishingProblems(const PageFormatSettings& pages, const std::string& zone,
                                                  const std::string& siteUrl, const CalendarFactory& createCalendar);

}  // namespace vell
