// The automation objects over a calendar's load problems: one problem, their collection as it was
// when asked, and its enumerator.
#pragma once

#include <memory>
#include <vector>

#include "VellWebObjects/automation/Dual.h"
#include "VellWebObjects/automation/include/VellWebObjects_i.h"
#include "VellWebObjects/schedule/LoadProblem.h"

namespace vell::automation {

// These give the IDL result type of each interface in place of the default "IDispatch**".
template <>
inline constexpr const char* kInterfaceOutName<VellWebObjects::ScheduleProblem> = "ScheduleProblem**";
template <>
inline constexpr const char* kInterfaceOutName<VellWebObjects::ScheduleProblems> = "ScheduleProblems**";

// Keeps its own copy of one problem, so it stays valid however long a client holds it.
class ProblemObject : public Dual<ProblemObject, VellWebObjects::ScheduleProblem> {
public:
    explicit ProblemObject(vell::LoadProblem problem) noexcept : problem_(std::move(problem)) {}

    HRESULT get_Kind(BSTR* result) noexcept override;
    HRESULT get_Place(BSTR* result) noexcept override;
    HRESULT get_Record(BSTR* result) noexcept override;
    HRESULT get_Text(BSTR* result) noexcept override;

private:
    vell::LoadProblem problem_;
};

class ProblemsObject : public Dual<ProblemsObject, VellWebObjects::ScheduleProblems> {
public:
    using Problems = std::vector<vell::LoadProblem>;
    // The vector is const and shared, so the collection shows the problems as they were when it
    // was made.
    explicit ProblemsObject(std::shared_ptr<const Problems> problems) noexcept : problems_(std::move(problems)) {}

    HRESULT get_Item(int32_t index, VellWebObjects::ScheduleProblem** result) noexcept override;
    HRESULT get_Count(int32_t* result) noexcept override;
    HRESULT get_NewEnum(IUnknown** result) noexcept override;

private:
    // Shared with every enumerator, which keeps the vector alive after the collection is released.
    std::shared_ptr<const Problems> problems_;
};

/// Yields the problems in order, a new object each.
class ProblemEnumerator : public implements<ProblemEnumerator, IEnumVARIANT> {
public:
    // next is the index to start from: 0 from NewEnum, or the original's position in Clone.
    ProblemEnumerator(std::shared_ptr<const ProblemsObject::Problems> problems, size_t next) noexcept
        : problems_(std::move(problems)), next_(next) {}

    HRESULT Next(uint32_t count, VARIANT* items, uint32_t* fetched) noexcept override;
    HRESULT Skip(uint32_t count) noexcept override;
    HRESULT Reset() noexcept override;
    HRESULT Clone(IEnumVARIANT** out) noexcept override;

private:
    std::shared_ptr<const ProblemsObject::Problems> problems_;
    // Index of the next problem to yield, from 0 up to the vector's size.
    size_t next_;
};

}  // namespace vell::automation
