/*
 * Derives test values for each row of the calendar settings table and the item fields table from
 * the row's own type, rule and effect. `Initial` is what a new object answers and `Good` is a
 * value differing from it. `Stored` applies the value to a plain library object through the row's
 * setter and getter, to learn what the module should then hold. `BadValues` lists values a
 * setting's rule refuses, and `Upper` and `Lower` vary a name's case.
 */
#include "tests/VellWebObjects/automation/NamedValueTables.h"

#include <cctype>

namespace vell::test {
namespace {

using vell::NamedValue;
using vell::SettingRule;
using vell::ValueType;

// The item that `ItemFieldsTable::Make` adds, and what `Initial` reports for its three fields.
const vell::DATE kItemStart = Day(1999, 3, 10, 8, 0);
const vell::DATE kItemEnd = Day(1999, 3, 10, 9, 30);
constexpr const char* kItemDescription = "Breakfast";

// A time of day as well: a row that keeps the day only shows it.
const vell::DATE kSampleDay = Day(2024, 3, 5, 8, 15);

// The first number from 0 on that the vocabulary allows (or refuses) and that is not `other`.
int32_t FirstChoice(const vell::SettingRow& row, bool allowed, int32_t other) {
    // Scans upward from 0 and returns the first number whose acceptance by the row equals
    // `allowed` and that differs from `other`.
    for (int32_t n = 0;; ++n)
        if (row.allows(n) == allowed && n != other) return n;
}

// A Range row takes its maximum, or its minimum when the default is already the maximum. For
// example, range 1..10 with default 10 gives 1, and with default 5 gives 10. A Choice row takes
// its first allowed number other than the default, and any other rule takes the default plus one.
NamedValue GoodNumber(const vell::SettingRow& row, int32_t byDefault) {
    switch (row.rule) {
        case SettingRule::Range: return byDefault == row.max ? row.min : row.max;
        case SettingRule::Choice: return FirstChoice(row, true, byDefault);
        default: return byDefault + 1;
    }
}

// The row whose effect loads a schedule gets the test schedule file. Other unruled text rows get a
// sample built from the row's name.
NamedValue GoodText(const vell::SettingRow& row) {
    switch (row.rule) {
        case SettingRule::LanguageTag: return std::string("de-DE");
        case SettingRule::TimeZone: return std::string("Europe/Berlin");
        case SettingRule::WebAddress: return std::string("https://example.org/");
        default:
            if (row.effect == vell::SettingEffect::LoadsSchedule) return kScheduleFile;
            return "sample " + std::string(row.name);
    }
}

}  // namespace

// The calendar object itself serves as the holder of its settings.
ComPtr<IUnknown> CalendarSettingsTable::Make(const ComPtr<_VellDaywheel>& wheel) { return wheel; }

NamedValue CalendarSettingsTable::Good(const Row& row) {
    const NamedValue byDefault = row.Default();
    switch (row.type) {
        // A Boolean setting takes the opposite of its default.
        case ValueType::Boolean: return !std::get<bool>(byDefault);
        case ValueType::Number: return GoodNumber(row, std::get<int32_t>(byDefault));
        case ValueType::Date: return kSampleDay;
        default: return GoodText(row);
    }
}

// Applies the value to a default `CalendarSettings` through the row's own setter and reads it
// back, so any change the row makes (such as keeping the day only) shows in the result.
NamedValue CalendarSettingsTable::Stored(const Row& row, const NamedValue& value) {
    vell::CalendarSettings settings;
    row.set(settings, value);
    return row.get(settings);
}

// Adds one item to the calendar's collection. `Add` takes its start, end and description by
// pointer, and the fourth argument is passed as null.
ComPtr<IUnknown> ItemFieldsTable::Make(const ComPtr<_VellDaywheel>& wheel) {
    ComPtr<SchedObjectColl> items;
    EXPECT_EQ(wheel->get_ScheduleCollection(items.put()), S_OK);
    DATE start = kItemStart.Serial(), end = kItemEnd.Serial();
    const Bstr text(kItemDescription);
    BSTR description = text.get();
    ComPtr<SchedObject> item;
    EXPECT_EQ(items->Add(&start, &end, &description, nullptr, item.put()), S_OK);
    return item;
}

NamedValue ItemFieldsTable::Initial(const Row& row) {
    // Only the three fields `Add` takes have values. Every other field answers its type's empty
    // value.
    if (row.name == "DateStart") return kItemStart;
    if (row.name == "DateEnd") return kItemEnd;
    if (row.name == "Description") return std::string(kItemDescription);
    return vell::EmptyValueOf(row.type);
}

NamedValue ItemFieldsTable::Good(const Row& row) {
    switch (row.type) {
        case ValueType::Boolean: return true;
        // 7 is used for every number field.
        case ValueType::Number: return int32_t{7};
        case ValueType::Date: return kSampleDay;
        default: return "sample " + std::string(row.name);
    }
}

// Reads the value back through the field's own setter and getter on a plain `SchedObject`.
NamedValue ItemFieldsTable::Stored(const Row& row, const NamedValue& value) {
    vell::SchedObject item;
    row.set(item, value);
    return row.get(item);
}

std::vector<NamedValue> BadValues(const vell::SettingRow& row) {
    switch (row.rule) {
        case SettingRule::Any: return {};
        // For example, range 1..10 gives 0 and 11.
        case SettingRule::Range: return {row.min - 1, row.max + 1};
        // -1, plus the first number from 0 on that the vocabulary refuses. For example, choices 0,
        // 1 and 2 give -1 and 3.
        case SettingRule::Choice: return {-1, FirstChoice(row, false, -1)};
        // Both a word that is not a language tag and the empty string.
        case SettingRule::LanguageTag: return {std::string("english"), std::string()};
        case SettingRule::TimeZone: return {std::string("Mars/Olympus")};
        case SettingRule::WebAddress: return {std::string("javascript:alert(document.domain)//")};
    }
    return {};
}

std::string Upper(std::string_view name) {
    std::string text(name);
    // The cast to `unsigned char` keeps `toupper` defined for bytes above 127.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string Lower(std::string_view name) {
    std::string text(name);
    // The same cast applies for `tolower`.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace vell::test
