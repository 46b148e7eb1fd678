// SchedObject: one schedule item: a start, an end, a description, and what a schedule's named
// columns give it (a location, a link, a category).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "VellWebObjects/dates/Date.h"

namespace vell {

/// Counts changes of a collection that move items between days (add, remove, a new DateStart),
/// so that readers can keep an index by day and know when it is stale.
struct ScheduleRevision {
    uint64_t value = 0;
};

class SchedObject {
public:
    void SetDateStart(DATE value);
    DATE DateStart() const noexcept { return dateStart_; }
    void SetDateEnd(DATE value) noexcept { dateEnd_ = value; }
    DATE DateEnd() const noexcept { return dateEnd_; }
    void SetDescription(std::string value) { description_ = std::move(value); }
    const std::string& Description() const noexcept { return description_; }
    void SetLocation(std::string value) { location_ = std::move(value); }
    const std::string& Location() const noexcept { return location_; }
    /// Empty or a web address (IsWebAddress): the reader and the component layer check it first.
    void SetLink(std::string value) { link_ = std::move(value); }
    const std::string& Link() const noexcept { return link_; }
    void SetCategory(std::string value) { category_ = std::move(value); }
    const std::string& Category() const noexcept { return category_; }

    /// True when dtCompare falls on the calendar day of DateStart (times ignored; DateEnd unused).
    bool IsDateOn(DATE dtCompare) const noexcept;

private:
    friend class SchedObjectColl;

    DATE dateStart_;
    DATE dateEnd_;
    std::string description_;
    std::string location_;
    std::string link_;
    std::string category_;
    std::shared_ptr<ScheduleRevision> owner_;  // the holding collection's revision, if any
};

}  // namespace vell
