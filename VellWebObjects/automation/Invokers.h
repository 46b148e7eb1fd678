// Builds member-table rows from interface members: the parameter types come from the member's
// own signature, so converting a call's variants needs no hand-written code per member.
// In these interfaces every double is a DATE and every 16-bit integer a VARIANT_BOOL.
#pragma once

#include <tuple>
#include <type_traits>
#include <utility>

#include "VellWebObjects/automation/MemberTable.h"
#include "platform/Strings.h"
#include "platform/Variant.h"

namespace vell::automation {

template <typename T>
struct TypeOf;  // IDL name and variant type code of a parameter type
template <>
struct TypeOf<VARIANT_BOOL> {
    static constexpr const char* name = "VARIANT_BOOL";
    static constexpr uint16_t vt = VT_BOOL;
};
template <>
struct TypeOf<DATE> {
    static constexpr const char* name = "DATE";
    static constexpr uint16_t vt = VT_DATE;
};
template <>
struct TypeOf<int32_t> {
    static constexpr const char* name = "long";
    static constexpr uint16_t vt = VT_I4;
};
template <>
struct TypeOf<BSTR> {
    static constexpr const char* name = "BSTR";
    static constexpr uint16_t vt = VT_BSTR;
};
template <>
struct TypeOf<VARIANT> {
    static constexpr const char* name = "VARIANT";
    static constexpr uint16_t vt = VT_VARIANT;
};
template <>
struct TypeOf<VARIANT_BOOL*> {
    static constexpr const char* name = "VARIANT_BOOL*";
};
template <>
struct TypeOf<DATE*> {
    static constexpr const char* name = "DATE*";
};
template <>
struct TypeOf<int32_t*> {
    static constexpr const char* name = "long*";
};
template <>
struct TypeOf<BSTR*> {
    static constexpr const char* name = "BSTR*";
};
template <>
struct TypeOf<VARIANT*> {
    static constexpr const char* name = "VARIANT*";
};
template <typename I>
struct TypeOf<I**> {
    static constexpr const char* name = kInterfaceOutName<I>;
};

// Converting one variant argument to a by-value parameter.
inline HRESULT Convert(const VARIANT& v, VARIANT_BOOL& out) noexcept { return ToBool(v, out); }
inline HRESULT Convert(const VARIANT& v, DATE& out) noexcept { return ToDouble(v, out); }
inline HRESULT Convert(const VARIANT& v, int32_t& out) noexcept { return ToInt32(v, out); }

/// Holds one argument for the call: a value converted from the variant, or (for by-reference
/// parameters given a by-reference variant of the same type) the caller's own storage.
template <typename P>
struct ArgSlot {
    P value{};
    HRESULT Load(const VARIANT& v) noexcept { return Convert(v, value); }
    void SetMissing() noexcept {}
    P Get() noexcept { return value; }
};

template <>
struct ArgSlot<BSTR> {
    BSTR borrowed = nullptr;
    Bstr owned;
    HRESULT Load(const VARIANT& v) noexcept {
        if (HoldsString(v)) {
            const VARIANT& d = Deref(v);
            borrowed = (d.vt & VT_BYREF) ? *static_cast<BSTR*>(d.byref) : d.bstrVal;
            return S_OK;
        }
        std::string text;
        if (HRESULT hr = ToText(v, text); Failed(hr)) return hr;
        try {
            owned = Bstr(text);
        } catch (...) {
            return E_OUTOFMEMORY;
        }
        borrowed = owned.get();
        return S_OK;
    }
    void SetMissing() noexcept {}
    BSTR Get() noexcept { return borrowed; }
};

template <typename T>
struct ArgSlot<T*> {
    ArgSlot<T> local;
    T* target = nullptr;
    HRESULT Load(const VARIANT& v) noexcept {
        const VARIANT& d = Deref(v);
        if (d.vt == (TypeOf<T>::vt | VT_BYREF) && d.byref) {
            target = static_cast<T*>(d.byref);  // the caller's storage: the member sees it by reference
            return S_OK;
        }
        target = &local.value;
        return local.Load(d);
    }
    void SetMissing() noexcept { target = nullptr; }
    T* Get() noexcept { return target; }
};

template <>
struct ArgSlot<BSTR*> {
    BSTR local = nullptr;  // a copy the member may replace; freed with the slot
    BSTR* target = nullptr;
    ArgSlot() = default;
    ArgSlot(const ArgSlot&) = delete;
    ~ArgSlot() { SysFreeString(local); }
    HRESULT Load(const VARIANT& v) noexcept {
        const VARIANT& d = Deref(v);
        if (d.vt == (VT_BSTR | VT_BYREF) && d.byref) {
            target = static_cast<BSTR*>(d.byref);
            return S_OK;
        }
        std::string text;
        if (HRESULT hr = ToText(d, text); Failed(hr)) return hr;
        local = SysAllocStringLen(text.data(), static_cast<uint32_t>(text.size()));
        target = &local;
        return local ? S_OK : E_OUTOFMEMORY;
    }
    void SetMissing() noexcept { target = nullptr; }
    BSTR* Get() noexcept { return target; }
};

template <>
struct ArgSlot<VARIANT*> {
    VARIANT* target = nullptr;
    HRESULT Load(const VARIANT& v) noexcept {
        target = const_cast<VARIANT*>(&Deref(v));  // the member reads it; the caller still owns it
        return S_OK;
    }
    void SetMissing() noexcept { target = nullptr; }
    VARIANT* Get() noexcept { return target; }
};

/// Receives a member's result and hands it to the caller's variant.
template <typename R>
struct ResultSlot;

template <typename R>
requires std::is_arithmetic_v<R>
struct ResultSlot<R*> {
    R value{};
    R* Slot() noexcept { return &value; }
    void Store(VARIANT& out) noexcept {
        out.vt = TypeOf<R>::vt;
        if constexpr (std::is_same_v<R, VARIANT_BOOL>)
            out.boolVal = value;
        else if constexpr (std::is_same_v<R, int32_t>)
            out.int32Val = value;
        else
            out.dateVal = value;
    }
};

template <>
struct ResultSlot<BSTR*> {
    Bstr value;
    BSTR* Slot() noexcept { return value.put(); }
    void Store(VARIANT& out) noexcept {
        out.vt = VT_BSTR;
        out.bstrVal = value.Detach();
    }
};

template <typename I>
struct ResultSlot<I**> {
    ComPtr<I> value;
    I** Slot() noexcept { return value.put(); }
    void Store(VARIANT& out) noexcept {
        if constexpr (std::is_base_of_v<IDispatch, I>) {
            out.vt = VT_DISPATCH;
            out.dispatchVal = value.Detach();
        } else {
            out.vt = VT_UNKNOWN;
            out.unknownVal = value.Detach();
        }
    }
};

/// Loads argument k into slot; records the failing position in args.
template <typename Slot>
HRESULT LoadArgument(Slot& slot, const Member& m, CallArguments& args, size_t k) noexcept {
    const VARIANT* v = args.values[k];
    HRESULT hr = S_OK;
    if (!v || IsMissing(*v)) {
        if (k < m.required)
            hr = v ? DISP_E_PARAMNOTFOUND : DISP_E_BADPARAMCOUNT;
        else
            slot.SetMissing();
    } else {
        hr = slot.Load(*v);
    }
    if (Failed(hr)) args.failedIndex = args.sourceIndex[k];
    return hr;
}

/// Calls Fn on self with the call's arguments; with Retval its last parameter is the result.
template <auto Fn, bool Retval, typename I, typename... P>
HRESULT CallMember(HRESULT (I::*)(P...) noexcept, IDispatch* self, const Member& m, CallArguments& args,
                   VARIANT* result) noexcept {
    using Params = std::tuple<P...>;
    constexpr size_t kArgs = sizeof...(P) - (Retval ? 1 : 0);
    return [&]<size_t... K>(std::index_sequence<K...>)->HRESULT {
        std::tuple<ArgSlot<std::tuple_element_t<K, Params>>...> slots;
        HRESULT hr = S_OK;
        ((Succeeded(hr) && Failed(hr = LoadArgument(std::get<K>(slots), m, args, K))), ...);
        if (Failed(hr)) return hr;
        I* target = static_cast<I*>(self);
        args.memberCalled = true;
        if constexpr (Retval) {
            ResultSlot<std::tuple_element_t<kArgs, Params>> out;
            hr = (target->*Fn)(std::get<K>(slots).Get()..., out.Slot());
            if (Succeeded(hr)) out.Store(*result);
            return hr;
        } else {
            return (target->*Fn)(std::get<K>(slots).Get()...);
        }
    }
    (std::make_index_sequence<kArgs>{});
}

template <auto Fn, bool Retval>
HRESULT InvokeVia(IDispatch* self, const Member& m, CallArguments& args, VARIANT* result) noexcept {
    return CallMember<Fn, Retval>(Fn, self, m, args, result);
}

/// The name, DISPID and help string of a member; the rows of a property share one.
struct MemberName {
    const char* name;
    DISPID dispid;
    const char* help = "";
    bool hidden = false;
};

template <auto Fn, bool Retval, typename I, typename... P>
constexpr Member MakeRow(HRESULT (I::*)(P...) noexcept, const MemberName& n, MemberKind kind,
                         std::array<const char*, kMaxParams> names, int required) {
    static_assert(sizeof...(P) <= kMaxParams);
    constexpr uint8_t kArgs = sizeof...(P) - (Retval ? 1 : 0);
    return Member{n.name,
                  n.dispid,
                  kind,
                  n.help,
                  kArgs,
                  static_cast<uint8_t>(required < 0 ? kArgs : required),
                  Retval,
                  n.hidden,
                  names,
                  {TypeOf<P>::name...},
                  &InvokeVia<Fn, Retval>};
}

/// A property setter: one argument, no result.
template <auto Fn>
constexpr Member Put(const MemberName& n) {
    return MakeRow<Fn, false>(Fn, n, MemberKind::PropertyPut, {"value"}, -1);
}
/// A property getter: its arguments (named) and a result.
template <auto Fn>
constexpr Member Get(const MemberName& n, std::array<const char*, kMaxParams> names = {}) {
    return MakeRow<Fn, true>(Fn, n, MemberKind::PropertyGet, names, -1);
}
/// A method; `required` counts its leading arguments that may not be omitted (-1: all).
template <auto Fn, bool Retval = true>
constexpr Member Method(const MemberName& n, std::array<const char*, kMaxParams> names, int required = -1) {
    return MakeRow<Fn, Retval>(Fn, n, MemberKind::Method, names, required);
}

}  // namespace vell::automation
