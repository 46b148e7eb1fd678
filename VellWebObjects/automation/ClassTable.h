// The module's class table: {class identity, programmatic identifier, constructor}. It feeds the
// class factory, DllGetClassObject and registration.
#pragma once

#include <span>

#include "VellWebObjects/automation/Implements.h"

namespace vell::automation {

struct ClassEntry {
    GUID clsid;
    const char* progId;
    const char* name;
    const char* threadingModel;
    HRESULT (*create)(const GUID& iid, void** out) noexcept;
};

std::span<const ClassEntry> Classes() noexcept;
const ClassEntry* FindClass(const GUID& clsid) noexcept;

/// Makes the objects of one class; its locks keep the module loaded.
class ClassFactory : public implements<ClassFactory, IClassFactory> {
public:
    explicit ClassFactory(const ClassEntry& entry) noexcept : entry_(entry) {}
    HRESULT CreateInstance(IUnknown* outer, const GUID& iid, void** out) noexcept override;
    HRESULT LockServer(int32_t lock) noexcept override;

private:
    const ClassEntry& entry_;
};

/// DllGetClassObject: the class factory of clsid, as interface iid.
HRESULT GetClassObject(const GUID& clsid, const GUID& iid, void** out) noexcept;
/// DllRegisterServer and DllUnregisterServer for every class of the table and the type library.
HRESULT RegisterServer() noexcept;
HRESULT UnregisterServer() noexcept;

}  // namespace vell::automation
