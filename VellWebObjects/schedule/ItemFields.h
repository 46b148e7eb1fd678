// ItemFields: the fields of a schedule item, one row each: the name clients use, its DISPID, type
// and help, and how a SchedObject holds it. The component layer's item members are made from these
// rows, so a new field is a row plus its place in SchedObject.
#pragma once

#include <array>
#include <string_view>

#include "VellWebObjects/dates/Vocabulary.h"
#include "VellWebObjects/schedule/NamedValue.h"
#include "VellWebObjects/schedule/SchedObject.h"

namespace vell {

struct FieldRow {
    std::string_view name;
    int32_t dispid;
    ValueType type;
    std::string_view help;
    bool byNameOnly;  // added after the numbered interface: reached by name only
    NamedValue (*get)(const SchedObject&);
    void (*set)(SchedObject&, const NamedValue&);  // the value has the row's type
};

// clang-format off: in the order the item's interface declares them
inline constexpr std::array<FieldRow, 3> kItemFields{{
    {"Description", 0x68030002, ValueType::Text, "", false,
     [](const SchedObject& item) -> NamedValue { return item.Description(); },
     [](SchedObject& item, const NamedValue& v) { item.SetDescription(std::get<std::string>(v)); }},
    {"DateEnd", 0x68030001, ValueType::Date, "", false,
     [](const SchedObject& item) -> NamedValue { return item.DateEnd(); },
     [](SchedObject& item, const NamedValue& v) { item.SetDateEnd(std::get<DATE>(v)); }},
    {"DateStart", 0x68030000, ValueType::Date, "", false,
     [](const SchedObject& item) -> NamedValue { return item.DateStart(); },
     [](SchedObject& item, const NamedValue& v) { item.SetDateStart(std::get<DATE>(v)); }},
}};
// clang-format on

/// The row of a name, compared without regard to case; null for a name no row has.
constexpr const FieldRow* FindItemField(std::string_view name) noexcept {
    for (const FieldRow& row : kItemFields)
        if (SameWord(row.name, name)) return &row;
    return nullptr;
}

/// The row of a name written in the code; a name no row has does not compile.
consteval const FieldRow& ItemFieldNamed(std::string_view name) { return *FindItemField(name); }

}  // namespace vell
