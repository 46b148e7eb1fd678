// The three ways a client reaches a named value of an object: its numbered interface's function
// table, IDispatch late binding by name, and INamedValues. Tests put a value one way and read it
// every way, with the answers in one shape so that one expectation covers them all.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "VellWebObjects/automation/NamedValues.h"
#include "tests/VellWebObjects/automation/FunctionTableCalls.h"

namespace vell::test {

enum class Way { FunctionTable, Dispatch, NamedValues };

inline constexpr Way kEveryWay[] = {Way::FunctionTable, Way::Dispatch, Way::NamedValues};
inline constexpr Way kByName[] = {Way::Dispatch, Way::NamedValues};

const char* NameOf(Way way);

/// A named value as a client's variant: BSTR, VARIANT_BOOL, long or DATE (the component's own).
using automation::VariantOf;
/// A client's variant as a named value, by its variant type; another type reads as text naming it,
/// so it compares unequal to any value.
vell::NamedValue ValueOf(const VARIANT& v);

class ValueWays {
public:
    /// object answers the numbered interface and INamedValues.
    ValueWays(IUnknown* object, const GUID& numbered);

    /// The ways a name is reached: by name always, and through the function table when the
    /// numbered interface has the property.
    std::vector<Way> WaysOf(std::string_view name) const;
    /// Whether the numbered interface has a put and a get of that name.
    bool Numbered(std::string_view name) const;

    /// A failure through IDispatch answers the exception's code and description (DISP_E_EXCEPTION
    /// itself never shows), as a scripting client reports it.
    Answer Get(Way way, std::string_view name);
    Answer Put(Way way, std::string_view name, const vell::NamedValue& value);
    /// A put of a variant as it stands: by name only.
    Answer PutVariant(Way way, std::string_view name, Variant value);
    /// A put through the function table with the argument as it stands.
    Answer PutSlotValue(std::string_view name, SlotValue value);

    IDispatch* Dispatch() const { return dispatch_.get(); }
    VellWebObjects::INamedValues* Named() const { return named_.get(); }

private:
    /// The numbered interface's row of that name and kind, and its slot; null when it has none.
    const automation::Member* NumberedRow(std::string_view name, automation::MemberKind kind, size_t& slot) const;

    ComPtr<IUnknown> numbered_;  // the numbered interface's own pointer (QueryInterface's answer)
    const automation::InterfaceEntry* entry_;
    ComPtr<IDispatch> dispatch_;
    ComPtr<VellWebObjects::INamedValues> named_;
};

/// Holds when the answer is a success (of a put: it has no value).
testing::AssertionResult Succeeds(const Answer& answer);
/// Holds when the answer is a success with the value.
testing::AssertionResult Holds(const Answer& answer, const vell::NamedValue& expected);
/// Holds when the answer is the failure given.
testing::AssertionResult FailsWith(const Answer& answer, HRESULT expected);

}  // namespace vell::test
