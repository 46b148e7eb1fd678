// The options that choose the page format: generate, watch and preview take them.
#include <map>

#include <CLI/CLI.hpp>

#include "VellTidemarkBuilder/cli/RunRequest.h"
#include "VellWebObjects/calendar/html5/PageLocale.h"
#include "VellTidemarkBuilder/cli/FileOptions.h"
#include "files/RegularFile.h"

namespace vell::cli {

void AddPageFormatOptions(CLI::App& command, PageFormatSettings& format) {
    const std::map<std::string, PageFormat> formats{{"classic", PageFormat::Classic}, {"html5", PageFormat::Html5}};
    // The numbers 0-7 are accepted too: they are the values the names stand for.
    const std::map<std::string, int32_t> weekStarts{{"locale", 0},    {"sunday", 1},   {"monday", 2}, {"tuesday", 3},
                                                    {"wednesday", 4}, {"thursday", 5}, {"friday", 6}, {"saturday", 7}};
    // Checked here with the calendar's own rule, so that a bad tag is a usage error, not a failed run.
    const CLI::Validator languageTag(
        [](const std::string& tag) { return IsLanguageTag(tag) ? std::string() : "not a language tag: " + tag; }, "");
    command.add_option("--format", format.format, "Page format (default: classic)")
        ->transform(CLI::CheckedTransformer(formats, CLI::ignore_case).description(""))
        ->type_name("classic|html5");
    command.add_option("--locale", format.locale, "Language of the html5 pages, e.g. de-DE (default: en-US)")
        ->check(languageTag)
        ->type_name("TAG");
    command
        .add_option("--week-start", format.firstDayOfWeek,
                    "First day of the week of the html5 month grid (default: the locale's)")
        ->transform(CLI::CheckedTransformer(weekStarts, CLI::ignore_case).description(""))
        ->type_name("locale|sunday|...|saturday");
    command.add_option("--title", format.siteTitle, "Site title of the html5 pages (default: Calendar)")
        ->type_name("TEXT");
    command
        .add_option("--stylesheet", format.styleSheetFile,
                    "Your own CSS file, copied beside the html5 pages in place of the generated one")
        ->check(CLI::ExistingFile.description(""))
        ->check(ReadableFile(kPageFragmentLimit, "the style sheet"))
        ->type_name("FILE");
}

}  // namespace vell::cli
