// Loaded modules are kept by path until FreeUnusedLibraries finds that DllCanUnloadNow allows
// unloading them (it runs before every creation); modules still loaded at exit stay loaded, since
// objects may outlive static destruction. Objects live on one thread; the mutex only guards the table.
#include "platform/Creation.h"

#include <dlfcn.h>

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>

#include "platform/Registry.h"

namespace fs = std::filesystem;

namespace vell::platform {

namespace {

struct LoadedModule {
    void* handle = nullptr;
    DllGetClassObjectFn getClassObject = nullptr;
    DllCanUnloadNowFn canUnloadNow = nullptr;
};

std::mutex gModulesMutex;
std::map<std::string, LoadedModule>& Modules() {
    static std::map<std::string, LoadedModule> modules;  // modules stay loaded at exit
    return modules;
}

constexpr const char* kErrorSource = "VellPlatform";

// Loads the module (or finds it loaded); sets error information and returns null on failure.
const LoadedModule* LoadModule(const std::string& path) {
    std::lock_guard lock(gModulesMutex);
    auto found = Modules().find(path);
    if (found != Modules().end()) return &found->second;
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        ReportFailure(CLASS_E_CLASSNOTAVAILABLE, kErrorSource,
                      "Cannot load module " + path + ": " + (why ? why : "unknown reason"));
        return nullptr;
    }
    LoadedModule module{handle, reinterpret_cast<DllGetClassObjectFn>(dlsym(handle, "DllGetClassObject")),
                        reinterpret_cast<DllCanUnloadNowFn>(dlsym(handle, "DllCanUnloadNow"))};
    if (!module.getClassObject) {
        dlclose(handle);
        ReportFailure(CLASS_E_CLASSNOTAVAILABLE, kErrorSource,
                      "Module " + path + " does not export DllGetClassObject");
        return nullptr;
    }
    return &Modules().emplace(path, module).first->second;
}

std::optional<std::string> RegisteredModule(const GUID& clsid) {
    try {
        return GetRegistryValue("CLSID/" + GuidToString(clsid) + "/InprocServer32");
    } catch (const std::exception&) {
        return std::nullopt;  // no usable store: treat as not registered
    }
}

HRESULT CreateFromModule(const std::string& path, const GUID& clsid, const GUID& iid, void** out) {
    const LoadedModule* module = LoadModule(path);
    if (!module) return CLASS_E_CLASSNOTAVAILABLE;
    ComPtr<IClassFactory> factory;
    HRESULT hr = module->getClassObject(&clsid, &IClassFactory::iid, factory.put_void());
    if (Failed(hr))
        return ReportFailure(hr, kErrorSource, "Module " + path + " does not provide class " + GuidToString(clsid));
    SetErrorInfo(std::nullopt);
    return factory->CreateInstance(nullptr, iid, out);
}

}  // namespace

fs::path SideBySideModulePath() {
    std::error_code ec;
    fs::path program = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : program.parent_path() / kSideBySideModule;
}

HRESULT CreateInstance(const GUID& clsid, const GUID& iid, void** out) noexcept {
    if (!out) return E_POINTER;
    *out = nullptr;
    try {
        FreeUnusedLibraries();
        if (std::optional<std::string> path = RegisteredModule(clsid))
            return CreateFromModule(*path, clsid, iid, out);
        fs::path beside = SideBySideModulePath();
        std::error_code ec;
        if (!beside.empty() && fs::exists(beside, ec)) {
            HRESULT hr = CreateFromModule(beside.string(), clsid, iid, out);
            if (hr != CLASS_E_CLASSNOTAVAILABLE) return hr;
        }
        return ReportFailure(CLASS_E_CLASSNOTAVAILABLE, kErrorSource,
                             "Class " + GuidToString(clsid) +
                                 " is not registered and no module beside the program provides it");
    } catch (const std::exception& e) {
        return ReportFailure(E_FAIL, kErrorSource, e.what());
    }
}

HRESULT ClassIdFromProgId(std::string_view progId, GUID* clsid) noexcept {
    if (!clsid) return E_POINTER;
    try {
        std::optional<std::string> text = GetRegistryValue("ProgID/" + std::string(progId) + "/CLSID");
        std::optional<GUID> guid = text ? GuidFromString(*text) : std::nullopt;
        if (!guid)
            return ReportFailure(CLASS_E_CLASSNOTAVAILABLE, kErrorSource,
                                 "Programmatic identifier " + std::string(progId) + " is not registered");
        *clsid = *guid;
        return S_OK;
    } catch (const std::exception& e) {
        return ReportFailure(CLASS_E_CLASSNOTAVAILABLE, kErrorSource,
                             "Programmatic identifier " + std::string(progId) + " cannot be looked up: " + e.what());
    }
}

HRESULT CreateInstance(std::string_view progId, const GUID& iid, void** out) noexcept {
    if (!out) return E_POINTER;
    *out = nullptr;
    GUID clsid{};
    HRESULT hr = ClassIdFromProgId(progId, &clsid);
    return Failed(hr) ? hr : CreateInstance(clsid, iid, out);
}

size_t FreeUnusedLibraries() noexcept {
    std::lock_guard lock(gModulesMutex);
    auto& modules = Modules();
    for (auto it = modules.begin(); it != modules.end();) {
        if (it->second.canUnloadNow && it->second.canUnloadNow() == S_OK) {
            dlclose(it->second.handle);
            it = modules.erase(it);
        } else {
            ++it;
        }
    }
    return modules.size();
}

}  // namespace vell::platform
