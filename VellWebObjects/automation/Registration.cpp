// Registration writes, per class: CLSID/{clsid} (name), its InprocServer32 (module path and
// ThreadingModel), ProgID and TypeLib; ProgID/{progid}/CLSID; and TypeLib/{libid}/{version}
// (name and module path). Unregistration removes exactly these keys.
#include <dlfcn.h>
#include <limits.h>
#include <stdlib.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "VellWebObjects/automation/ClassTable.h"
#include "VellWebObjects/automation/Guard.h"
#include "VellWebObjects/automation/TypeLibrary.h"
#include "platform/Registry.h"

namespace vell::automation {

namespace {

// The full path of the file this code was loaded from.
std::string ModulePath() {
    // dladdr on ModulePath's own address finds the shared object holding this code.
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&ModulePath), &info) || !info.dli_fname)
        throw std::runtime_error("Cannot find the module's own path");
    // realpath allocates with malloc, hence free as the deleter. When it fails, the path dladdr
    // gave is used as is.
    std::unique_ptr<char, decltype(&free)> full(realpath(info.dli_fname, nullptr), &free);
    return full ? full.get() : info.dli_fname;
}

// Version 1.0 gives a last part of "1.0", the version key that both registration and
// unregistration use.
std::string TypeLibKey(const TypeLibraryInfo& library) {
    return "TypeLib/" + GuidToString(library.libid) + "/" + std::to_string(library.majorVersion) + "." +
           std::to_string(library.minorVersion);
}

void RegisterClass(const ClassEntry& entry, const std::string& module, const TypeLibraryInfo& library) {
    const std::string classKey = "CLSID/" + GuidToString(entry.clsid);
    // An empty value name writes the key's default value.
    SetRegistryValue(classKey, "", entry.name);
    SetRegistryValue(classKey + "/InprocServer32", "", module);
    SetRegistryValue(classKey + "/InprocServer32", "ThreadingModel", entry.threadingModel);
    SetRegistryValue(classKey + "/ProgID", "", entry.progId);
    SetRegistryValue(classKey + "/TypeLib", "", GuidToString(library.libid));
    // The ProgID key maps back to the class, so the class can be created by ProgID.
    SetRegistryValue("ProgID/" + std::string(entry.progId), "", entry.name);
    SetRegistryValue("ProgID/" + std::string(entry.progId) + "/CLSID", "", GuidToString(entry.clsid));
}

}  // namespace

HRESULT RegisterServer() noexcept {
    return Guard([] {
        // The path is resolved before anything is written, so failing to find it leaves the
        // registry untouched.
        const std::string module = ModulePath();
        const TypeLibraryInfo& library = TheTypeLibrary();
        for (const ClassEntry& entry : Classes()) RegisterClass(entry, module, library);
        // The type library key is written once, after all classes.
        SetRegistryValue(TypeLibKey(library), "", library.name);
        SetRegistryValue(TypeLibKey(library), "ModulePath", module);
    });
}

HRESULT UnregisterServer() noexcept {
    return Guard([] {
        for (const ClassEntry& entry : Classes()) {
            // The class and ProgID keys are removed by the same names RegisterClass built; the
            // type library key follows after the loop.
            DeleteRegistryKey("CLSID/" + GuidToString(entry.clsid));
            DeleteRegistryKey("ProgID/" + std::string(entry.progId));
        }
        DeleteRegistryKey(TypeLibKey(TheTypeLibrary()));
    });
}

}  // namespace vell::automation
