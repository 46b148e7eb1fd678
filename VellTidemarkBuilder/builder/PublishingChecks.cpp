#include "VellTidemarkBuilder/builder/PublishingChecks.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <system_error>

#include "VellTidemarkBuilder/builder/IcsFeed.h"
#include "errors/AutomationError.h"

namespace vell {

std::optional<PublishingProblem> TimeZoneProblem(const std::string& zone) {
    if (IsKnownTimeZone(zone)) return std::nullopt;
    return PublishingProblem{PublishingField::TimeZone, "unknown time zone", "", zone};
}

std::optional<PublishingProblem> LanguageTagProblem(const std::string& tag, const CalendarFactory& createCalendar) {
    const std::unique_ptr<CalendarPort> calendar = createCalendar();  // a failure here is no verdict on the tag
    try {
        calendar->SetLocale(tag);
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
    if (std::filesystem::is_regular_file(path, error)) return std::nullopt;
    return PublishingProblem{PublishingField::StyleSheet, "no such style sheet file", "", path};
}

std::optional<PublishingProblem> SiteUrlProblem(const std::string& url) {
    const auto startsWith = [&url](std::string_view scheme) {
        return url.size() > scheme.size() &&
               std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) {
                   return a == std::tolower(static_cast<unsigned char>(b));
               });
    };
    const bool web = startsWith("https://") || startsWith("http://");
    const bool host = web && url.find_first_not_of('/', url.find("//") + 2) != std::string::npos &&
                      url[url.find("//") + 2] != '/';
    const bool plain = std::none_of(url.begin(), url.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= ' ' || byte == 0x7F || c == '"' || c == '<' || c == '>' || c == '\\';
    });
    if (web && host && plain) return std::nullopt;
    return PublishingProblem{PublishingField::SiteUrl, "not a web address starting with https:// or http://", "", url};
}

std::vector<PublishingProblem> PublishingProblems(const PageFormatSettings& pages, const std::string& zone,
                                                  const std::string& siteUrl, const CalendarFactory& createCalendar) {
    std::vector<PublishingProblem> problems;
    const auto add = [&problems](std::optional<PublishingProblem> problem) {
        if (problem) problems.push_back(std::move(*problem));
    };
    if (!zone.empty()) add(TimeZoneProblem(zone));
    if (!pages.locale.empty()) add(LanguageTagProblem(pages.locale, createCalendar));
    if (!pages.styleSheetFile.empty()) add(StyleSheetProblem(pages.styleSheetFile));
    if (!siteUrl.empty()) add(SiteUrlProblem(siteUrl));
    return problems;
}

}  // namespace vell
