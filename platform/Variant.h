// Variants: an owning wrapper, constructors for the types of the automation interfaces, and the
// conversions servers apply to their arguments (by value or by reference alike).
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/Abi.h"

namespace vell::platform {

inline constexpr HRESULT DISP_E_OVERFLOW = MakeResult(0x8002000A);

/// The variant a by-reference variant points at, else v itself.
const VARIANT& Deref(const VARIANT& v) noexcept;
/// The type code without the by-reference flag, after Deref.
uint16_t BaseType(const VARIANT& v) noexcept;
/// True for an omitted optional argument (an error variant holding DISP_E_PARAMNOTFOUND).
bool IsMissing(const VARIANT& v) noexcept;

// Conversions; DISP_E_TYPEMISMATCH when the value has no such reading, DISP_E_OVERFLOW when out of range.
HRESULT ToDouble(const VARIANT& v, double& out) noexcept;
HRESULT ToInt32(const VARIANT& v, int32_t& out) noexcept;  // rounds halves to even
HRESULT ToBool(const VARIANT& v, VARIANT_BOOL& out) noexcept;
HRESULT ToText(const VARIANT& v, std::string& out) noexcept;
/// True when v holds (or refers to) a string rather than a number.
bool HoldsString(const VARIANT& v) noexcept;

/// Owns one VARIANT and clears it on destruction.
class Variant {
public:
    Variant() noexcept { VariantInit(&v_); }
    Variant(const Variant& other) : Variant() { Check(VariantCopy(&v_, &other.v_)); }
    Variant(Variant&& other) noexcept : v_(other.v_) { VariantInit(&other.v_); }
    Variant& operator=(Variant other) noexcept {
        std::swap(v_, other.v_);
        return *this;
    }
    ~Variant() { VariantClear(&v_); }

    static Variant Int32(int32_t value) noexcept;
    static Variant Double(double value) noexcept;
    static Variant Date(DATE value) noexcept;
    static Variant Bool(bool value) noexcept;
    static Variant String(std::string_view text);
    /// Holds a new reference to the object.
    static Variant Dispatch(IDispatch* object) noexcept;
    /// An omitted optional argument.
    static Variant Missing() noexcept;
    /// Refers to a value owned by the caller (vt | VT_BYREF); clearing leaves it alone.
    static Variant ByRef(uint16_t vt, void* target) noexcept;

    VARIANT* get() noexcept { return &v_; }
    const VARIANT* get() const noexcept { return &v_; }
    VARIANT& operator*() noexcept { return v_; }
    const VARIANT& operator*() const noexcept { return v_; }
    VARIANT* operator->() noexcept { return &v_; }
    const VARIANT* operator->() const noexcept { return &v_; }
    /// Clears the held value and hands out the slot for a callee to fill.
    VARIANT* put() noexcept {
        VariantClear(&v_);
        return &v_;
    }
    /// Hands the value to the caller, who then owns it.
    [[nodiscard]] VARIANT Detach() noexcept {
        VARIANT out = v_;
        VariantInit(&v_);
        return out;
    }

private:
    static void Check(HRESULT hr);
    VARIANT v_;
};

}  // namespace vell::platform
