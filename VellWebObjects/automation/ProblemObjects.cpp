/*
 * Implements the automation objects over a calendar's load problems, together with their member
 * tables for late binding. Each getter hands its work and out parameter to GuardResult. The
 * collection and its enumerators share one const vector through a shared_ptr. Each Item or Next
 * call builds a new ProblemObject from a copy of one problem.
 */
#include "VellWebObjects/automation/ProblemObjects.h"

#include <algorithm>
#include <string>

#include "VellWebObjects/automation/Guard.h"
#include "VellWebObjects/automation/Invokers.h"

namespace vell::automation {

namespace {

using Problem = VellWebObjects::ScheduleProblem;
using Problems = VellWebObjects::ScheduleProblems;

// DISPIDs count up from 0x68030000 within each table; tables are per interface, so Count below can
// reuse the first value.
constexpr std::array kProblemMembers{
    Get<&Problem::get_Kind>(MemberName{"Kind", 0x68030000, "unreadable, reading, format or order."}),
    Get<&Problem::get_Place>(MemberName{"Place", 0x68030001, "The record's line, or a workbook row's first cell."}),
    Get<&Problem::get_Record>(MemberName{"Record", 0x68030002, "The record as read."}),
    Get<&Problem::get_Text>(MemberName{"Text", 0x68030003, "The message the library showed."}),
};

// Item has DISPID_VALUE, which makes it the default member; NewEnum has DISPID_NEWENUM, the id For
// Each asks for.
constexpr std::array kProblemsMembers{
    Get<&Problems::get_Item>(MemberName{"Item", DISPID_VALUE}, {"index"}),
    Get<&Problems::get_Count>(MemberName{"Count", 0x68030000}),
    Get<&Problems::get_NewEnum>(MemberName{"NewEnum", DISPID_NEWENUM, "", true}),
};

}  // namespace

template <>
const MemberTable& MembersOf<Problem>() noexcept {
    static constexpr MemberTable table{"ScheduleProblem", kProblemMembers};
    return table;
}

template <>
const MemberTable& MembersOf<Problems>() noexcept {
    static constexpr MemberTable table{"ScheduleProblems", kProblemsMembers};
    return table;
}

HRESULT ProblemObject::get_Kind(BSTR* result) noexcept {
    return GuardResult(result, [&] { return Bstr(std::string(vell::WordOf(problem_.kind))); });
}
HRESULT ProblemObject::get_Place(BSTR* result) noexcept {
    return GuardResult(result, [&] { return Bstr(problem_.place); });
}
HRESULT ProblemObject::get_Record(BSTR* result) noexcept {
    return GuardResult(result, [&] { return Bstr(problem_.record); });
}
HRESULT ProblemObject::get_Text(BSTR* result) noexcept {
    return GuardResult(result, [&] { return Bstr(problem_.text); });
}

HRESULT ProblemsObject::get_Item(int32_t index, Problem** result) noexcept {
    return GuardResult(result, [&]() -> ComPtr<Problem> {
        // Indexes run from 1. With 3 problems, index 3 reads element 2, while index 0 or 4 throws
        // subscript out of range.
        if (index < 1 || static_cast<size_t>(index) > problems_->size()) throw AutomationError::SubscriptOutOfRange();
        return make<ProblemObject>((*problems_)[static_cast<size_t>(index) - 1]);
    });
}
HRESULT ProblemsObject::get_Count(int32_t* result) noexcept {
    return GuardResult(result, [&] { return static_cast<int32_t>(problems_->size()); });
}
HRESULT ProblemsObject::get_NewEnum(IUnknown** result) noexcept {
    // The new enumerator starts at the first problem and shares the collection's vector.
    return GuardResult(result, [&] { return make<ProblemEnumerator>(problems_, 0); });
}

HRESULT ProblemEnumerator::Next(uint32_t count, VARIANT* items, uint32_t* fetched) noexcept {
    // fetched may be null only when exactly one item is asked for.
    if (!items || (!fetched && count != 1)) return E_POINTER;
    uint32_t n = 0;
    HRESULT hr = Guard([&] {
        // Stops at count or at the end, whichever comes first. If building an item throws, the
        // items already filled stay and fetched still reports n.
        for (; n < count && next_ < problems_->size(); ++n, ++next_) {
            VariantInit(&items[n]);
            // Detach hands the new object's reference to the variant.
            items[n].dispatchVal = ComPtr<Problem>(make<ProblemObject>((*problems_)[next_])).Detach();
            items[n].vt = VT_DISPATCH;
        }
    });
    if (fetched) *fetched = n;
    // Fewer items than asked gives S_FALSE: with 2 left and count 5, n is 2.
    return Failed(hr) ? hr : (n == count ? S_OK : S_FALSE);
}
HRESULT ProblemEnumerator::Skip(uint32_t count) noexcept {
    // next_ stays at or below size, so this cannot wrap.
    const size_t left = problems_->size() - next_;
    // With 2 left and count 5, next_ moves 2 to the end and the call returns S_FALSE.
    next_ += std::min<size_t>(count, left);
    return count <= left ? S_OK : S_FALSE;
}
HRESULT ProblemEnumerator::Reset() noexcept {
    next_ = 0;
    return S_OK;
}
HRESULT ProblemEnumerator::Clone(IEnumVARIANT** out) noexcept {
    // The clone shares the vector and starts where this one stands.
    return GuardResult(out, [&] { return make<ProblemEnumerator>(problems_, next_); });
}

}  // namespace vell::automation
