// The member table of a dual interface: one row per accessor {name, DISPID, kind, help string,
// parameters, invoker}. GetIDsOfNames, Invoke and the type library read-out all read it, and each
// invoker calls the interface's own function-table member, so names and slots cannot drift apart.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "VellWebObjects/automation/PlatformNames.h"

namespace vell::automation {

enum class MemberKind : uint8_t { Method, PropertyGet, PropertyPut };

inline constexpr size_t kMaxParams = 5;  // Add: four arguments and its result

/// The arguments of one call in parameter order; null where the caller passed none.
struct CallArguments {
    std::array<const VARIANT*, kMaxParams> values{};
    std::array<uint32_t, kMaxParams> sourceIndex{};  // position in DISPPARAMS::args, for argErr
    uint32_t failedIndex = 0;                        // set when a conversion fails
    bool memberCalled = false;                       // false: the failure is the caller's arguments
};

struct Member;
using Invoker = HRESULT (*)(IDispatch* self, const Member& member, CallArguments& args, VARIANT* result);

struct Member {
    const char* name;
    DISPID dispid;
    MemberKind kind;
    const char* help;
    uint8_t paramCount;  // arguments, without the result
    uint8_t required;    // leading arguments that must be given
    bool hasResult;
    bool hidden;
    std::array<const char*, kMaxParams> paramNames;
    std::array<const char*, kMaxParams> paramTypes;  // IDL type names; the result's last
    Invoker invoke;
};

/// The members of one interface in function-table order.
struct MemberTable {
    const char* interfaceName;
    std::span<const Member> members;

    /// The row for dispid that serves the call kind in flags; null when there is none.
    const Member* Find(DISPID dispid, uint16_t flags) const noexcept;
    /// The first row with that name, compared without regard to case.
    const Member* FindByName(const char* name) const noexcept;
};

/// GetIDsOfNames over a table: names[0] is the member, further names its parameters.
HRESULT GetIDsOfNames(const MemberTable& table, const char** names, uint32_t count, DISPID* dispids) noexcept;
/// Invoke over a table; a member's failure becomes DISP_E_EXCEPTION with exception filled.
HRESULT Invoke(const MemberTable& table, IDispatch* self, DISPID dispid, uint16_t flags, DISPPARAMS* params,
               VARIANT* result, EXCEPINFO* exception, uint32_t* argErr) noexcept;

/// The IDL type of an interface result parameter ("SchedObject**"), specialized per interface.
template <typename I>
inline constexpr const char* kInterfaceOutName = "IDispatch**";
template <>
inline constexpr const char* kInterfaceOutName<IUnknown> = "IUnknown**";

/// Each interface's table, defined beside its implementation.
template <typename I>
const MemberTable& MembersOf() noexcept;

}  // namespace vell::automation
