// The options that choose the page format: generate, watch and preview take them.
#include <CLI/CLI.hpp>

#include "VellTidemarkBuilder/builder/PublishingChecks.h"
#include "VellTidemarkBuilder/cli/RunRequest.h"
#include "VellTidemarkBuilder/cli/FileOptions.h"
#include "VellTidemarkBuilder/cli/WordOptions.h"
#include "files/RegularFile.h"

namespace vell::cli {

// An empty string accepts the value; otherwise the message reads "what: value" from the problem
// the check found.
CLI::Validator PublishingCheck(std::function<std::optional<PublishingProblem>(const std::string&)> check,
                               const std::string& description) {
    return CLI::Validator(
        [check = std::move(check)](const std::string& value) {
            const std::optional<PublishingProblem> problem = check(value);
            return problem ? problem->what + ": " + problem->value : std::string();
        },
        description);
}

// languageTag captures createCalendar by reference, so the factory must outlive parsing, as
// ParseCommandLine requires.
void AddPageFormatOptions(CLI::App& command, PageFormatSettings& format, const CalendarFactory& createCalendar) {
    // Asked of a calendar here, so that a bad tag is a usage error, not a failed run.
    const CLI::Validator languageTag = PublishingCheck(
        [&createCalendar](const std::string& tag) { return LanguageTagProblem(tag, createCalendar); }, "");
    // The help ends with the word of a default-built PageFormatSettings' format, so it follows
    // that default.
    ReadAsWord<PageFormat>(
        command.add_option("--format", format.format, "Page format" + DefaultWord(PageFormatSettings{}.format)));
    command.add_option("--locale", format.locale, "Language of the html5 pages, e.g. de-DE (default: en-US)")
        ->check(languageTag)
        ->type_name("TAG");
    ReadAsWord<FirstDayOfWeek, int32_t>(command.add_option(
        "--week-start", format.firstDayOfWeek, "First day of the week of the html5 month grid (default: the locale's)"));
    command.add_option("--title", format.siteTitle, "Site title of the html5 pages (default: Calendar)")
        ->type_name("TEXT");
    // Values outside 1 to kMaxUpcomingDays are usage errors; the help is built from the same
    // constants, so it stays in step with them.
    command
        .add_option("--upcoming", format.upcomingDays,
                    "Coming days with items the html5 start page lists, at most " + std::to_string(kComingItemLimit) +
                        " items (default: " +
                        std::to_string(kDefaultUpcomingDays) + ")")
        ->check(CLI::Range(1, kMaxUpcomingDays))
        ->type_name("DAYS");
    // CLI11 runs the checks in the order added: ExistingFile refuses a missing path first, with
    // its own description emptied out of the help, then ReadableFile refuses a non-regular file or
    // one over kPageFragmentLimit bytes.
    command
        .add_option("--stylesheet", format.styleSheetFile,
                    "Your own CSS file, copied beside the html5 pages in place of the generated one")
        ->check(CLI::ExistingFile.description(""))
        ->check(ReadableFile(kPageFragmentLimit, "the style sheet"))
        ->type_name("FILE");
}

}  // namespace vell::cli
