// Argument order: DISPPARAMS lists named arguments first, then the positional ones last to
// first. A property's new value comes as the named argument DISPID_PROPERTYPUT or as the only
// positional one.
#include "VellWebObjects/automation/MemberTable.h"

#include <strings.h>

#include <string>

#include "VellWebObjects/automation/Guard.h"
#include "platform/Strings.h"
#include "platform/Variant.h"

namespace vell::automation {

namespace {

// Returns false when either name is null, so a row's unused (null) parameter name never matches;
// strcasecmp ignores case.
bool SameName(const char* a, const char* b) noexcept { return a && b && strcasecmp(a, b) == 0; }

// Places the call's variants in parameter order.
HRESULT ArrangeArguments(const Member& m, const DISPPARAMS& params, CallArguments& args) noexcept {
    // A nonzero count with no array is rejected before any element is read.
    if (params.count > 0 && !params.args) return E_POINTER;
    // Named arguments are a prefix of args, so there can be no more of them than arguments in all.
    if (params.namedCount > params.count || (params.namedCount > 0 && !params.namedIds)) return E_INVALIDARG;
    const uint32_t positional = params.count - params.namedCount;
    // Only positional arguments are counted against paramCount; named ones are checked one by one
    // below.
    if (positional > m.paramCount) return DISP_E_BADPARAMCOUNT;
    for (uint32_t k = 0; k < positional; ++k) {
        // Positional arguments sit last to first after the named ones. With count 3 and namedCount
        // 1, positional is 2: parameter 0 takes args[2] and parameter 1 takes args[1], while
        // args[0] is the named one.
        args.sourceIndex[k] = params.count - 1 - k;
        args.values[k] = &params.args[args.sourceIndex[k]];
    }
    // A named argument's id is a parameter position, the same number GetIDsOfNames hands out for a
    // parameter name.
    for (uint32_t j = 0; j < params.namedCount; ++j) {
        DISPID id = params.namedIds[j];
        // On a put row, the new value is parameter 0.
        if (id == DISPID_PROPERTYPUT && m.kind == MemberKind::PropertyPut) id = 0;
        // Rejects a negative id (DISPID_PROPERTYPUT on a non-put row is one), an id past the row's
        // parameters, and a slot already filled by a positional or earlier named argument.
        // failedIndex is j, which is also its index in args because named arguments come first.
        if (id < 0 || id >= m.paramCount || args.values[id]) {
            args.failedIndex = j;
            return DISP_E_PARAMNOTFOUND;
        }
        args.sourceIndex[id] = j;
        args.values[id] = &params.args[j];
    }
    return S_OK;
}

void FillException(EXCEPINFO* exception, HRESULT hr) noexcept {
    if (!exception) return;
    *exception = EXCEPINFO{};
    // The pending error text is used only when it belongs to this very result; otherwise the text
    // comes from DescribeResult.
    const std::optional<ErrorInfo>& info = PeekErrorInfo();
    try {
        std::string description = info && info->result == hr ? info->description : DescribeResult(hr);
        exception->source = AllocString(info && !info->source.empty() ? info->source : kErrorSource);
        exception->description = AllocString(description);
    } catch (...) {
        // Out of memory: the code alone has to do.
    }
    // Set outside the try so the code is filled even when the strings are not.
    exception->scode = hr;
}

}  // namespace

// A put row answers only DISPATCH_PROPERTYPUT and other rows answer a method or get call, so a get
// and a put row may share one DISPID. The first matching row in table order wins.
const Member* MemberTable::Find(DISPID dispid, uint16_t flags) const noexcept {
    for (const Member& m : members) {
        if (m.dispid != dispid) continue;
        bool put = m.kind == MemberKind::PropertyPut;
        if (put ? (flags & DISPATCH_PROPERTYPUT) : (flags & (DISPATCH_METHOD | DISPATCH_PROPERTYGET))) return &m;
    }
    return nullptr;
}

const Member* MemberTable::FindByName(const char* name) const noexcept {
    for (const Member& m : members)
        if (SameName(m.name, name)) return &m;
    return nullptr;
}

HRESULT GetIDsOfNames(const MemberTable& table, const char** names, uint32_t count, DISPID* dispids) noexcept {
    // Zero names succeed without touching either pointer.
    if (count == 0) return S_OK;
    if (!names || !dispids) return E_POINTER;
    HRESULT hr = S_OK;
    const Member* m = table.FindByName(names[0]);
    // An unknown member still lets the loop below run: with m null, every further name gets
    // DISPID_UNKNOWN.
    dispids[0] = m ? m->dispid : DISPID_UNKNOWN;
    if (!m)
        hr =
            ReportFailure(DISP_E_UNKNOWNNAME, kErrorSource, std::string("Unknown name: ") + (names[0] ? names[0] : ""));
    for (uint32_t i = 1; i < count; ++i) {
        dispids[i] = DISPID_UNKNOWN;
        // Parameter ids are positions from 0, as ArrangeArguments expects for named arguments.
        for (uint8_t p = 0; m && p < m->paramCount; ++p)
            if (SameName(m->paramNames[p], names[i])) dispids[i] = p;
        // Names that match nothing keep DISPID_UNKNOWN while the others are still filled.
        if (dispids[i] == DISPID_UNKNOWN) hr = DISP_E_UNKNOWNNAME;
    }
    return hr;
}

HRESULT Invoke(const MemberTable& table, IDispatch* self, DISPID dispid, uint16_t flags, DISPPARAMS* params,
               VARIANT* result, EXCEPINFO* exception, uint32_t* argErr) noexcept {
    const Member* m = table.Find(dispid, flags);
    if (!m) return DISP_E_MEMBERNOTFOUND;
    // A null params is read as a call with no arguments.
    static const DISPPARAMS kNoArguments{};
    CallArguments args;
    HRESULT hr = ArrangeArguments(*m, params ? *params : kNoArguments, args);
    Variant discarded;
    // When the caller wants no result, the member writes into a local variant instead.
    VARIANT* out = result ? result : discarded.get();
    if (Succeeded(hr)) {
        VariantInit(out);
        hr = m->invoke(self, *m, args, out);
    }
    if (Succeeded(hr)) return hr;
    // The invoker sets memberCalled once it reaches the member. A failure after that becomes
    // DISP_E_EXCEPTION with exception filled. A failure before it, while arranging or converting
    // arguments, is returned as is.
    if (args.memberCalled) {
        FillException(exception, hr);
        return DISP_E_EXCEPTION;
    }
    // argErr is set only for argument failures; failedIndex is an index into DISPPARAMS::args.
    if (argErr && (hr == DISP_E_TYPEMISMATCH || hr == DISP_E_PARAMNOTFOUND || hr == DISP_E_OVERFLOW))
        *argErr = args.failedIndex;
    return hr;
}

}  // namespace vell::automation
