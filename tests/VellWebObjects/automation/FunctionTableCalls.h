// Calls an interface's members slot by slot, as a client that binds early does, using the rows of
// the type library: a row's place in its interface's table is its place in the function table,
// and its IDL parameter types say how each argument is passed. Tests reach every member a table
// lists this way, with no hand-written list of member pointers beside the tables.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "VellWebObjects/automation/TypeLibrary.h"
#include "VellWebObjects/schedule/NamedValue.h"
#include "tests/VellWebObjects/automation/ModuleTestSupport.h"

namespace vell::test {

/// One argument as a function-table member takes it: a pointer (strings, values by reference,
/// results), a DATE, a long or a VARIANT_BOOL.
using SlotValue = std::variant<void*, DATE, int32_t, VARIANT_BOOL>;

/// The type library's entry of an interface; null when it describes none.
const automation::InterfaceEntry* TypeLibraryEntryOf(const GUID& iid);

/// The function-table slot of an entry's row: after IUnknown's three members or IDispatch's seven,
/// the rows in order (an extended interface's rows start with its base's). None for an entry
/// without a function table (a dispatch interface of members reached by name only).
std::optional<size_t> SlotOf(const automation::InterfaceEntry& entry, size_t row);

/// Calls the member in slot of the interface at object. Arguments come in parameter order, the
/// result pointer last; only the first may be other than a pointer (the interfaces' shapes).
HRESULT CallSlot(void* object, size_t slot, std::span<const SlotValue> arguments);

/// What a call answered: its result, the value (on success) and the failure's description.
struct Answer {
    HRESULT result = S_OK;
    vell::NamedValue value;
    std::string description;
};

/// Whether a row's result is a value (text, Boolean, number, date) rather than an object.
bool HasValueResult(const automation::Member& row);

/// A property's get through the function table: the value of the row's result type, read back as
/// a client sees it (a VARIANT_BOOL other than True or False reads as text, so it compares unequal).
Answer GetThroughTable(void* object, size_t slot, const automation::Member& getRow);
/// A property's put through the function table with a value of the row's type.
Answer PutThroughTable(void* object, size_t slot, const automation::Member& putRow, const vell::NamedValue& value);
/// A put with the argument as it stands (a VARIANT_BOOL other than True, say).
Answer PutThroughTable(void* object, size_t slot, SlotValue argument);

/// A value as text, for failure messages.
std::string Describe(const vell::NamedValue& value);

}  // namespace vell::test
