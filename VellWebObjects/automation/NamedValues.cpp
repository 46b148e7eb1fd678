/*
 * Links rows reached by name to the object's INamedValues and converts between core values and
 * variants. The get and put invokers ask the dispatched object for INamedValues, then pass it the
 * row's name. A get hands the result variant straight to GetValue. A put first converts its one
 * argument to the type the row's IDL type names; a failed conversion is reported as the caller's
 * argument, and the converted variant goes to PutValue. Both set args.memberCalled just before the
 * call, so Invoke turns only the member's own failure into an exception. The descriptive rows of
 * INamedValues are defined here too.
 */
#include "VellWebObjects/automation/NamedValues.h"

#include "VellWebObjects/automation/Guard.h"

namespace vell::automation {
namespace {

// Overflow becomes AutomationError 6, and any other failure a type mismatch (13).
void CheckConversion(HRESULT hr) {
    if (hr == DISP_E_OVERFLOW) throw AutomationError::Overflow();
    if (Failed(hr)) throw AutomationError(errnum::TypeMismatch, "Type mismatch");
}

HRESULT CallNamed(IDispatch* self, const Member& m, CallArguments& args,
                  HRESULT (*call)(VellWebObjects::INamedValues&, BSTR name, CallArguments&, VARIANT*), VARIANT* result) noexcept {
    ComPtr<VellWebObjects::INamedValues> named;
    // This is returned before memberCalled is set, so Invoke passes DISP_E_MEMBERNOTFOUND on
    // unchanged.
    if (Failed(self->QueryInterface(VellWebObjects::INamedValues::iid, named.put_void()))) return DISP_E_MEMBERNOTFOUND;
    try {
        // Building the name can throw; that failure comes before memberCalled and returns
        // E_OUTOFMEMORY as the call's own code.
        Bstr name(m.name);
        args.memberCalled = true;
        return call(*named.get(), name.get(), args, result);
    } catch (...) {
        return E_OUTOFMEMORY;
    }
}

// The row's type from its IDL type, as IdlTypeOf wrote it.
vell::ValueType TypeOfIdl(std::string_view idl) noexcept {
    // The IDL string is compared with each non-text type's IdlTypeOf name, so "long" gives Number.
    // Anything else, "BSTR" included, is Text.
    for (vell::ValueType type : {vell::ValueType::Boolean, vell::ValueType::Number, vell::ValueType::Date})
        if (idl == IdlTypeOf(type)) return type;
    return vell::ValueType::Text;
}

// The argument as a variant of the row's type, as a numbered property's argument is converted
// before its member is called: a failure is the caller's argument (DISP_E_TYPEMISMATCH or
// DISP_E_OVERFLOW, with its position).
HRESULT ConvertArgument(const VARIANT& given, vell::ValueType type, Variant& converted) noexcept {
    try {
        // The round trip through a NamedValue gives a variant of the row's own type: a long row
        // always gets an Int32 variant.
        converted = VariantOf(ValueOfVariant(given, type));
        return S_OK;
    } catch (const AutomationError& e) {
        // Only overflow keeps its own code; every other AutomationError is a type mismatch.
        return e.Number() == errnum::Overflow ? DISP_E_OVERFLOW : DISP_E_TYPEMISMATCH;
    } catch (...) {
        return E_OUTOFMEMORY;
    }
}

}  // namespace

Variant VariantOf(const vell::NamedValue& value) {
    // Each case's std::get must agree with what TypeOfValue reports; Text and any other type take
    // the string case.
    switch (vell::TypeOfValue(value)) {
        case vell::ValueType::Boolean: return Variant::Bool(std::get<bool>(value));
        case vell::ValueType::Number: return Variant::Int32(std::get<int32_t>(value));
        // A date goes into the variant as its serial number.
        case vell::ValueType::Date: return Variant::Date(std::get<vell::DATE>(value).Serial());
        default: return Variant::String(std::get<std::string>(value));
    }
}

vell::NamedValue ValueOfVariant(const VARIANT& v, vell::ValueType type) {
    // Each converter fills a local that starts at a default, and CheckConversion throws before
    // that default could be returned.
    switch (type) {
        case vell::ValueType::Boolean: {
            VARIANT_BOOL value = VARIANT_FALSE;
            CheckConversion(ToBool(v, value));
            // Any nonzero VARIANT_BOOL reads as true.
            return value != VARIANT_FALSE;
        }
        case vell::ValueType::Number: {
            int32_t value = 0;
            CheckConversion(ToInt32(v, value));
            return value;
        }
        case vell::ValueType::Date: {
            double value = 0;
            CheckConversion(ToDouble(v, value));
            return vell::DATE(value);
        }
        default: {
            std::string value;
            CheckConversion(ToText(v, value));
            return value;
        }
    }
}

// Returns the error; throwing it is left to the caller.
AutomationError UnknownName(const std::string& name) {
    return {errnum::NotSupported, "Object doesn't support this property or method: " + name};
}

HRESULT InvokeNamedGet(IDispatch* self, const Member& m, CallArguments& args, VARIANT* result) noexcept {
    return CallNamed(self, m, args,
                     [](VellWebObjects::INamedValues& named, BSTR name, CallArguments&, VARIANT* out) {
                         return named.GetValue(name, out);
                     },
                     result);
}

HRESULT InvokeNamedPut(IDispatch* self, const Member& m, CallArguments& args, VARIANT* result) noexcept {
    // The value is parameter 0, and it is missing when neither a positional argument nor a
    // DISPID_PROPERTYPUT named one was given.
    if (!args.values[0]) return DISP_E_BADPARAMCOUNT;
    Variant converted;
    if (HRESULT hr = ConvertArgument(*args.values[0], TypeOfIdl(m.paramTypes[0]), converted); Failed(hr)) {
        // The position in DISPPARAMS goes to argErr. memberCalled is still false, so Invoke
        // returns this code itself.
        args.failedIndex = args.sourceIndex[0];
        return hr;
    }
    // Now points at the local converted variant, which outlives the CallNamed call below.
    args.values[0] = converted.get();
    return CallNamed(self, m, args,
                     [](VellWebObjects::INamedValues& named, BSTR name, CallArguments& given, VARIANT*) {
                         return named.PutValue(name, const_cast<VARIANT*>(given.values[0]));
                     },
                     result);
}

}  // namespace vell::automation

namespace vell::automation {

// INamedValues is bound early only (it is no dispatch interface); its rows describe it in the type
// library and are never invoked.
template <>
const MemberTable& MembersOf<VellWebObjects::INamedValues>() noexcept {
    // A row's paramTypes list the result last. GetValue's "VARIANT*" is therefore its out value,
    // while PutValue, with no result, takes "VARIANT*" as its second argument.
    static constexpr Member kRows[] = {
        {"GetValue", 0x60020000, MemberKind::Method, "The value of the setting or field named, as a variant of its type.",
         1, 1, true, false, {"name"}, {"BSTR", "VARIANT*"}, nullptr},
        {"PutValue", 0x60020001, MemberKind::Method, "Takes the value of the setting or field named.", 2, 2, false,
         false, {"name", "value"}, {"BSTR", "VARIANT*"}, nullptr},
        {"NameCount", 0x60020002, MemberKind::PropertyGet, "How many names the object knows.", 0, 0, true, false, {},
         {"long*"}, nullptr},
        {"NameAt", 0x60020003, MemberKind::Method, "The name at a position, from 0.", 1, 1, true, false, {"index"},
         {"long", "BSTR*"}, nullptr},
    };
    static constexpr MemberTable table{"INamedValues", kRows};
    return table;
}

}  // namespace vell::automation
