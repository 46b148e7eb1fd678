// The automation objects over the schedule model: an item, the collection and its enumerator.
// An item has one wrapper at a time, so a client reaches the same object however it got the item.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "VellWebObjects/automation/Dual.h"
#include "VellWebObjects/automation/include/VellWebObjects_i.h"
#include "VellWebObjects/schedule/ItemFields.h"
#include "VellWebObjects/schedule/SchedObjectColl.h"

namespace vell::automation {

template <>
inline constexpr const char* kInterfaceOutName<VellWebObjects::SchedObject> = "SchedObject**";
template <>
inline constexpr const char* kInterfaceOutName<VellWebObjects::SchedObjectColl> = "SchedObjectColl**";

class ItemObject;

/// The living wrapper of each item of one collection. It belongs to the collection object and is
/// shared with its enumerators; a wrapper that outlives it simply skips it. Not thread-local: a
/// module's dynamic thread-local storage is misread by the sanitizers' leak checker.
struct WrapperTable {
    std::unordered_map<const vell::SchedObject*, ItemObject*> byItem;
};

/// One schedule item; keeps the core item alive while a client holds it. Its fields are the rows of
/// the item fields table, by the numbered interface and by name.
class ItemObject : public Dual<ItemObject, VellWebObjects::SchedObject, VellWebObjects::INamedValues> {
public:
    /// The interface's members, then the fields reached by name only.
    static const MemberTable& LateBoundMembers() noexcept;

    ItemObject(std::shared_ptr<vell::SchedObject> item, std::weak_ptr<WrapperTable> wrappers) noexcept
        : item_(std::move(item)), wrappers_(std::move(wrappers)) {}
    ~ItemObject();
    /// The item's wrapper: the living one in wrappers, or a new one entered there.
    static ComPtr<VellWebObjects::SchedObject> Wrap(std::shared_ptr<vell::SchedObject> item,
                                                   const std::shared_ptr<WrapperTable>& wrappers);

    HRESULT IsDateOn(DATE* dtCompare, VARIANT_BOOL* result) noexcept override;
    HRESULT put_Description(BSTR value) noexcept override;
    HRESULT get_Description(BSTR* result) noexcept override;
    HRESULT put_DateEnd(DATE value) noexcept override;
    HRESULT get_DateEnd(DATE* result) noexcept override;
    HRESULT put_DateStart(DATE value) noexcept override;
    HRESULT get_DateStart(DATE* result) noexcept override;

    HRESULT GetValue(BSTR name, VARIANT* result) noexcept override;
    HRESULT PutValue(BSTR name, VARIANT* value) noexcept override;
    HRESULT get_NameCount(int32_t* result) noexcept override;
    HRESULT NameAt(int32_t index, BSTR* result) noexcept override;

    const std::shared_ptr<vell::SchedObject>& Core() const noexcept { return item_; }

private:
    void Set(const vell::FieldRow& row, const vell::NamedValue& value);
    vell::NamedValue Value(const vell::FieldRow& row) const;

    std::shared_ptr<vell::SchedObject> item_;
    std::weak_ptr<WrapperTable> wrappers_;
};

class CollectionObject : public Dual<CollectionObject, VellWebObjects::SchedObjectColl> {
public:
    explicit CollectionObject(std::shared_ptr<vell::SchedObjectColl> items)
        : items_(std::move(items)), wrappers_(std::make_shared<WrapperTable>()) {}

    HRESULT Add(DATE* DateStart, DATE* DateEnd, BSTR* Description, BSTR* sKey,
                VellWebObjects::SchedObject** result) noexcept override;
    HRESULT get_Item(VARIANT* vntIndexKey, VellWebObjects::SchedObject** result) noexcept override;
    HRESULT get_Count(int32_t* result) noexcept override;
    HRESULT Remove(VARIANT* vntIndexKey) noexcept override;
    HRESULT get_NewEnum(IUnknown** result) noexcept override;

private:
    const vell::SchedObjectColl::ItemPtr& Find(const VARIANT& indexOrKey) const;

    std::shared_ptr<vell::SchedObjectColl> items_;
    std::shared_ptr<WrapperTable> wrappers_;
};

/// Yields the items of the collection as it was when the enumerator was made, in position order.
class ItemEnumerator : public implements<ItemEnumerator, IEnumVARIANT> {
public:
    using Snapshot = std::vector<std::shared_ptr<vell::SchedObject>>;
    ItemEnumerator(std::shared_ptr<const Snapshot> items, std::shared_ptr<WrapperTable> wrappers, size_t next) noexcept
        : items_(std::move(items)), wrappers_(std::move(wrappers)), next_(next) {}

    HRESULT Next(uint32_t count, VARIANT* items, uint32_t* fetched) noexcept override;
    HRESULT Skip(uint32_t count) noexcept override;
    HRESULT Reset() noexcept override;
    HRESULT Clone(IEnumVARIANT** out) noexcept override;

private:
    std::shared_ptr<const Snapshot> items_;
    std::shared_ptr<WrapperTable> wrappers_;
    size_t next_;
};

}  // namespace vell::automation
