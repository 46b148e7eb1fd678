// NamedValue: the value of a setting or a field that clients reach by name, as one of four types.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "VellWebObjects/dates/Date.h"

namespace vell {

/// The four types; a NamedValue holds the alternative of the same index.
enum class ValueType : uint8_t { Text, Boolean, Number, Date };
using NamedValue = std::variant<std::string, bool, int32_t, DATE>;

constexpr ValueType TypeOfValue(const NamedValue& value) noexcept { return static_cast<ValueType>(value.index()); }

/// The value of a type's alternative that a fresh object holds when nothing says otherwise.
inline NamedValue EmptyValueOf(ValueType type) {
    switch (type) {
        case ValueType::Boolean: return false;
        case ValueType::Number: return int32_t{0};
        case ValueType::Date: return DATE();
        default: return std::string();
    }
}

}  // namespace vell
