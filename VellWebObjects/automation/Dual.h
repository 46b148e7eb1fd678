// Dual<Derived, I, Others...>: implements<> plus IDispatch driven from I's member table, or from
// Derived::LateBoundMembers() when the object answers more names by late binding than I declares.
#pragma once

#include "VellWebObjects/automation/Implements.h"
#include "VellWebObjects/automation/MemberTable.h"

namespace vell::automation {

template <typename Derived, typename I, typename... Others>
class Dual : public implements<Derived, I, Others...> {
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
        return automation::GetIDsOfNames(LateBound(), names, count, dispids);
    }
    HRESULT Invoke(DISPID dispid, const GUID&, LCID, uint16_t flags, DISPPARAMS* params, VARIANT* result,
                   EXCEPINFO* exception, uint32_t* argErr) noexcept override {
        IDispatch* self = static_cast<I*>(this);
        return automation::Invoke(LateBound(), self, dispid, flags, params, result, exception, argErr);
    }

private:
    static const MemberTable& LateBound() noexcept {
        if constexpr (requires { Derived::LateBoundMembers(); })
            return Derived::LateBoundMembers();
        else
            return MembersOf<I>();
    }
};

}  // namespace vell::automation
