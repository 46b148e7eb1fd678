// SchedObjectColl: the ordered, shared collection of schedule items with optional keys.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "VellWebObjects/schedule/SchedObject.h"

namespace vell {

/// Positions are 1-based. Failures throw AutomationError (9 position out of range, 5 unknown key,
/// 457 duplicate key) and leave the collection unchanged. Items are shared: a client holding one
/// keeps it alive after Remove, and changes made through it are the collection's item's changes.
class SchedObjectColl {
public:
    using ItemPtr = std::shared_ptr<SchedObject>;

    SchedObjectColl();
    SchedObjectColl(const SchedObjectColl&) = delete;
    SchedObjectColl& operator=(const SchedObjectColl&) = delete;
    ~SchedObjectColl();

    /// Appends a new item (under sKey unless it is empty) and returns the very item now held.
    ItemPtr Add(DATE dateStart, DATE dateEnd, std::string description, std::string_view sKey = {});
    const ItemPtr& Item(int32_t position) const;
    const ItemPtr& Item(std::string_view key) const;
    int32_t Count() const noexcept { return static_cast<int32_t>(entries_.size()); }
    void Remove(int32_t position);
    void Remove(std::string_view key);

    /// Ordered iteration over the items.
    auto begin() const noexcept { return items_.begin(); }
    auto end() const noexcept { return items_.end(); }

    /// Changes whenever an item is added or removed or an item's DateStart is set.
    uint64_t Revision() const noexcept { return revision_->value; }

private:
    size_t PositionOfKey(std::string_view key) const;
    void RemoveAt(size_t index);

    std::vector<ItemPtr> items_;
    std::vector<std::string> entries_;  // key of each position, empty for none; parallel to items_
    std::unordered_map<std::string, SchedObject*> byKey_;
    std::shared_ptr<ScheduleRevision> revision_;
};

}  // namespace vell
