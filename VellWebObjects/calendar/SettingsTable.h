// SettingsTable: the calendar's settings, one row each: the name component clients use, its
// DISPID, type, default (CalendarSettings' own), check, one-line help, where CalendarSettings
// holds it, and the option the programs offer it by. The component layer's members, Invoke and
// type library, the argument checks, the command line's option and the desktop program's stored
// value are made from these rows, so a new setting is a row, its field and its behaviour.
// Header-only, so the builder reads the rows without the calendar core.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "VellWebObjects/calendar/CalendarSettings.h"
#include "VellWebObjects/dates/DateOperations.h"
#include "VellWebObjects/dates/Vocabulary.h"
#include "VellWebObjects/schedule/NamedValue.h"

namespace vell {

/// What a value must be besides of its type.
enum class SettingRule : uint8_t {
    Any,
    Range,        // a number from min to max
    Choice,       // a number of the row's vocabulary (allows)
    LanguageTag,  // a BCP 47 tag whose language, script and region ICU knows
    TimeZone,     // empty (floating local times), or a zone the zone database knows
    WebAddress,   // empty, or an http or https address of a host (WebAddressProblem)
};

/// What taking a value does besides storing it.
enum class SettingEffect : uint8_t {
    None,           // read when a page is made
    Reshapes,       // the next page rebuilds the month index
    LoadsSchedule,  // reads the schedule file into the collection; Configure does it last
};

struct SettingRow {
    std::string_view name;  // as component clients and the type library name it
    int32_t dispid;
    ValueType type;
    std::string_view help;  // the type library's help string
    SettingRule rule;
    SettingEffect effect;
    int32_t min, max;                  // SettingRule::Range
    bool (*allows)(int32_t);           // SettingRule::Choice
    bool byNameOnly;                   // added after the numbered interfaces: reached by name only
    std::string_view option;           // the programs' option ("feed-name"), help from help; empty: none
    NamedValue (*get)(const CalendarSettings&);
    void (*set)(CalendarSettings&, const NamedValue&);  // the value has the row's type

    /// The value a fresh calendar holds.
    NamedValue Default() const { return get(CalendarSettings{}); }
};

namespace settings_detail {

template <typename T>
constexpr ValueType TypeOf() {
    if constexpr (std::is_same_v<T, std::string>) return ValueType::Text;
    else if constexpr (std::is_same_v<T, bool>) return ValueType::Boolean;
    else if constexpr (std::is_same_v<T, DATE>) return ValueType::Date;
    else return ValueType::Number;  // int32_t and the enumerations, as their numbers
}

template <typename T>
NamedValue Wrap(const T& value) {
    if constexpr (std::is_enum_v<T>) return static_cast<int32_t>(value);
    else return value;
}

template <typename T>
T Unwrap(const NamedValue& value) {
    if constexpr (std::is_enum_v<T>) return static_cast<T>(std::get<int32_t>(value));
    else return std::get<T>(value);
}

/// A field of CalendarSettings, or a field of one of its members (Outer.*Field).
template <auto Field, auto Outer = nullptr>
struct Access {
    static constexpr auto& Of(auto& settings) {
        if constexpr (std::is_null_pointer_v<decltype(Outer)>) return settings.*Field;
        else return (settings.*Outer).*Field;
    }
    using Type = std::remove_cvref_t<decltype(Of(std::declval<CalendarSettings&>()))>;
    static NamedValue Get(const CalendarSettings& s) { return Wrap(Of(s)); }
    static void Set(CalendarSettings& s, const NamedValue& v) { Of(s) = Unwrap<Type>(v); }
};

template <typename E>
constexpr bool InVocabulary(int32_t number) {
    return ValueOfNumber<E>(number).has_value();
}

struct RowSpec {
    std::string_view name;
    int32_t dispid;
    std::string_view help = "";
    SettingEffect effect = SettingEffect::Reshapes;
    SettingRule rule = SettingRule::Any;
    int32_t min = 0, max = 0;
    bool byNameOnly = false;
    std::string_view option = "";
};

template <auto Field, auto Outer = nullptr>
constexpr SettingRow Row(RowSpec given) {
    using A = Access<Field, Outer>;
    bool (*allows)(int32_t) = nullptr;
    if constexpr (std::is_enum_v<typename A::Type>) {
        allows = &InVocabulary<typename A::Type>;
        given.rule = SettingRule::Choice;
    }
    return SettingRow{given.name, given.dispid, TypeOf<typename A::Type>(), given.help, given.rule,
                      given.effect, given.min, given.max, allows, given.byNameOnly, given.option,
                      &A::Get, &A::Set};
}

inline void SetWholeDay(CalendarSettings& s, const NamedValue& v) { s.upcomingFrom = DateOnly(std::get<DATE>(v)); }

}  // namespace settings_detail

inline constexpr std::string_view kGenerationTypeHelp =
    "Generation Type: 1 - Single Day, 2 - Determined by Spreadsheet Input, 3 - User defined Range.";

// clang-format off: one row per setting, in the order the numbered interfaces declare them
inline constexpr auto kCalendarSettings = [] {
    using namespace settings_detail;
    using S = CalendarSettings;
    constexpr auto kNone = SettingEffect::None;
    std::array rows{
        Row<&S::addBreaksAfter>({"AddBreaksAfter", 0x68030012, "", kNone}),
        Row<&S::addBreaksBefore>({"AddBreaksBefore", 0x68030011, "", kNone}),
        Row<&S::postCalHTML>({"PostCalHTML", 0x68030010, "", kNone}),
        Row<&S::preCalHTML>({"PreCalHTML", 0x6803000F, "", kNone}),
        Row<&S::generationType>({"GenerationType", 0x6803000C, kGenerationTypeHelp}),
        Row<&S::generationEndDate>({"GenerationEndDate", 0x6803000B, "User defined end date for generating HTML."}),
        Row<&S::generationStartDate>({"GenerationStartDate", 0x6803000A, "User Defined Start Date for generating HTML"}),
        Row<&S::generateAllDays>({"GenerateAllDays", 0x68030009,
                                  "Generate All Days (even for days that do not have scheduled items)."}),
        Row<&S::htmlPrefix>({"HTMLPrefix", 0x68030008, "Prefix for all HTML Generated Pages.  Default is blank."}),
        Row<&S::headingTextColor>({"HeadingTextColor", 0x68030007, "HeadingTextColor - Format #000000 - default is white"}),
        Row<&S::backgroundURL>({"BackgroundURL", 0x68030006, "Background URL"}),
        Row<&S::backGroundColor>({"BackGroundColor", 0x68030005, "Background Color - Format #000000 - default is white."}),
        Row<&S::headingBackgroundColor>({"HeadingBackgroundColor", 0x68030004,
                                         "Background color of Date Heading - Format #000000 - default is light grey"}),
        Row<&S::calColor>({"CalColor", 0x68030003, "Calendar Color - Format #000000 - default is light blue"}),
        Row<&S::shadeColor>({"ShadeColor", 0x68030002, "HTML Color for Shaded Line Items - Format #000000 - defaults to grey"}),
        Row<&S::spreadsheetFileName>({"SpreadsheetFileName", 0x68030001, "File Name of Schedule spreadsheet for input",
                                      SettingEffect::LoadsSchedule}),
        Row<&ScheduleFormat::dateOrder, &S::scheduleFormat>({"DateOrder", 0x68030013,
            "Date order of the schedule: 0 - month first, 1 - day first, 2 - year first.", kNone}),
        Row<&ScheduleFormat::separator, &S::scheduleFormat>({"FieldSeparator", 0x68030014,
            "Field separator: 0 - comma, 1 - semicolon, 2 - tab, 3 - detect.", kNone}),
        Row<&ScheduleFormat::headerLine, &S::scheduleFormat>({"HeaderLine", 0x68030015,
            "Skip the first line of the schedule as a header.", kNone}),
        Row<&S::pageFormat>({"PageFormat", 0x68030016, "Page format: 0 - classic, 1 - html5."}),
        Row<&S::locale>({"Locale", 0x68030017, "Language of the html5 pages, a BCP 47 tag - default is en-US.",
                         SettingEffect::Reshapes, SettingRule::LanguageTag}),
        Row<&S::firstDayOfWeek>({"FirstDayOfWeek", 0x68030018,
            "First day of the week: 0 - the locale's, 1 - Sunday ... 7 - Saturday."}),
        Row<&S::styleSheet>({"StyleSheet", 0x68030019,
            "Style sheet file the html5 pages link to - default is the prefix and tidemark.css."}),
        Row<&S::siteTitle>({"SiteTitle", 0x6803001A, "Site title of the html5 pages."}),
        Row<&ScheduleFormat::sheet, &S::scheduleFormat>({"SheetName", 0x6803001D,
            "Worksheet of a workbook schedule; empty for the first.", kNone}),
        Row<&S::upcomingDays>({"UpcomingDays", 0x6803001E,
            "Coming days with items the html5 start page lists: 1 to 366 - default is 30.", SettingEffect::Reshapes,
            SettingRule::Range, 1, 366}),
        Row<&S::upcomingFrom>({"UpcomingFrom", 0x6803001F, "Day the start page's coming events start from: the run's day."}),
        Row<&S::feedFileName>({"FeedFileName", 0x68030020,
            "Calendar feed the html5 pages offer to subscribe to - default is none."}),
        Row<&S::siteUrl>({"SiteUrl", 0x68030021, "Public address of the site - default is blank.",
                          SettingEffect::Reshapes, SettingRule::WebAddress}),
        Row<&S::timeZone>({"TimeZone", 0x68030023,
            "Time zone of the items' times, e.g. Europe/Berlin - default is blank (local times).",
            SettingEffect::Reshapes, SettingRule::TimeZone}),
        Row<&S::feedName>({.name = "FeedName", .dispid = 0x68030027,
            .help = "Name of the calendar feed in subscribers' programs - default is the site title.",
            .effect = kNone, .byNameOnly = true, .option = "feed-name"}),
    };
    for (SettingRow& row : rows) {
        if (row.name == "UpcomingFrom") row.set = &SetWholeDay;
        // Held as a number (the numbered interface's long), taken as FirstDayOfWeek's vocabulary.
        if (row.name == "FirstDayOfWeek") {
            row.rule = SettingRule::Choice;
            row.allows = &InVocabulary<FirstDayOfWeek>;
        }
    }
    return rows;
}();
// clang-format on

/// The row of a name, compared without regard to case; null for a name no row has.
constexpr const SettingRow* FindSetting(std::string_view name) noexcept {
    for (const SettingRow& row : kCalendarSettings)
        if (SameWord(row.name, name)) return &row;
    return nullptr;
}

/// The row of a name written in the code; a name no row has does not compile.
consteval const SettingRow& SettingNamed(std::string_view name) {
    const SettingRow* row = FindSetting(name);
    return *row;  // dereferencing null is not a constant expression
}

}  // namespace vell
