// Items and collection forward to the core; each core item has at most one living wrapper.
#include "VellWebObjects/automation/ScheduleObjects.h"

#include <algorithm>
#include <string>

#include "VellWebObjects/automation/Guard.h"
#include "VellWebObjects/automation/Invokers.h"
#include "VellWebObjects/automation/NamedValues.h"

namespace vell::automation {

namespace {

using Item = VellWebObjects::SchedObject;
using Coll = VellWebObjects::SchedObjectColl;

/// A field's name, DISPID and help string, from its row.
consteval MemberName Field(std::string_view name) {
    // Field is consteval, so the row lookup in the item fields table happens during compilation
    // and the member gets the row's own name, DISPID and help.
    const vell::FieldRow& row = vell::ItemFieldNamed(name);
    return MemberName{row.name.data(), row.dispid, row.help.data()};
}

constexpr MemberName kIsDateOn{"IsDateOn", 0x60030003};

// The rows follow SchedObject's function table (IsDateOn, then each property's put before its
// get), and the type library text prints them in this order; a put and its get share one
// MemberName.
constexpr std::array kItemMembers{
    Method<&Item::IsDateOn>(kIsDateOn, {"dtCompare"}),
    Put<&Item::put_Description>(Field("Description")),
    Get<&Item::get_Description>(Field("Description")),
    Put<&Item::put_DateEnd>(Field("DateEnd")),
    Get<&Item::get_DateEnd>(Field("DateEnd")),
    Put<&Item::put_DateStart>(Field("DateStart")),
    Get<&Item::get_DateStart>(Field("DateStart")),
};
// The by-name field rows are appended after the numbered rows, and ByNameRows in the type library
// relies on that when it cuts the first kItemMembers.size() rows off this table.
constexpr auto kItemObjectMembers = Joined(kItemMembers, ByNameMembers<vell::kItemFields>());

constexpr MemberName kAdd{"Add", 0x60030001};
constexpr MemberName kItem{"Item", platform::DISPID_VALUE};
constexpr MemberName kCount{"Count", 0x68030000};
constexpr MemberName kRemove{"Remove", 0x60030002};
constexpr MemberName kNewEnum{"NewEnum", platform::DISPID_NEWENUM, "", true};

// Add lists four parameter names with 3 required, so sKey is the one optional parameter; the type
// library prints it with "optional" because its position is not below the required count.
constexpr std::array kCollMembers{
    Method<&Coll::Add>(kAdd, {"DateStart", "DateEnd", "Description", "sKey"}, 3),
    Get<&Coll::get_Item>(kItem, {"vntIndexKey"}),
    Get<&Coll::get_Count>(kCount),
    Method<&Coll::Remove, false>(kRemove, {"vntIndexKey"}),
    Get<&Coll::get_NewEnum>(kNewEnum),
};

}  // namespace

template <>
const MemberTable& MembersOf<Item>() noexcept {
    static constexpr MemberTable table{"SchedObject", kItemMembers};
    return table;
}

// Shares the interface name with MembersOf<Item>, but also answers the field names that only
// GetValue, PutValue and IDispatch reach.
const MemberTable& ItemObject::LateBoundMembers() noexcept {
    static constexpr MemberTable table{"SchedObject", kItemObjectMembers};
    return table;
}

template <>
const MemberTable& MembersOf<Coll>() noexcept {
    static constexpr MemberTable table{"SchedObjectColl", kCollMembers};
    return table;
}

// The wrapper table is keyed by the core item's address and holds raw wrapper pointers, so it
// never keeps a wrapper alive; clients' references decide that. A hit hands out the living
// wrapper, so two lookups of one item give the same object.
ComPtr<Item> ItemObject::Wrap(std::shared_ptr<vell::SchedObject> item, const std::shared_ptr<WrapperTable>& wrappers) {
    auto& byItem = wrappers->byItem;
    if (const auto found = byItem.find(item.get()); found != byItem.end()) return ComPtr<Item>(found->second);
    ComPtr<ItemObject> wrapper = make<ItemObject>(std::move(item), wrappers);
    // The key is read back through Core() because item was moved into the new wrapper.
    byItem.emplace(wrapper->Core().get(), wrapper.get());
    return wrapper;
}

// The lock fails once the collection object and all its enumerators have released the table, and
// then there is no entry left to erase.
ItemObject::~ItemObject() {
    if (const std::shared_ptr<WrapperTable> wrappers = wrappers_.lock()) wrappers->byItem.erase(item_.get());
}

HRESULT ItemObject::IsDateOn(DATE* dtCompare, VARIANT_BOOL* result) noexcept {
    return GuardResult(result, [&] { return ToVariantBool(item_->IsDateOn(vell::DATE(Require(dtCompare)))); });
}
// The numbered properties go through the same field rows as PutValue and GetValue, so both paths
// share the same conversion and checks.
HRESULT ItemObject::put_Description(BSTR value) noexcept {
    return Guard([&] { Set(vell::ItemFieldNamed("Description"), ToString(value)); });
}
HRESULT ItemObject::get_Description(BSTR* result) noexcept {
    return GuardResult(result, [&] { return Bstr(std::get<std::string>(Value(vell::ItemFieldNamed("Description")))); });
}
HRESULT ItemObject::put_DateEnd(DATE value) noexcept {
    return Guard([&] { Set(vell::ItemFieldNamed("DateEnd"), vell::DATE(value)); });
}
HRESULT ItemObject::get_DateEnd(DATE* result) noexcept {
    return GuardResult(result, [&] { return std::get<vell::DATE>(Value(vell::ItemFieldNamed("DateEnd"))).Serial(); });
}
HRESULT ItemObject::put_DateStart(DATE value) noexcept {
    return Guard([&] { Set(vell::ItemFieldNamed("DateStart"), vell::DATE(value)); });
}
HRESULT ItemObject::get_DateStart(DATE* result) noexcept {
    return GuardResult(result, [&] { return std::get<vell::DATE>(Value(vell::ItemFieldNamed("DateStart"))).Serial(); });
}

void ItemObject::Set(const vell::FieldRow& row, const vell::NamedValue& value) { row.set(*item_, value); }
vell::NamedValue ItemObject::Value(const vell::FieldRow& row) const { return row.get(*item_); }

// The pointer is checked before VariantInit so nothing is written through null; VariantInit comes
// before the guarded work so a failure leaves the caller an empty variant.
HRESULT ItemObject::GetValue(BSTR name, VARIANT* result) noexcept {
    if (!result) return ReportFailure(E_POINTER, kErrorSource, "Invalid pointer");
    VariantInit(result);
    return Guard([&] {
        const std::string wanted = ToString(name);
        const vell::FieldRow* row = vell::FindItemField(wanted);
        if (!row) throw UnknownName(wanted);
        *result = VariantOf(Value(*row)).Detach();
    });
}

// The name is looked up before the value is converted, so an unknown name is reported before any
// type mismatch.
HRESULT ItemObject::PutValue(BSTR name, VARIANT* value) noexcept {
    return Guard([&] {
        const std::string wanted = ToString(name);
        const vell::FieldRow* row = vell::FindItemField(wanted);
        if (!row) throw UnknownName(wanted);
        Set(*row, ValueOfVariant(Require(value), row->type));
    });
}

HRESULT ItemObject::get_NameCount(int32_t* result) noexcept {
    return GuardResult(result, [&] { return static_cast<int32_t>(vell::kItemFields.size()); });
}

HRESULT ItemObject::NameAt(int32_t index, BSTR* result) noexcept {
    return GuardResult(result, [&] {
        // Positions run from 0 here, unlike the collection's; the negative test comes first so the
        // cast to size_t never sees a negative index.
        if (index < 0 || static_cast<size_t>(index) >= vell::kItemFields.size())
            throw AutomationError::SubscriptOutOfRange();
        return Bstr(std::string(vell::kItemFields[static_cast<size_t>(index)].name));
    });
}

namespace {

// A position given as any number, by value or by reference.
int32_t PositionOf(const VARIANT& index) {
    // A number too large for int32_t, for example 3e10, reports an overflow; any other failed
    // conversion reports a type mismatch.
    int32_t position = 0;
    HRESULT hr = ToInt32(index, position);
    if (hr == DISP_E_OVERFLOW) throw AutomationError::Overflow();
    if (Failed(hr)) throw AutomationError(errnum::TypeMismatch, "Type mismatch");
    return position;
}

std::string KeyOf(const VARIANT& key) {
    std::string text;
    ToText(key, text);
    return text;
}

}  // namespace

// A string variant is a key, and anything else is a position from 1. The temporary key string
// lives until the end of the full expression, after Item has returned.
const vell::SchedObjectColl::ItemPtr& CollectionObject::Find(const VARIANT& indexOrKey) const {
    if (HoldsString(indexOrKey)) return items_->Item(std::string_view(KeyOf(indexOrKey)));
    return items_->Item(PositionOf(indexOrKey));
}

// The three dates and the description must be non-null, while a null sKey becomes an empty view.
// The new item is wrapped so that it is entered in the wrapper table right away.
HRESULT CollectionObject::Add(DATE* DateStart, DATE* DateEnd, BSTR* Description, BSTR* sKey, Item** result) noexcept {
    return GuardResult(result, [&] {
        auto item = items_->Add(vell::DATE(Require(DateStart)), vell::DATE(Require(DateEnd)),
                                ToString(Require(Description)), sKey ? View(*sKey) : std::string_view());
        return ItemObject::Wrap(std::move(item), wrappers_);
    });
}

HRESULT CollectionObject::get_Item(VARIANT* vntIndexKey, Item** result) noexcept {
    return GuardResult(result, [&] { return ItemObject::Wrap(Find(Require(vntIndexKey)), wrappers_); });
}

HRESULT CollectionObject::get_Count(int32_t* result) noexcept {
    return GuardResult(result, [&] { return items_->Count(); });
}

// Chooses key or position exactly as Find does. A wrapper a client still holds keeps its removed
// core item alive through its shared_ptr.
HRESULT CollectionObject::Remove(VARIANT* vntIndexKey) noexcept {
    return Guard([&] {
        const VARIANT& which = Require(vntIndexKey);
        if (HoldsString(which))
            items_->Remove(std::string_view(KeyOf(which)));
        else
            items_->Remove(PositionOf(which));
    });
}

// The snapshot copies the item pointers now, so a later Add or Remove does not change what this
// enumerator yields. It shares wrappers_, so the items it yields are the same wrappers that
// get_Item gives.
HRESULT CollectionObject::get_NewEnum(IUnknown** result) noexcept {
    return GuardResult(result, [&] {
        auto snapshot = std::make_shared<const ItemEnumerator::Snapshot>(items_->begin(), items_->end());
        return make<ItemEnumerator>(std::move(snapshot), wrappers_, 0);
    });
}

// A null fetched is accepted only when exactly one item is asked for.
HRESULT ItemEnumerator::Next(uint32_t count, VARIANT* items, uint32_t* fetched) noexcept {
    if (!items || (!fetched && count != 1)) return E_POINTER;
    uint32_t n = 0;
    HRESULT hr = Guard([&] {
        // n counts the variants already filled. If wrapping fails partway, those variants stay
        // filled, fetched reports them, and the failure code is returned. With 3 items left and
        // count 5, n ends at 3 and the result is S_FALSE.
        for (; n < count && next_ < items_->size(); ++n, ++next_) {
            VariantInit(&items[n]);
            items[n].dispatchVal = ItemObject::Wrap((*items_)[next_], wrappers_).Detach();
            items[n].vt = VT_DISPATCH;
        }
    });
    if (fetched) *fetched = n;
    return Failed(hr) ? hr : (n == count ? S_OK : S_FALSE);
}

HRESULT ItemEnumerator::Skip(uint32_t count) noexcept {
    // next_ never passes the snapshot's size: it starts at 0 or at a clone's position, Next stops
    // at the size, and this clamps. With size 4, next_ 3 and count 2: left is 1, next_ becomes 4,
    // and the result is S_FALSE.
    size_t left = items_->size() - next_;
    next_ += std::min<size_t>(count, left);
    return count <= left ? S_OK : S_FALSE;
}

HRESULT ItemEnumerator::Reset() noexcept {
    next_ = 0;
    return S_OK;
}

// The clone shares the immutable snapshot and the wrapper table, and it starts at this
// enumerator's current position.
HRESULT ItemEnumerator::Clone(IEnumVARIANT** out) noexcept {
    return GuardResult(out, [&] { return make<ItemEnumerator>(items_, wrappers_, next_); });
}

}  // namespace vell::automation
