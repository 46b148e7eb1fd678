// Values reached by name in the component layer: conversions between a core NamedValue and a
// variant, and the member-table rows of the values no numbered interface carries, whose invokers
// call the object's INamedValues with the row's name.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "VellWebObjects/automation/MemberTable.h"
#include "VellWebObjects/automation/include/VellWebObjects_i.h"
#include "VellWebObjects/schedule/NamedValue.h"
#include "errors/AutomationError.h"

namespace vell::automation {

/// The variant of a value: BSTR, VARIANT_BOOL, long or DATE.
Variant VariantOf(const vell::NamedValue& value);
/// A variant read as a value of the type; throws AutomationError 13 when it has no such reading
/// and 6 when a number is out of range.
vell::NamedValue ValueOfVariant(const VARIANT& v, vell::ValueType type);
/// The error of a name an object does not know, as an older module answers it.
AutomationError UnknownName(const std::string& name);

/// The IDL name of a type ("BSTR", "VARIANT_BOOL", "long", "DATE").
constexpr const char* IdlTypeOf(vell::ValueType type) noexcept {
    switch (type) {
        case vell::ValueType::Boolean: return "VARIANT_BOOL";
        case vell::ValueType::Number: return "long";
        case vell::ValueType::Date: return "DATE";
        default: return "BSTR";
    }
}

/// The IDL type of a result of the type ("BSTR*").
constexpr const char* IdlResultTypeOf(vell::ValueType type) noexcept {
    switch (type) {
        case vell::ValueType::Boolean: return "VARIANT_BOOL*";
        case vell::ValueType::Number: return "long*";
        case vell::ValueType::Date: return "DATE*";
        default: return "BSTR*";
    }
}

HRESULT InvokeNamedGet(IDispatch* self, const Member& m, CallArguments& args, VARIANT* result) noexcept;
HRESULT InvokeNamedPut(IDispatch* self, const Member& m, CallArguments& args, VARIANT* result) noexcept;

/// The get row of a value reached by name; resultType is its IDL result type ("BSTR*").
constexpr Member NamedGetRow(const char* name, DISPID dispid, const char* help, const char* resultType) {
    return Member{name, dispid, MemberKind::PropertyGet, help, 0, 0, true, false, {}, {resultType}, &InvokeNamedGet};
}
/// The put row of a setting reached by name; type is its IDL type ("BSTR").
constexpr Member NamedPutRow(const char* name, DISPID dispid, const char* help, const char* type) {
    return Member{name, dispid, MemberKind::PropertyPut, help, 1, 1, false, false, {"value"}, {type}, &InvokeNamedPut};
}

/// The rows of a table's by-name-only entries (settings or fields): a put and a get each, as a
/// numbered interface lists a property.
template <const auto& Rows>
constexpr auto ByNameMembers() {
    constexpr size_t kCount = [] {
        size_t n = 0;
        for (const auto& row : Rows) n += row.byNameOnly ? 1 : 0;
        return n;
    }();
    std::array<Member, 2 * kCount> members{};
    size_t i = 0;
    for (const auto& row : Rows) {
        if (!row.byNameOnly) continue;
        members[i++] = NamedPutRow(row.name.data(), row.dispid, row.help.data(), IdlTypeOf(row.type));
        members[i++] = NamedGetRow(row.name.data(), row.dispid, row.help.data(), IdlResultTypeOf(row.type));
    }
    return members;
}

/// Two member lists joined: late binding on an object reaches its interface's rows and then the
/// rows reached by name only.
template <size_t A, size_t B>
constexpr std::array<Member, A + B> Joined(const std::array<Member, A>& first, const std::array<Member, B>& second) {
    std::array<Member, A + B> all{};
    for (size_t i = 0; i < A; ++i) all[i] = first[i];
    for (size_t i = 0; i < B; ++i) all[A + i] = second[i];
    return all;
}

}  // namespace vell::automation
