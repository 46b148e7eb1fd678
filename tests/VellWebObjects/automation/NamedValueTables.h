// The two tables of values reached by name, as the tests walk them: the calendar's settings and a
// schedule item's fields. Each says how to make an object that holds its values, what a new one
// answers, a value each row takes, and what the object then holds. The values come from the rows
// themselves (type, rule, effect), so a row added later is walked without an entry here.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "VellWebObjects/calendar/SettingsTable.h"
#include "VellWebObjects/schedule/ItemFields.h"
#include "tests/VellWebObjects/automation/ModuleTestSupport.h"

namespace vell::test {

struct CalendarSettingsTable {
    using Row = vell::SettingRow;
    static constexpr const auto& kRows = vell::kCalendarSettings;
    static constexpr GUID kNumbered = VellWebObjects::_VellDaywheel5::iid;
    /// What the calendar answers by name besides its settings, read only, after them.
    static constexpr std::array<std::string_view, 3> kQueries = {"LoadProblems", "FeedText", "WordsNote"};

    /// The calendar itself.
    static ComPtr<IUnknown> Make(const ComPtr<_VellDaywheel>& wheel);
    /// A new calendar's value: the row's default.
    static vell::NamedValue Initial(const Row& row) { return row.Default(); }
    /// A value the row takes, other than its default: within its rule; the schedule file for the
    /// row that loads it.
    static vell::NamedValue Good(const Row& row);
    /// What the calendar holds after taking value (UpcomingFrom keeps the day only).
    static vell::NamedValue Stored(const Row& row, const vell::NamedValue& value);
};

struct ItemFieldsTable {
    using Row = vell::FieldRow;
    static constexpr const auto& kRows = vell::kItemFields;
    static constexpr GUID kNumbered = VellWebObjects::SchedObject::iid;
    static constexpr std::array<std::string_view, 0> kQueries = {};

    /// An item added to the calendar's collection, with kStart, kEnd and kDescription.
    static ComPtr<IUnknown> Make(const ComPtr<_VellDaywheel>& wheel);
    /// What Add gave the field; a field Add does not take holds its type's empty value.
    static vell::NamedValue Initial(const Row& row);
    static vell::NamedValue Good(const Row& row);
    static vell::NamedValue Stored(const Row& row, const vell::NamedValue& value);
};

/// Values of a setting's type its rule refuses; none for a setting without a rule.
std::vector<vell::NamedValue> BadValues(const vell::SettingRow& row);

/// The name in upper or lower case: names are matched without regard to case.
std::string Upper(std::string_view name);
std::string Lower(std::string_view name);

}  // namespace vell::test
