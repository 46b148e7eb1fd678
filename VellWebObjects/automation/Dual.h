// Dual<Derived, I>: implements<> plus IDispatch driven from I's member table.
#pragma once

#include "VellWebObjects/automation/Implements.h"
#include "VellWebObjects/automation/MemberTable.h"

namespace vell::automation {

template <typename Derived, typename I>
class Dual : public implements<Derived, I> {
public:
    HRESULT GetTypeInfoCount(uint32_t* count) noexcept override {
        if (!count) return E_POINTER;
        *count = 0;  // the type library is read out from the member tables, not through type information
        return S_OK;
    }
    HRESULT GetTypeInfo(uint32_t, LCID, void** typeInfo) noexcept override {
        if (typeInfo) *typeInfo = nullptr;
        return E_NOTIMPL;
    }
    HRESULT GetIDsOfNames(const GUID&, const char** names, uint32_t count, LCID, DISPID* dispids) noexcept override {
        return automation::GetIDsOfNames(MembersOf<I>(), names, count, dispids);
    }
    HRESULT Invoke(DISPID dispid, const GUID&, LCID, uint16_t flags, DISPPARAMS* params, VARIANT* result,
                   EXCEPINFO* exception, uint32_t* argErr) noexcept override {
        IDispatch* self = static_cast<I*>(this);
        return automation::Invoke(MembersOf<I>(), self, dispid, flags, params, result, exception, argErr);
    }
};

}  // namespace vell::automation
