// RunRequest: what one tidemark command asks for, after its options have been read.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "VellTidemarkBuilder/builder/CalendarPort.h"
#include "VellTidemarkBuilder/builder/PublishingChecks.h"
#include "VellTidemarkBuilder/builder/RunSettings.h"

namespace CLI {
class App;
class Validator;
}  // namespace CLI

namespace vell::cli {

enum class Command { Generate, Preview, Watch, Check };

/// The main window's defaults, except that a run with schedule problems publishes nothing unless
/// asked to keep going: a script would not notice a half site.
inline RunSettings CommandLineDefaults() {
    RunSettings settings = RunSettings::Defaults();
    settings.publishing.keepGoing = false;
    return settings;
}

struct RunRequest {
    Command command = Command::Generate;
    RunSettings settings = CommandLineDefaults();  // as at the main window's load, then the options
    std::optional<std::string> preFile;              // its bytes replace settings.msPreInclude
    std::optional<std::string> postFile;             // its bytes replace settings.msPostInclude
    std::string previewFile;
    bool quiet = false;
    bool json = false;   // check: the findings as JSON
    int settleMs = 300;  // watch: the quiet time after a save before a run
};

/// The options that say how the schedule file is written, shared by the commands that read it.
void AddFormatOptions(CLI::App& command, ScheduleFormat& format);

/// The options that choose the page format and, for html5 pages, their language and style sheet;
/// a language tag is refused when a calendar from createCalendar refuses it.
void AddPageFormatOptions(CLI::App& command, PageFormatSettings& format, const CalendarFactory& createCalendar);

/// An option for each calendar setting whose table row names one, filling calendar; a value the
/// row's rule refuses (a calendar from createCalendar is asked) is a usage error.
void AddSettingOptions(CLI::App& command, CalendarSettings& calendar, const CalendarFactory& createCalendar);

/// An option's value refused by one of the publishing checks, as "what: value".
CLI::Validator PublishingCheck(std::function<std::optional<PublishingProblem>(const std::string&)> check,
                               const std::string& description);

/// Reads argv. On success returns the request; otherwise std::nullopt with exitCode set
/// (0 after --help, 2 for a usage error, whose message has been printed). createCalendar is
/// asked whether a --locale tag is one; it must outlive the call.
std::optional<RunRequest> ParseCommandLine(int argc, char** argv, int& exitCode,
                                           const CalendarFactory& createCalendar);

}  // namespace vell::cli
