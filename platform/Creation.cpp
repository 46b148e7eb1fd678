// Loaded modules are kept by path until FreeUnusedLibraries finds that DllCanUnloadNow allows
// unloading them (it runs before every creation); modules still loaded at exit stay loaded, since
// objects may outlive static destruction. Objects live on one thread; the mutex only guards the table.
#include "platform/Creation.h"

#include <dlfcn.h>

#include <cstdio>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <utility>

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
        ReportFailure(CLASS_E_CLASSNOTAVAILABLE, kErrorSource, "Module " + path + " does not export DllGetClassObject");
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

// Whether the module beside the program exists and is not the registered one.
bool IsOtherModule(const fs::path& beside, const std::string& registered) {
    std::error_code ec;
    if (beside.empty() || !fs::exists(beside, ec)) return false;
    return registered.empty() || !fs::equivalent(beside, registered, ec);
}

// Says on standard error, once per process and registration, that a stale one was passed over.
void ReportStaleRegistration(const GUID& clsid, const std::string& path, const fs::path& beside) {
    static std::mutex reportedMutex;
    static std::set<std::pair<std::string, std::string>> reported;
    const std::string id = GuidToString(clsid);
    {
        std::lock_guard lock(reportedMutex);
        if (!reported.emplace(id, path).second) return;
    }
    std::fprintf(stderr, "%s: stale registration: class %s is registered to %s, which cannot create it; using %s\n",
                 kErrorSource, id.c_str(), path.c_str(), beside.c_str());
}

// The registered module cannot make the class: the module beside the program is tried instead.
// When that cannot either, the registered module's failure is the one reported.
HRESULT CreateBesideInstead(const std::string& registered, const fs::path& beside, const GUID& clsid, const GUID& iid,
                            void** out) {
    std::optional<ErrorInfo> registeredFailure = TakeErrorInfo();
    HRESULT hr = CreateFromModule(beside.string(), clsid, iid, out);
    if (hr == CLASS_E_CLASSNOTAVAILABLE) {
        SetErrorInfo(std::move(registeredFailure));
        return hr;
    }
    ReportStaleRegistration(clsid, registered, beside);
    return hr;
}

// The running program's folder (links resolved, as the loader's $ORIGIN); empty when unknown.
fs::path ProgramFolder() {
    std::error_code ec;
    fs::path program = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : program.parent_path();
}

}  // namespace

fs::path SideBySideModulePath() {
    const fs::path folder = ProgramFolder();
    return folder.empty() ? folder : folder / kSideBySideModule;
}

// A place holds the module when anything is there, even a dangling link: what was put in the
// program's place is its module, and failing to load it is said rather than passed over.
fs::path FindPrivateModule(const PrivateModule& module) {
    const fs::path folder = ProgramFolder();
    for (const fs::path& place : module.places) {
        if (place.empty() || (place.is_relative() && folder.empty())) continue;
        const fs::path path = place.is_absolute() ? place : (folder / place).lexically_normal();
        std::error_code ec;
        if (fs::exists(fs::symlink_status(path, ec))) return path;
    }
    return {};
}

HRESULT CreateInstance(const GUID& clsid, const GUID& iid, void** out) noexcept {
    if (!out) return E_POINTER;
    *out = nullptr;
    try {
        FreeUnusedLibraries();
        const fs::path beside = SideBySideModulePath();
        std::optional<std::string> path = RegisteredModule(clsid);
        if (path) {
            HRESULT hr = CreateFromModule(*path, clsid, iid, out);
            if (hr != CLASS_E_CLASSNOTAVAILABLE || !IsOtherModule(beside, *path)) return hr;
            return CreateBesideInstead(*path, beside, clsid, iid, out);
        }
        if (IsOtherModule(beside, {})) {
            HRESULT hr = CreateFromModule(beside.string(), clsid, iid, out);
            if (hr != CLASS_E_CLASSNOTAVAILABLE) return hr;
        }
        return ReportFailure(
            CLASS_E_CLASSNOTAVAILABLE, kErrorSource,
            "Class " + GuidToString(clsid) + " is not registered and no module beside the program provides it");
    } catch (const std::exception& e) {
        return ReportFailure(E_FAIL, kErrorSource, e.what());
    }
}

HRESULT CreateInstance(const GUID& clsid, const GUID& iid, const PrivateModule& module, void** out) noexcept {
    if (!out) return E_POINTER;
    *out = nullptr;
    try {
        const fs::path own = FindPrivateModule(module);
        return own.empty() ? CreateInstance(clsid, iid, out) : CreateInstanceFromModule(own, clsid, iid, out);
    } catch (const std::exception& e) {
        return ReportFailure(E_FAIL, kErrorSource, e.what());
    }
}

HRESULT CreateInstanceFromModule(const fs::path& module, const GUID& clsid, const GUID& iid, void** out) noexcept {
    if (!out) return E_POINTER;
    *out = nullptr;
    try {
        FreeUnusedLibraries();
        // An absolute path, so that the loader never searches its library path for a bare name.
        return CreateFromModule(fs::absolute(module).lexically_normal().string(), clsid, iid, out);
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
