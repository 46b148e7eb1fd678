// Conversions cover what the interfaces exchange: numbers, dates, Booleans and strings.
#include "platform/Variant.h"

#include <cmath>
#include <new>
#include <optional>

#include "platform/NumberText.h"
#include "platform/Strings.h"

using namespace vell::platform;

extern "C" void VariantInit(VARIANT* v) { *v = VARIANT{}; }

// Frees only what the variant owns: the string storage, or one reference to an object.
// By-reference variants fall to default, so their target is left alone. The variant is always
// reset to empty afterwards.
extern "C" HRESULT VariantClear(VARIANT* v) {
    if (!v) return E_POINTER;
    switch (v->vt) {
        case VT_BSTR: SysFreeString(v->bstrVal); break;
        case VT_DISPATCH:
        case VT_UNKNOWN:
            if (v->unknownVal) v->unknownVal->Release();
            break;
        default: break;
    }
    VariantInit(v);
    return S_OK;
}

// Clears dest first, then copies the bits shallowly. A string then gets its own copy and an object
// gets an extra reference, so both variants can be cleared independently. When the copy cannot be
// allocated, dest is left empty and E_OUTOFMEMORY is returned.
extern "C" HRESULT VariantCopy(VARIANT* dest, const VARIANT* source) {
    if (!dest || !source) return E_POINTER;
    VariantClear(dest);
    *dest = *source;
    if (source->vt == VT_BSTR && source->bstrVal) {
        dest->bstrVal = SysAllocStringLen(source->bstrVal, SysStringLen(source->bstrVal));
        if (!dest->bstrVal) {
            VariantInit(dest);
            return E_OUTOFMEMORY;
        }
    } else if ((source->vt == VT_DISPATCH || source->vt == VT_UNKNOWN) && source->unknownVal) {
        source->unknownVal->AddRef();
    }
    return S_OK;
}

namespace vell::platform {

namespace {

// Reads a number from a value of a numeric type; false for anything else.
bool NumberOf(const VARIANT& v, double& out) noexcept {
    // With VT_BYREF set, the value is read through byref. A null byref is refused before any
    // dereference.
    const bool ref = (v.vt & VT_BYREF) != 0;
    if (ref && !v.byref) return false;  // a reference to nothing has no reading
    switch (v.vt & ~VT_BYREF) {
        // An empty value reads as 0, but a reference to an empty value has no reading.
        case VT_EMPTY: out = 0; return !ref;
        case VT_I2: out = ref ? *static_cast<int16_t*>(v.byref) : v.int16Val; return true;
        case VT_BOOL: out = ref ? *static_cast<VARIANT_BOOL*>(v.byref) : v.boolVal; return true;
        case VT_I4: out = ref ? *static_cast<int32_t*>(v.byref) : v.int32Val; return true;
        case VT_R8:
        case VT_DATE: out = ref ? *static_cast<double*>(v.byref) : v.doubleVal; return true;
        default: return false;
    }
}

// Callers check HoldsString first, because a by-reference string is dereferenced here
// unconditionally.
std::string_view StringOf(const VARIANT& v) noexcept {
    return View((v.vt & VT_BYREF) ? *static_cast<BSTR*>(v.byref) : v.bstrVal);
}

}  // namespace

const VARIANT& Deref(const VARIANT& v) noexcept {
    // Follows a single level of indirection only, and only when the pointer is set.
    if (v.vt == (VT_BYREF | VT_VARIANT) && v.variantRef) return *v.variantRef;
    return v;
}

uint16_t BaseType(const VARIANT& v) noexcept { return Deref(v).vt & ~VT_BYREF; }

bool IsMissing(const VARIANT& v) noexcept {
    const VARIANT& d = Deref(v);
    return d.vt == VT_ERROR && d.scode == DISP_E_PARAMNOTFOUND;
}

bool HoldsString(const VARIANT& v) noexcept {
    const VARIANT& d = Deref(v);
    // A by-reference string counts only when its reference is set. A null string value still
    // counts and reads as empty text.
    return (d.vt & ~VT_BYREF) == VT_BSTR && (!(d.vt & VT_BYREF) || d.byref);
}

HRESULT ToDouble(const VARIANT& v, double& out) noexcept {
    const VARIANT& d = Deref(v);
    // Numeric types are read directly. A string is parsed with ParseNumber, so "12.5" gives 12.5.
    // Any other type, or text that does not parse, is a type mismatch.
    if (NumberOf(d, out)) return S_OK;
    if (!HoldsString(d)) return DISP_E_TYPEMISMATCH;
    std::optional<double> number = ParseNumber(StringOf(d));
    if (!number) return DISP_E_TYPEMISMATCH;
    out = *number;
    return S_OK;
}

HRESULT ToInt32(const VARIANT& v, int32_t& out) noexcept {
    double value = 0;
    if (HRESULT hr = ToDouble(v, value); Failed(hr)) return hr;
    // Examples: 2.5 becomes 2, 3.5 becomes 4, and -2.5 becomes -2.
    value = std::nearbyint(value);  // the default rounding mode rounds halves to even
    // The check is written negated so that NaN, which fails every comparison, also reports
    // overflow.
    if (!(value >= -2147483648.0 && value <= 2147483647.0)) return DISP_E_OVERFLOW;
    out = static_cast<int32_t>(value);
    return S_OK;
}

HRESULT ToBool(const VARIANT& v, VARIANT_BOOL& out) noexcept {
    const VARIANT& d = Deref(v);
    if (HoldsString(d)) {
        std::string_view text = StringOf(d);
        // Only these four spellings are taken as words. Any other text, such as "TRUE" or "1",
        // goes through the numeric reading, where nonzero means true.
        if (text == "True" || text == "False" || text == "true" || text == "false") {
            out = ToVariantBool(text[0] == 'T' || text[0] == 't');
            return S_OK;
        }
    }
    double value = 0;
    if (HRESULT hr = ToDouble(d, value); Failed(hr)) return hr;
    out = ToVariantBool(value != 0);
    return S_OK;
}

HRESULT ToText(const VARIANT& v, std::string& out) noexcept {
    const VARIANT& d = Deref(v);
    try {
        if (HoldsString(d)) {
            out = StringOf(d);
            return S_OK;
        }
        // Booleans become "True" or "False" rather than their numeric value.
        if (BaseType(d) == VT_BOOL) {
            VARIANT_BOOL b = 0;
            if (HRESULT hr = ToBool(d, b); Failed(hr)) return hr;
            out = b ? "True" : "False";
            return S_OK;
        }
        double value = 0;
        if (HRESULT hr = ToDouble(d, value); Failed(hr)) return hr;
        out = BaseType(d) == VT_EMPTY ? std::string() : FormatNumber(value);
        return S_OK;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

Variant Variant::Int32(int32_t value) noexcept {
    Variant v;
    v->vt = VT_I4;
    v->int32Val = value;
    return v;
}

Variant Variant::Double(double value) noexcept {
    Variant v;
    v->vt = VT_R8;
    v->doubleVal = value;
    return v;
}

Variant Variant::Date(DATE value) noexcept {
    Variant v;
    v->vt = VT_DATE;
    v->dateVal = value;
    return v;
}

Variant Variant::Bool(bool value) noexcept {
    Variant v;
    v->vt = VT_BOOL;
    v->boolVal = ToVariantBool(value);
    return v;
}

Variant Variant::String(std::string_view text) {
    Variant v;
    // The string is allocated before vt is set. If AllocString throws, v is still empty and its
    // destructor frees nothing.
    v->bstrVal = AllocString(text);
    v->vt = VT_BSTR;
    return v;
}

Variant Variant::Dispatch(IDispatch* object) noexcept {
    Variant v;
    v->vt = VT_DISPATCH;
    v->dispatchVal = object;
    // The Variant takes its own reference, which VariantClear releases when the Variant is
    // destroyed.
    if (object) object->AddRef();
    return v;
}

Variant Variant::Missing() noexcept {
    Variant v;
    v->vt = VT_ERROR;
    // Holds the same pair of values that IsMissing recognizes.
    v->scode = DISP_E_PARAMNOTFOUND;
    return v;
}

Variant Variant::ByRef(uint16_t vt, void* target) noexcept {
    Variant v;
    // VariantClear switches on the full type code, so a by-reference value never frees its target.
    v->vt = static_cast<uint16_t>(vt | VT_BYREF);
    v->byref = target;
    return v;
}

void Variant::Check(HRESULT hr) {
    // Used by the copy constructor, whose pointers are never null, so a failure there means the
    // string copy could not be allocated.
    if (Failed(hr)) throw std::bad_alloc();
}

}  // namespace vell::platform
