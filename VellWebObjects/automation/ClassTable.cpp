/*
 * Makes the module's objects from a static class table. GetClassObject finds a clsid's entry and
 * wraps it in a ClassFactory. The factory's CreateInstance calls the entry's create function,
 * which builds the object and hands back the requested interface. LockServer raises or lowers the
 * module's lifetime count.
 */
#include "VellWebObjects/automation/ClassTable.h"

#include "VellWebObjects/automation/DaywheelObject.h"
#include "VellWebObjects/automation/Guard.h"

namespace vell::automation {

namespace {

template <typename T>
HRESULT Create(const GUID& iid, void** out) noexcept {
    // out is cleared before any work, so a caller sees null on every failure after this check.
    if (!out) return E_POINTER;
    *out = nullptr;
    ComPtr<T> object;
    HRESULT hr = Guard([&] { object = make<T>(); });
    return Failed(hr) ? hr : object->QueryInterface(iid, out);
}

const ClassEntry kClasses[] = {
    {VellWebObjects::CLSID_VellDaywheel, VellWebObjects::kProgId_VellDaywheel, "VellDaywheel", "Apartment",
     &Create<DaywheelObject>},
};

}  // namespace

std::span<const ClassEntry> Classes() noexcept { return kClasses; }

const ClassEntry* FindClass(const GUID& clsid) noexcept {
    for (const ClassEntry& entry : kClasses)
        if (entry.clsid == clsid) return &entry;
    return nullptr;
}

HRESULT ClassFactory::CreateInstance(IUnknown* outer, const GUID& iid, void** out) noexcept {
    if (!out) return E_POINTER;
    *out = nullptr;
    // Aggregation is refused: any outer object gives CLASS_E_NOAGGREGATION.
    if (outer) return CLASS_E_NOAGGREGATION;
    return entry_.create(iid, out);
}

HRESULT ClassFactory::LockServer(int32_t lock) noexcept {
    if (lock)
        ModuleLifetime::Lock();
    else
        ModuleLifetime::Unlock();
    return S_OK;
}

HRESULT GetClassObject(const GUID& clsid, const GUID& iid, void** out) noexcept {
    if (!out) return E_POINTER;
    *out = nullptr;
    const ClassEntry* entry = FindClass(clsid);
    if (!entry) return CLASS_E_CLASSNOTAVAILABLE;
    ComPtr<ClassFactory> factory;
    // The factory keeps a reference to the table entry, which lives in the static kClasses array.
    HRESULT hr = Guard([&] { factory = make<ClassFactory>(*entry); });
    return Failed(hr) ? hr : factory->QueryInterface(iid, out);
}

}  // namespace vell::automation
