/*
 * Reaches an object's named values three ways and turns every result into one Answer, so one
 * expectation covers each way. The constructor finds the type library entry for the numbered
 * interface, queries that interface, IDispatch and INamedValues, and throws logic_error if any of
 * them is missing. Get and Put choose a path per Way. The function table path finds the member's
 * row and slot by name and calls through the table. The by-name paths clear the thread's error
 * information first, so a failure's description belongs to this call. The assertion helpers then
 * compare Answers with expectations and print codes in hex.
 */
#include "tests/VellWebObjects/automation/ValueWays.h"

#include <strings.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "platform/ErrorInfo.h"

namespace vell::test {
namespace {

using automation::Member;
using automation::MemberKind;

// Casting to uint32_t makes %08X print failure codes as plain eight-digit hex; for example, 5
// prints as "0x00000005". The buffer holds those 10 characters and the terminator.
std::string Hex(HRESULT hr) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<uint32_t>(hr));
    return text;
}

// The answer of a call by name: an exception's own code, or the call's failure with the thread's
// error information.
Answer DispatchAnswer(HRESULT hr, const ExceptionInfo& exception) {
    Answer answer;
    // Under DISP_E_EXCEPTION the object's own code comes from the exception, so tests can expect
    // the same code by every way. A success leaves the description empty.
    answer.result = hr == DISP_E_EXCEPTION ? exception.scode : hr;
    if (hr == DISP_E_EXCEPTION) {
        answer.description = std::string(View(exception.description));
    } else if (Failed(hr)) {
        // With no error information recorded, the description stays empty instead of failing.
        const std::optional<ErrorInfo> info = TakeErrorInfo();
        answer.description = info ? info->description : std::string();
    }
    return answer;
}

// INamedValues answers its own code directly, so only the thread's error information can supply a
// description.
Answer NamedAnswer(HRESULT hr) {
    Answer answer;
    answer.result = hr;
    if (Failed(hr)) {
        const std::optional<ErrorInfo> info = TakeErrorInfo();
        answer.description = info ? info->description : std::string();
    }
    return answer;
}

}  // namespace

// Any value other than the first two names INamedValues, including numbers cast to Way that are
// out of range.
const char* NameOf(Way way) {
    switch (way) {
        case Way::FunctionTable: return "function table";
        case Way::Dispatch: return "IDispatch";
        default: return "INamedValues";
    }
}

// Variant types this switch does not list become text, and so never compare equal to an expected
// value.
vell::NamedValue ValueOf(const VARIANT& v) {
    switch (v.vt) {
        case VT_BSTR: return std::string(View(v.bstrVal));
        case VT_I4: return v.int32Val;
        case VT_DATE: return vell::DATE(v.dateVal);
        case VT_BOOL:
            // Only the two standard VARIANT_BOOL values count as booleans; any other value, such
            // as 1, reads as text like "VARIANT_BOOL 1", so a test expecting true fails.
            if (v.boolVal == VARIANT_TRUE) return true;
            if (v.boolVal == VARIANT_FALSE) return false;
            return "VARIANT_BOOL " + std::to_string(v.boolVal);
        default: return "a variant of type " + std::to_string(v.vt);
    }
}

// entry_ is set first because the error message for a missing numbered interface reads the entry's
// interface name. numbered_ keeps QueryInterface's own pointer, and every function-table call goes
// through it.
ValueWays::ValueWays(IUnknown* object, const GUID& numbered) : entry_(TypeLibraryEntryOf(numbered)) {
    if (!entry_) throw std::logic_error("the type library has no entry " + GuidToString(numbered));
    if (Failed(object->QueryInterface(numbered, numbered_.put_void())))
        throw std::logic_error("the object does not answer " + std::string(entry_->members->interfaceName));
    dispatch_ = ComPtr<IUnknown>(object).query<IDispatch>();
    named_ = ComPtr<IUnknown>(object).query<VellWebObjects::INamedValues>();
    if (!dispatch_ || !named_) throw std::logic_error("the object does not answer IDispatch and INamedValues");
}

// A linear scan where the first row of the right kind and name wins, with the name compared
// case-insensitively. Comparing lengths first stops strncasecmp from accepting a prefix: "Color"
// does not match a row named "ColorX". value() throws if the row has no slot.
const Member* ValueWays::NumberedRow(std::string_view name, MemberKind kind, size_t& slot) const {
    const auto rows = entry_->members->members;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].kind != kind || name.size() != std::strlen(rows[i].name) ||
            strncasecmp(rows[i].name, name.data(), name.size()) != 0)
            continue;
        slot = SlotOf(*entry_, i).value();
        return &rows[i];
    }
    return nullptr;
}

bool ValueWays::Numbered(std::string_view name) const {
    size_t slot = 0;
    // The slot is overwritten and ignored; only whether both rows exist matters here.
    return NumberedRow(name, MemberKind::PropertyPut, slot) && NumberedRow(name, MemberKind::PropertyGet, slot);
}

std::vector<Way> ValueWays::WaysOf(std::string_view name) const {
    // The function table comes first when the numbered interface has both a put and a get of the
    // name.
    if (Numbered(name)) return {Way::FunctionTable, Way::Dispatch, Way::NamedValues};
    return {Way::Dispatch, Way::NamedValues};
}

Answer ValueWays::Get(Way way, std::string_view name) {
    const std::string text(name);
    // Clearing first stops an earlier call's error description from showing up in this Answer.
    SetErrorInfo(std::nullopt);
    if (way == Way::FunctionTable) {
        size_t slot = 0;
        const Member* row = NumberedRow(name, MemberKind::PropertyGet, slot);
        if (!row) throw std::logic_error("the numbered interface has no get of " + text);
        // This returns directly, so the ValueOf conversion below applies only to the by-name ways.
        return GetThroughTable(numbered_.get(), slot, *row);
    }
    Variant result;
    Answer answer;
    if (way == Way::Dispatch) {
        ExceptionInfo exception;
        answer = DispatchAnswer(
            CallByName(dispatch_.get(), text.c_str(), DISPATCH_PROPERTYGET, {}, result.get(), &exception), exception);
    } else {
        // The temporary Bstr lives until the full expression ends, which covers the GetValue call.
        answer = NamedAnswer(named_->GetValue(Bstr(text).get(), result.get()));
    }
    // A value is read only on success; a failed get keeps the Answer's default value.
    if (Succeeded(answer.result)) answer.value = ValueOf(*result);
    return answer;
}

Answer ValueWays::Put(Way way, std::string_view name, const vell::NamedValue& value) {
    // Both by-name ways share PutVariant after one conversion with VariantOf.
    if (way != Way::FunctionTable) return PutVariant(way, name, VariantOf(value));
    size_t slot = 0;
    const Member* row = NumberedRow(name, MemberKind::PropertyPut, slot);
    if (!row) throw std::logic_error("the numbered interface has no put of " + std::string(name));
    return PutThroughTable(numbered_.get(), slot, *row, value);
}

Answer ValueWays::PutVariant(Way way, std::string_view name, Variant value) {
    const std::string text(name);
    SetErrorInfo(std::nullopt);
    if (way == Way::Dispatch) {
        ExceptionInfo exception;
        return DispatchAnswer(PutByName(dispatch_.get(), text.c_str(), std::move(value), &exception), exception);
    }
    if (way == Way::NamedValues) return NamedAnswer(named_->PutValue(Bstr(text).get(), value.get()));
    // The function table takes typed arguments rather than a variant; PutSlotValue is the raw
    // route for that way.
    throw std::logic_error("a variant goes by name only");
}

// The row only proves a put exists. The value goes through the slot as it stands, without
// conversion to the row's type.
Answer ValueWays::PutSlotValue(std::string_view name, SlotValue value) {
    size_t slot = 0;
    if (!NumberedRow(name, MemberKind::PropertyPut, slot))
        throw std::logic_error("the numbered interface has no put of " + std::string(name));
    return PutThroughTable(numbered_.get(), slot, value);
}

testing::AssertionResult Succeeds(const Answer& answer) {
    // Only S_OK counts, so a success code such as S_FALSE fails this check.
    if (answer.result == S_OK) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "failed with " << Hex(answer.result) << ": " << answer.description;
}

testing::AssertionResult Holds(const Answer& answer, const vell::NamedValue& expected) {
    if (answer.result != S_OK)
        return testing::AssertionFailure() << "failed with " << Hex(answer.result) << ": " << answer.description;
    // The value is compared only once the result is S_OK.
    if (answer.value != expected)
        return testing::AssertionFailure() << "answered " << Describe(answer.value) << ", not " << Describe(expected);
    return testing::AssertionSuccess();
}

// The match must be exact. When the call succeeded instead, the message also shows the value that
// came back.
testing::AssertionResult FailsWith(const Answer& answer, HRESULT expected) {
    if (answer.result == expected) return testing::AssertionSuccess();
    testing::AssertionResult failure = testing::AssertionFailure();
    failure << "answered " << Hex(answer.result) << " (" << answer.description << "), not " << Hex(expected);
    if (Succeeded(answer.result)) failure << " with " << Describe(answer.value);
    return failure;
}

}  // namespace vell::test
