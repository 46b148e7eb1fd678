/*
 * Calls interface members through an object's function table the way an early-binding client does.
 * The type library locates an interface's entry, `SlotOf` turns a row index into a table slot, and
 * `CallSlot` casts the stored entry to the member's exact signature before calling it.
 * `GetThroughTable` and `PutThroughTable` build on `CallSlot`. They choose how to pass or read the
 * value from the row's IDL type string, clear the thread's error info first, and collect the
 * `HRESULT` and any error description into an `Answer`. `Describe` renders a `NamedValue` as text
 * for test messages.
 */
#include "tests/VellWebObjects/automation/FunctionTableCalls.h"

#include <array>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "platform/ErrorInfo.h"

namespace vell::test {
namespace {

using automation::InterfaceEntry;
using automation::Member;
using automation::TheTypeLibrary;

// A function-table entry as stored; cast to the member's own shape before the call.
using Entry = void (*)();

// The object pointer is passed separately and the first argument is handled by the `First`
// template parameter, so only the remaining arguments, which are all pointers, need room here.
constexpr size_t kMaxPointers = automation::kMaxParams - 1;

// Maps each index of a pack to `void*`, so `Pointer<K>...` expands to one `void*` parameter per
// index.
template <size_t>
using Pointer = void*;

// Builds the signature `HRESULT(void*, First, void*...)` with one trailing pointer per index in
// `K`, then passes the first `K` entries of `rest`. For example, `K` = 0,1 gives
// `HRESULT(*)(void*, First, void*, void*)`.
template <typename First, size_t... K>
HRESULT CallShaped(Entry entry, void* object, First first, const std::array<void*, kMaxPointers>& rest,
                   std::index_sequence<K...>) {
    using Shape = HRESULT (*)(void*, First, Pointer<K>...);
    return reinterpret_cast<Shape>(entry)(object, first, rest[K]...);
}

// Turns a runtime count of trailing pointers into a compile-time index sequence, so each count
// gets its own correctly typed call.
template <typename First>
HRESULT CallWithFirst(Entry entry, void* object, First first, const std::array<void*, kMaxPointers>& rest,
                      size_t pointers) {
    switch (pointers) {
        case 0: return CallShaped(entry, object, first, rest, std::make_index_sequence<0>{});
        case 1: return CallShaped(entry, object, first, rest, std::make_index_sequence<1>{});
        case 2: return CallShaped(entry, object, first, rest, std::make_index_sequence<2>{});
        case 3: return CallShaped(entry, object, first, rest, std::make_index_sequence<3>{});
        // Any count above three takes the four-pointer shape.
        default: return CallShaped(entry, object, first, rest, std::make_index_sequence<4>{});
    }
}

// IDL types are matched by exact, case-sensitive text, so "BSTR*" and "BSTR" are different types.
bool IsType(const char* idlType, const char* name) { return std::strcmp(idlType, name) == 0; }

// Takes the pending error info, so a second call returns empty unless the callee set it again.
// When nothing was set the description is empty.
std::string FailureDescription() {
    const std::optional<ErrorInfo> info = TakeErrorInfo();
    return info ? info->description : std::string();
}

}  // namespace

// Linear search by IID over the type library's interfaces. The first match wins.
const InterfaceEntry* TypeLibraryEntryOf(const GUID& iid) {
    for (const InterfaceEntry& entry : TheTypeLibrary().interfaces)
        if (entry.iid == iid) return &entry;
    return nullptr;
}

// An interface that extends another is looked up through the library entry whose member table is
// its base. Rows are numbered from the base's first row, so the same row index is resolved against
// the base. If the base's table belongs to no listed interface, the result is none.
std::optional<size_t> SlotOf(const InterfaceEntry& entry, size_t row) {
    if (entry.base) {
        for (const InterfaceEntry& base : TheTypeLibrary().interfaces)
            if (base.members == entry.base) return SlotOf(base, row);
        return std::nullopt;
    }
    // Without a base name the entry has no function table and gets no slot.
    if (!entry.baseName) return std::nullopt;
    // The first row follows IUnknown's 3 entries, or IDispatch's 7 for any other base name. For
    // example, row 2 of an IDispatch-based interface is slot 9.
    return (IsType(entry.baseName, "IUnknown") ? 3 : 7) + row;
}

// The object's first word points to its function table, whose entries are indexed by slot.
HRESULT CallSlot(void* object, size_t slot, std::span<const SlotValue> arguments) {
    const Entry entry = (*static_cast<Entry* const*>(object))[slot];
    // A member that takes no arguments is called with the object alone.
    if (arguments.empty()) return reinterpret_cast<HRESULT (*)(void*)>(entry)(object);
    if (arguments.size() > automation::kMaxParams) throw std::logic_error("more arguments than a member takes");
    std::array<void*, kMaxPointers> rest{};
    // Every argument after the first must be a pointer. Only the first may be a `DATE`, `long` or
    // `VARIANT_BOOL`.
    for (size_t k = 1; k < arguments.size(); ++k) {
        if (!std::holds_alternative<void*>(arguments[k])) throw std::logic_error("only a first argument is a number");
        rest[k - 1] = std::get<void*>(arguments[k]);
    }
    // `std::visit` instantiates `CallWithFirst` for each variant alternative, so the first
    // argument is passed with its own type. For example, `{int32_t 5, p}` calls `HRESULT(*)(void*,
    // int32_t, void*)` with `(object, 5, p)`.
    return std::visit([&](auto first) { return CallWithFirst(entry, object, first, rest, arguments.size() - 1); },
                      arguments.front());
}

// Only the four value types are recognised. Any other result type, such as an object pointer,
// counts as not a value.
bool HasValueResult(const Member& row) {
    if (!row.hasResult) return false;
    // The result's type follows the parameters, at index `paramCount`.
    const char* type = row.paramTypes[row.paramCount];
    return IsType(type, "BSTR*") || IsType(type, "VARIANT_BOOL*") || IsType(type, "long*") || IsType(type, "DATE*");
}

Answer GetThroughTable(void* object, size_t slot, const Member& getRow) {
    // A getter takes no parameters, so its result type sits at index 0.
    if (getRow.paramCount != 0 || !getRow.hasResult) throw std::logic_error(std::string(getRow.name) + " is no getter");
    const char* type = getRow.paramTypes[0];
    // Clears stale error info, so a description can only come from this call.
    SetErrorInfo(std::nullopt);
    Answer answer;
    // The result pointer is the only argument. On failure `answer.value` keeps its default and
    // only the description is filled in.
    auto call = [&](void* result) {
        const SlotValue arguments[] = {result};
        answer.result = CallSlot(object, slot, arguments);
        if (Failed(answer.result)) answer.description = FailureDescription();
        return Succeeded(answer.result);
    };
    if (IsType(type, "BSTR*")) {
        Bstr text;
        if (call(text.put())) answer.value = text.str();
    } else if (IsType(type, "VARIANT_BOOL*")) {
        VARIANT_BOOL flag = 1;  // neither True nor False: a member that writes nothing shows
        if (call(&flag))
            answer.value = flag == VARIANT_TRUE    ? vell::NamedValue(true)
                           : flag == VARIANT_FALSE ? vell::NamedValue(false)
                                                   : vell::NamedValue("VARIANT_BOOL " + std::to_string(flag));
    } else if (IsType(type, "long*")) {
        // A `long` in the IDL is 32 bits here, so it is read into an `int32_t`.
        int32_t number = 0;
        if (call(&number)) answer.value = number;
    } else if (IsType(type, "DATE*")) {
        DATE day = 0;
        // Wraps the client's serial in the library's own `DATE` type.
        if (call(&day)) answer.value = vell::DATE(day);
    } else {
        throw std::logic_error(std::string("no reading of a ") + type + " result");
    }
    return answer;
}

Answer PutThroughTable(void* object, size_t slot, const Member& putRow, const vell::NamedValue& value) {
    // A setter takes exactly one parameter and returns nothing.
    if (putRow.paramCount != 1 || putRow.hasResult) throw std::logic_error(std::string(putRow.name) + " is no setter");
    const char* type = putRow.paramTypes[0];
    // Declared outside the branch so the `BSTR` it owns stays alive until the call returns.
    Bstr text;
    SlotValue argument;
    if (IsType(type, "BSTR")) {
        // `std::get` throws if the value's type does not match the row's IDL type.
        text = Bstr(std::get<std::string>(value));
        argument = static_cast<void*>(text.get());
    } else if (IsType(type, "VARIANT_BOOL")) {
        argument = ToVariantBool(std::get<bool>(value));
    } else if (IsType(type, "long")) {
        argument = std::get<int32_t>(value);
    } else if (IsType(type, "DATE")) {
        // Passes the value as its serial, the form a client sees.
        argument = std::get<vell::DATE>(value).Serial();
    } else {
        throw std::logic_error(std::string("no value of type ") + type);
    }
    return PutThroughTable(object, slot, argument);
}

// Shared by the typed overload. Clears error info first, then calls the slot with the single
// argument and records a failure's description.
Answer PutThroughTable(void* object, size_t slot, SlotValue argument) {
    SetErrorInfo(std::nullopt);
    Answer answer;
    answer.result = CallSlot(object, slot, std::span(&argument, 1));
    if (Failed(answer.result)) answer.description = FailureDescription();
    return answer;
}

// Any type other than Boolean, Number or Date is read as text and quoted.
std::string Describe(const vell::NamedValue& value) {
    switch (vell::TypeOfValue(value)) {
        case vell::ValueType::Boolean: return std::get<bool>(value) ? "True" : "False";
        case vell::ValueType::Number: return std::to_string(std::get<int32_t>(value));
        case vell::ValueType::Date: return "DATE " + std::to_string(std::get<vell::DATE>(value).Serial());
        default: return "\"" + std::get<std::string>(value) + "\"";
    }
}

}  // namespace vell::test
