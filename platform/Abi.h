// The binary interface between automation clients and in-process servers: result codes, strings,
// variants, call parameters and the four base interfaces. Layouts are fixed; do not reorder.
#pragma once

#include <cstdint>

#include "platform/Guid.h"

namespace vell::platform {

using HRESULT = int32_t;
using BSTR = char*;  // UTF-8, NUL-terminated, preceded in memory by its uint32_t byte length
using VARIANT_BOOL = int16_t;
using DATE = double;  // days from 30 December 1899, time of day as the fraction
using DISPID = int32_t;
using LCID = uint32_t;

inline constexpr VARIANT_BOOL VARIANT_TRUE = -1;
inline constexpr VARIANT_BOOL VARIANT_FALSE = 0;
constexpr VARIANT_BOOL ToVariantBool(bool value) noexcept { return value ? VARIANT_TRUE : VARIANT_FALSE; }

constexpr HRESULT MakeResult(uint32_t bits) noexcept { return static_cast<HRESULT>(bits); }
inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOTIMPL = MakeResult(0x80004001);
inline constexpr HRESULT E_NOINTERFACE = MakeResult(0x80004002);
inline constexpr HRESULT E_POINTER = MakeResult(0x80004003);
inline constexpr HRESULT E_FAIL = MakeResult(0x80004005);
inline constexpr HRESULT E_INVALIDARG = MakeResult(0x80070057);
inline constexpr HRESULT E_OUTOFMEMORY = MakeResult(0x8007000E);
inline constexpr HRESULT CLASS_E_NOAGGREGATION = MakeResult(0x80040110);
inline constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = MakeResult(0x80040111);
inline constexpr HRESULT DISP_E_MEMBERNOTFOUND = MakeResult(0x80020003);
inline constexpr HRESULT DISP_E_PARAMNOTFOUND = MakeResult(0x80020004);
inline constexpr HRESULT DISP_E_TYPEMISMATCH = MakeResult(0x80020005);
inline constexpr HRESULT DISP_E_UNKNOWNNAME = MakeResult(0x80020006);
inline constexpr HRESULT DISP_E_EXCEPTION = MakeResult(0x80020009);
inline constexpr HRESULT DISP_E_BADPARAMCOUNT = MakeResult(0x8002000E);

constexpr bool Failed(HRESULT hr) noexcept { return hr < 0; }
constexpr bool Succeeded(HRESULT hr) noexcept { return hr >= 0; }
/// The result of a failure with automation error number n (6 Overflow, 9 Subscript out of range, ...).
constexpr HRESULT ResultFromErrorNumber(int32_t n) noexcept {
    return MakeResult(0x800A0000u | (static_cast<uint32_t>(n) & 0xFFFFu));
}
/// The automation error number of a result: n for 0x800A000n, otherwise the result itself.
constexpr int32_t ErrorNumberFromResult(HRESULT hr) noexcept {
    return (static_cast<uint32_t>(hr) & 0xFFFF0000u) == 0x800A0000u ? (hr & 0xFFFF) : hr;
}

enum VARTYPE_CODE : uint16_t {
    VT_EMPTY = 0,
    VT_NULL = 1,
    VT_I2 = 2,
    VT_I4 = 3,
    VT_R8 = 5,
    VT_DATE = 7,
    VT_BSTR = 8,
    VT_DISPATCH = 9,
    VT_ERROR = 10,
    VT_BOOL = 11,
    VT_VARIANT = 12,
    VT_UNKNOWN = 13,
    VT_BYREF = 0x4000,
};

struct IUnknown;
struct IDispatch;

struct VARIANT {
    uint16_t vt;
    uint16_t reserved1;
    uint16_t reserved2;
    uint16_t reserved3;
    union {
        int16_t int16Val;
        int32_t int32Val;
        double doubleVal;
        DATE dateVal;
        VARIANT_BOOL boolVal;
        BSTR bstrVal;
        IUnknown* unknownVal;
        IDispatch* dispatchVal;
        HRESULT scode;  // VT_ERROR; DISP_E_PARAMNOTFOUND marks an omitted optional argument
        void* byref;    // any VT_BYREF type
        VARIANT* variantRef;
        unsigned char raw[16];
    };
};
static_assert(sizeof(VARIANT) == 24);

struct DISPPARAMS {
    VARIANT* args;  // last argument first; named arguments first of all
    DISPID* namedIds;
    uint32_t count;
    uint32_t namedCount;
};

struct EXCEPINFO {
    uint16_t code;
    uint16_t reserved;
    BSTR source;
    BSTR description;
    BSTR helpFile;
    uint32_t helpContext;
    void* reservedPointer;
    void* deferredFillIn;
    HRESULT scode;
};

inline constexpr uint16_t DISPATCH_METHOD = 1;
inline constexpr uint16_t DISPATCH_PROPERTYGET = 2;
inline constexpr uint16_t DISPATCH_PROPERTYPUT = 4;
inline constexpr DISPID DISPID_VALUE = 0;
inline constexpr DISPID DISPID_UNKNOWN = -1;
inline constexpr DISPID DISPID_PROPERTYPUT = -3;
inline constexpr DISPID DISPID_NEWENUM = -4;

// Interfaces: pure virtual members only, single inheritance, no data; `iid` is the identity and
// `Base` the interface it extends, for QueryInterface helpers.
struct IUnknown {
    static constexpr GUID iid{0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
    using Base = void;
    virtual HRESULT QueryInterface(const GUID& iid, void** out) noexcept = 0;
    virtual uint32_t AddRef() noexcept = 0;
    virtual uint32_t Release() noexcept = 0;
};

struct IDispatch : IUnknown {
    static constexpr GUID iid{0x00020400, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
    using Base = IUnknown;
    virtual HRESULT GetTypeInfoCount(uint32_t* count) noexcept = 0;
    virtual HRESULT GetTypeInfo(uint32_t index, LCID lcid, void** typeInfo) noexcept = 0;
    virtual HRESULT GetIDsOfNames(const GUID& reserved, const char** names, uint32_t count, LCID lcid,
                                  DISPID* dispids) noexcept = 0;
    virtual HRESULT Invoke(DISPID dispid, const GUID& reserved, LCID lcid, uint16_t flags, DISPPARAMS* params,
                           VARIANT* result, EXCEPINFO* exception, uint32_t* argErr) noexcept = 0;
};

struct IClassFactory : IUnknown {
    static constexpr GUID iid{0x00000001, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
    using Base = IUnknown;
    virtual HRESULT CreateInstance(IUnknown* outer, const GUID& iid, void** out) noexcept = 0;
    virtual HRESULT LockServer(int32_t lock) noexcept = 0;
};

struct IEnumVARIANT : IUnknown {
    static constexpr GUID iid{0x00020404, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
    using Base = IUnknown;
    virtual HRESULT Next(uint32_t count, VARIANT* items, uint32_t* fetched) noexcept = 0;
    virtual HRESULT Skip(uint32_t count) noexcept = 0;
    virtual HRESULT Reset() noexcept = 0;
    virtual HRESULT Clone(IEnumVARIANT** out) noexcept = 0;
};

/// The identity of interface I.
template <typename I>
constexpr const GUID& IidOf() noexcept {
    return I::iid;
}

// The exports of an in-process server module.
using DllGetClassObjectFn = HRESULT (*)(const GUID* clsid, const GUID* iid, void** out);
using DllCanUnloadNowFn = HRESULT (*)();
using DllRegisterServerFn = HRESULT (*)();
using DllUnregisterServerFn = HRESULT (*)();

}  // namespace vell::platform

// Strings and variants are allocated by this library only, so every module frees them alike.
extern "C" {
vell::platform::BSTR SysAllocStringLen(const char* text, uint32_t length);
vell::platform::BSTR SysAllocString(const char* text);
void SysFreeString(vell::platform::BSTR text);
uint32_t SysStringLen(vell::platform::BSTR text);
void VariantInit(vell::platform::VARIANT* v);
/// Frees what v owns (string, interface reference) and leaves it empty.
vell::platform::HRESULT VariantClear(vell::platform::VARIANT* v);
/// Copies source into an empty dest: strings duplicated, interfaces referenced again.
vell::platform::HRESULT VariantCopy(vell::platform::VARIANT* dest, const vell::platform::VARIANT* source);
}
