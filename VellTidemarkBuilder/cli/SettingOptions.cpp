// The calendar's settings that its table offers by an option: each row with an option becomes one
// option of the commands that write pages, with the row's help, type and check.
#include <CLI/CLI.hpp>

#include "VellTidemarkBuilder/cli/RunRequest.h"
#include "VellWebObjects/calendar/SettingsTable.h"
#include "errors/AutomationError.h"

namespace vell::cli {
namespace {

// The calendar's refusal of the value, in its own words; empty when it takes the value. A row
// without a rule takes every value of its type, so no calendar is made for it.
std::string Refusal(const SettingRow& row, const NamedValue& value, const CalendarFactory& createCalendar) {
    if (row.rule == SettingRule::Any) return {};
    try {
        createCalendar()->CheckSetting(row.name, value);
        return {};
    } catch (const AutomationError& e) {
        return e.Description();
    }
}

}  // namespace

void AddSettingOptions(CLI::App& command, CalendarSettings& calendar, const CalendarFactory& createCalendar) {
    for (const SettingRow& row : kCalendarSettings) {
        if (row.option.empty()) continue;
        const std::string name = "--" + std::string(row.option);
        const std::string help(row.help);
        switch (row.type) {
            case ValueType::Boolean:
                command.add_flag_function(
                    name, [&calendar, &row](int64_t) { row.set(calendar, true); }, help);
                break;
            case ValueType::Number:
                command
                    .add_option_function<int32_t>(
                        name, [&calendar, &row](int32_t value) { row.set(calendar, value); }, help)
                    ->check(CLI::Validator(
                        [&row, &createCalendar](const std::string& text) {
                            return Refusal(row, static_cast<int32_t>(std::stol(text)), createCalendar);
                        },
                        ""))
                    ->type_name("NUMBER");
                break;
            case ValueType::Text:
                command
                    .add_option_function<std::string>(
                        name, [&calendar, &row](const std::string& value) { row.set(calendar, value); }, help)
                    ->check(CLI::Validator(
                        [&row, &createCalendar](const std::string& text) { return Refusal(row, text, createCalendar); },
                        ""))
                    ->type_name("TEXT");
                break;
            case ValueType::Date: break;  // no date setting is offered by an option
        }
    }
}

}  // namespace vell::cli
