/*
 * Keeps items in order in items_, their keys in the parallel entries_, and byKey_ to find a keyed
 * item, all updated together by Add and RemoveAt. Each item shares the collection's revision
 * counter, so adding, removing or setting a held item's DateStart changes Revision.
 */
#include "VellWebObjects/schedule/SchedObjectColl.h"

#include "errors/AutomationError.h"

namespace vell {

namespace {
// Room for one more element with geometric growth: reserving exactly size + 1 would copy the
// whole vector on every Add and make loading a large schedule quadratic.
template <typename Vector>
void ReserveOneMore(Vector& v) {
    // A capacity of 0 grows to 8, then to 16, 32 and so on.
    if (v.size() == v.capacity()) v.reserve(v.capacity() < 8 ? 8 : v.capacity() * 2);
}
}  // namespace

SchedObjectColl::SchedObjectColl() : revision_(std::make_shared<ScheduleRevision>()) {}

SchedObjectColl::~SchedObjectColl() {
    for (const ItemPtr& item : items_) item->owner_.reset();  // items held by clients live on alone
}

SchedObjectColl::ItemPtr SchedObjectColl::Add(DATE dateStart, DATE dateEnd, std::string description,
                                              std::string_view sKey) {
    std::string key(sKey);
    if (!key.empty() && byKey_.contains(key)) throw AutomationError::DuplicateKey();
    auto item = std::make_shared<SchedObject>();
    // The owner is not set yet, so this does not bump the revision; the single increment below
    // counts the add.
    item->SetDateStart(dateStart);
    item->SetDateEnd(dateEnd);
    item->SetDescription(std::move(description));
    ReserveOneMore(items_);
    ReserveOneMore(entries_);
    if (!key.empty()) byKey_.emplace(key, item.get());
    items_.push_back(item);  // cannot throw after the reservations
    entries_.push_back(std::move(key));
    item->owner_ = revision_;
    ++revision_->value;
    return item;
}

const SchedObjectColl::ItemPtr& SchedObjectColl::Item(int32_t position) const {
    // With Count 3, positions 1 to 3 map to indexes 0 to 2.
    if (position < 1 || position > Count()) throw AutomationError::SubscriptOutOfRange();
    return items_[static_cast<size_t>(position - 1)];
}

const SchedObjectColl::ItemPtr& SchedObjectColl::Item(std::string_view key) const { return items_[PositionOfKey(key)]; }

void SchedObjectColl::Remove(int32_t position) {
    if (position < 1 || position > Count()) throw AutomationError::SubscriptOutOfRange();
    RemoveAt(static_cast<size_t>(position - 1));
}

void SchedObjectColl::Remove(std::string_view key) { RemoveAt(PositionOfKey(key)); }

size_t SchedObjectColl::PositionOfKey(std::string_view key) const {
    const auto found = byKey_.find(std::string(key));
    if (key.empty() || found == byKey_.end()) throw AutomationError::InvalidProcedureCall();
    // The map gives the item, not its position, so a linear scan finds the index.
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].get() == found->second) return i;
    throw AutomationError::InvalidProcedureCall();
}

void SchedObjectColl::RemoveAt(size_t index) {
    if (!entries_[index].empty()) byKey_.erase(entries_[index]);
    // Detached, a client-held item no longer changes this collection's revision.
    items_[index]->owner_.reset();
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
    ++revision_->value;
}

}  // namespace vell
