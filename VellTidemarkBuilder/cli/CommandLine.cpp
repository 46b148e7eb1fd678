// The options of tidemark, read with CLI11; dates are read as the rest of the system reads them.
#include <iostream>

#include <CLI/CLI.hpp>

#include "VellTidemarkBuilder/builder/PublishingChecks.h"
#include "VellTidemarkBuilder/builder/PagePrefix.h"
#include "VellTidemarkBuilder/cli/FileOptions.h"
#include "VellTidemarkBuilder/cli/RunRequest.h"
#include "VellTidemarkBuilder/cli/WordOptions.h"
#include "VellWebObjects/dates/DateOperations.h"

namespace vell::cli {
namespace {

// Exit status for every parse or validation error; --help and --version end with CLI11's success
// code 0 instead, as the catch in ParseCommandLine sorts out.
constexpr int kUsageError = 2;

// The choice lists of --range, --date-order, --separator, --format and --week-start are filled in
// from WordChoices for each type, so the synopsis names the words those options accept.
std::string Synopsis() {
    return "\n"
           "tidemark generate SCHEDULE.csv --output DIR [--prefix TEXT]\n"
           "         [--range " + WordChoices<GENERATEOPTIONS>() + "] [--date DATE] [--from DATE] [--to DATE]\n"
           "         [--all-days] [--pre FILE] [--post FILE] [--quiet] [--ics [--timezone ZONE]]\n"
           "         [--site-url URL]\n"
           "         [--keep-going] [--force] [--prune | --no-prune] [--sync] [--no-wait]\n"
           "tidemark watch SCHEDULE.csv --output DIR [generate options] [--settle MS]\n"
           "tidemark preview [SCHEDULE.csv] --file OUT.htm [--output DIR] [--prefix TEXT]\n"
           "         [--range ...] [--date DATE] [--from DATE] [--to DATE] [--all-days] [--pre FILE] [--post FILE]\n"
           "tidemark check SCHEDULE.csv [--json]\n"
           "Schedule format (generate, preview, check): [--day-first | --date-order " + WordChoices<DateOrder>() + "]\n"
           "         [--separator " + WordChoices<FieldSeparator>() + "] [--header]\n"
           "Page format (generate, watch, preview): [--format " + WordChoices<PageFormat>() + "] [--locale TAG]\n"
           "         [--week-start " + WordChoices<FirstDayOfWeek>() + "] [--title TEXT] [--stylesheet FILE]\n"
           "\n"
           "DATE is month first: 3/15/1999, \"3/15/99 14:30\", 1999-03-15. Defaults: the range of the\n"
           "schedule, pages only for days with items, dates now, the sample pre- and post-calendar HTML.\n"
           "Exit status: 0 done, 3 done but the schedule file had problems, 1 failed, 2 usage error.";
}

/// Date options are kept as text until parsing is done, then read with ParseDateTime.
struct DateTexts {
    // Each stays empty unless its option is given, and ReadDate treats empty as left out.
    std::string date, from, to;
};

}  // namespace

// Shared by check and, through AddRangeOptions, by generate, watch and preview; the --day-first
// callback holds a reference to format, so the target has to outlive app.parse.
void AddFormatOptions(CLI::App& command, ScheduleFormat& format) {
    // The help default comes from a default-built ScheduleFormat, so it shows that type's own
    // initial order.
    auto* order = ReadAsWord<DateOrder>(command.add_option("--date-order", format.dateOrder,
                                                           "Order of the schedule's dates" + DefaultWord(ScheduleFormat{}.dateOrder)));
    // --day-first writes the same field as --date-order DayFirst; excludes turns giving both into
    // a parse error rather than letting one of them win.
    command
        .add_flag_callback(
            "--day-first", [&format] { format.dateOrder = DateOrder::DayFirst; },
            "The schedule's dates are day first: 15/03/1999, 15.03.1999")
        ->excludes(order);
    ReadAsWord<FieldSeparator>(
        command.add_option("--separator", format.separator, "Field separator of the schedule" + DefaultWord(ScheduleFormat{}.separator)));
    // Present sets headerLine true; absent leaves whatever the request's settings already held.
    command.add_flag("--header", format.headerLine, "The schedule's first line names the columns: skip it");
    command.add_option("--sheet", format.sheet, "Worksheet of an .xlsx, .ods or .xls schedule (default: the first)")
        ->type_name("NAME");
}

namespace {

/// What the options of a command fill, and whom a language tag is asked of.
struct OptionTargets {
    // References, not copies: every option writes into the RunRequest and DateTexts of
    // ParseCommandLine, and validators call the factory it was given, all of which live through
    // the parse.
    RunRequest& request;
    DateTexts& dates;
    const CalendarFactory& createCalendar;
};

// Used by generate and watch through AddGenerateOptions and by preview directly.
void AddRangeOptions(CLI::App& command, const OptionTargets& targets) {
    RunRequest& request = targets.request;
    DateTexts& dates = targets.dates;
    RunSettings& settings = request.settings;
    // No description: the help text stays as it was.
    const CLI::Validator pagePrefix(
        [](const std::string& prefix) { return PagePrefixProblem(prefix).value_or(std::string()); }, "");
    // The validator hands back PagePrefixProblem's text or an empty string; CLI11 reads empty as
    // success, so any problem text becomes the --prefix error message.
    command.add_option("--prefix", settings.msPrefix, "Text put in front of the date in every page file name")
        ->check(pagePrefix);
    // Read as a GENERATEOPTIONS word but stored as int16_t; the help default converts
    // RunSettings::Defaults().mnGenerateOption back to the enum to print its word.
    ReadAsWord<GENERATEOPTIONS, int16_t>(
        command.add_option("--range", settings.mnGenerateOption,
                           "Days of the run" + DefaultWord(GENERATEOPTIONS{RunSettings::Defaults().mnGenerateOption})));
    command.add_option("--date", dates.date, "The preview day and the day of a single-day run (default: now)")
        ->type_name("DATE");
    command.add_option("--from", dates.from, "First day of a user range (default: now)")->type_name("DATE");
    command.add_option("--to", dates.to, "Last day of a user range (default: now)")->type_name("DATE");
    command.add_flag("--all-days", settings.mbGenerateAllDays,
                     "A page for every day of the range, not only days with items");
    AddFormatOptions(command, settings.scheduleFormat);
    command.add_option("--pre", request.preFile, "File whose HTML goes before each calendar")->type_name("FILE");
    command.add_option("--post", request.postFile, "File whose HTML goes after each calendar")->type_name("FILE");
    AddPageFormatOptions(command, settings.pageFormat, targets.createCalendar);
    AddSettingOptions(command, settings.calendar, targets.createCalendar);
}

/// The calendar feed: PREFIX.ics (calendar.ics without a prefix) beside the pages.
void AddFeedOptions(CLI::App& command, RunSettings& settings, const CalendarFactory& createCalendar) {
    // The --ics option is kept so that needs(ics) below makes --timezone without --ics a parse
    // error.
    CLI::Option* ics =
        command.add_flag("--ics", settings.mbWriteFeed, "Also write an iCalendar feed of every item beside the pages");
    // The zone is checked by TimeZoneProblem with createCalendar captured by reference, so the
    // factory must outlive app.parse like the option targets.
    const CLI::Validator knownZone = PublishingCheck(
        [&createCalendar](const std::string& zone) { return TimeZoneProblem(zone, createCalendar); }, "ZONE");
    command
        .add_option("--timezone", settings.msTimeZone,
                    "The feed's time zone, e.g. Europe/Berlin (default: floating local times)")
        ->check(knownZone)
        ->needs(ics)
        ->type_name("ZONE");
    // Unlike --timezone, --site-url does not need --ics, and SiteUrlProblem validates it.
    command
        .add_option("--site-url", settings.siteUrl,
                    "The site's public address, e.g. https://example.org/club/; each feed event links to its day page")
        ->check(PublishingCheck(SiteUrlProblem, "URL"))
        ->type_name("URL");
}

/// How a run publishes into its folder.
void AddPublishOptions(CLI::App& command, PublishChoices& publishing) {
    // Flag callbacks set a value only when their flag is given; absent, keepGoing, prune and
    // waitForLock keep the values the request started with.
    command.add_flag_callback(
        "--keep-going", [&publishing] { publishing.keepGoing = true; },
        "Publish what loaded even when the schedule has problems (the feed is kept as it was)");
    command.add_flag("--force", publishing.force, "Rewrite every file, even those whose bytes are unchanged");
    // --prune and --no-prune write one field with opposite values and exclude each other; with
    // neither, prune keeps its starting value, which the help describes as depending on the
    // format.
    auto* prune = command.add_flag_callback(
        "--prune", [&publishing] { publishing.prune = true; },
        "Remove the pages an earlier run published that this run no longer writes (default for html5)");
    command
        .add_flag_callback(
            "--no-prune", [&publishing] { publishing.prune = false; }, "Never remove a page (default for classic)")
        ->excludes(prune);
    command.add_flag("--sync", publishing.sync, "The files are on the disk before the run reports success");
    command.add_flag("--atomic", publishing.atomic,
                     "Publish a whole new copy beside the site and switch the link DIR -> DIR.tidemark-N to it at once");
    command.add_flag_callback(
        "--no-wait", [&publishing] { publishing.waitForLock = false; },
        "Fail at once when another run is publishing into the folder");
}

/// What generate and watch both take: the schedule, the output folder, the days and the feed.
void AddGenerateOptions(CLI::App& command, const OptionTargets& targets) {
    // The schedule and --output are both required here, while preview requires neither and check
    // has no --output.
    RunRequest& request = targets.request;
    command.add_option("SCHEDULE.csv", request.settings.msSpreadsheetFile, "The CSV schedule file")
        ->required()
        ->check(ReadableFile(0, "the schedule", true));
    command.add_option("--output", request.settings.msOutputDir, "Directory that receives the pages")
        ->required()
        ->type_name("DIR");
    AddRangeOptions(command, targets);
    AddFeedOptions(command, request.settings, targets.createCalendar);
    AddPublishOptions(command, request.settings.publishing);
}

/// An option left out keeps the date of the defaults.
void ReadDate(const std::string& option, const std::string& text, DATE& target) {
    // Text given but empty, as --date "", is treated the same as left out.
    if (text.empty()) return;
    const std::optional<DATE> date = ParseDateTime(text);
    // ValidationError is a CLI::ParseError, so it reaches the catch in ParseCommandLine and ends
    // as a usage error with status 2.
    if (!date) throw CLI::ValidationError(option, "not a date: " + text + " (try 3/15/1999 or \"3/15/99 14:30\")");
    target = *date;
}

/// A user range runs forwards; days are compared as the run compares them, without the time.
void CheckUserRange(const RunSettings& settings) {
    // Other ranges ignore --from and --to here.
    if (settings.mnGenerateOption != USER_RANGE) return;
    // For example --from "3/15/99 14:30" --to 3/15/99 passes as one day although its end time is
    // earlier, while --from 3/16/1999 --to 3/15/1999 throws.
    if (DateOnly(settings.mdtStartDate) <= DateOnly(settings.mdtEndDate)) return;
    throw CLI::ValidationError("--from", "the user range starts on " + FormatDate(settings.mdtStartDate, "m/d/yyyy") +
                                             ", after its end on " + FormatDate(settings.mdtEndDate, "m/d/yyyy") +
                                             " (--to)");
}

}  // namespace

// Returns the filled request, or nullopt with exitCode set to 0 after --help or --version and to 2
// for any other parse error; on success exitCode is left as it was.
std::optional<RunRequest> ParseCommandLine(int argc, char** argv, int& exitCode,
                                           const CalendarFactory& createCalendar) {
    RunRequest request;
    DateTexts dates;
    const OptionTargets targets{request, dates, createCalendar};
    CLI::App app{"Tidemark - HTML Calendar Builder: static HTML calendar pages from a CSV schedule", "tidemark"};
    // Exactly one subcommand is required, so the selection after parse always finds one parsed.
    app.require_subcommand(1);

    CLI::App* generate = app.add_subcommand("generate", "Write the day pages and default.htm into a directory");
    AddGenerateOptions(*generate, targets);
    // Only generate takes --quiet.
    generate->add_flag("--quiet", request.quiet, "No progress bar");

    CLI::App* watch = app.add_subcommand(
        "watch", "Generate, then generate again whenever the schedule or the --pre/--post file is saved (Ctrl-C ends)");
    AddGenerateOptions(*watch, targets);
    // CLI::Range rejects values outside 0 to 60000 milliseconds as a parse error.
    watch->add_option("--settle", request.settleMs, "Quiet time after a save before a run (default: 300)")
        ->check(CLI::Range(0, 60000))
        ->type_name("MS");

    CLI::App* preview = app.add_subcommand("preview", "Write the preview page of one day");
    // Unlike the other commands, preview's schedule is optional, while its --file is required.
    preview->add_option("SCHEDULE.csv", request.settings.msSpreadsheetFile, "The CSV schedule file")
        ->check(ReadableFile(0, "the schedule", true));
    preview->add_option("--file", request.previewFile, "The preview file to write")->required()->type_name("OUT.htm");
    preview->add_option("--output", request.settings.msOutputDir, "Output directory (changes the notes only)")
        ->type_name("DIR");
    AddRangeOptions(*preview, targets);
    // check takes only the schedule, its format options and --json, none of the range, page or
    // publish options.
    CLI::App* check = app.add_subcommand("check", "List every problem of a schedule file; writes nothing");
    check->add_option("SCHEDULE.csv", request.settings.msSpreadsheetFile, "The CSV schedule file")
        ->required()
        ->check(ReadableFile(0, "the schedule", true));
    AddFormatOptions(*check, request.settings.scheduleFormat);
    check->add_flag("--json", request.json, "The findings as JSON");
    app.set_version_flag("--version", TIDEMARK_VERSION);
    app.footer(Synopsis());  // after the subcommands, which would inherit it

    try {
        app.parse(argc, argv);
        // The tests run from check down; generate needs no test of its own, as require_subcommand
        // leaves it the only remaining choice.
        request.command = check->parsed()     ? Command::Check
                          : preview->parsed() ? Command::Preview
                          : watch->parsed()   ? Command::Watch
                                              : Command::Generate;
        // Dates are applied only after parse so that absent ones keep the settings' dates; --from
        // and --to must be stored before CheckUserRange compares them.
        ReadDate("--date", dates.date, request.settings.mdtSelected);
        ReadDate("--from", dates.from, request.settings.mdtStartDate);
        ReadDate("--to", dates.to, request.settings.mdtEndDate);
        CheckUserRange(request.settings);
    } catch (const CLI::ParseError& error) {
        // app.exit prints the help, version or error text and returns CLI11's exit code, 0 for
        // --help and --version; every nonzero code is folded into kUsageError.
        const int code = app.exit(error);
        exitCode = code == 0 ? 0 : kUsageError;
        return std::nullopt;
    }
    return request;
}

}  // namespace vell::cli
