// vellregsvr [-u] MODULE: registers (or with -u unregisters) an in-process server module for the
// current user by calling its DllRegisterServer or DllUnregisterServer.
#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/Abi.h"
#include "platform/ErrorInfo.h"

using namespace vell::platform;

namespace {

int Usage() {
    std::fprintf(stderr, "usage: vellregsvr [-u] MODULE\n");
    return 2;
}

int Run(const std::string& module, bool unregister) {
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        std::fprintf(stderr, "vellregsvr: cannot load %s: %s\n", module.c_str(), dlerror());
        return 1;
    }
    const char* exportName = unregister ? "DllUnregisterServer" : "DllRegisterServer";
    auto entry = reinterpret_cast<DllRegisterServerFn>(dlsym(handle, exportName));
    if (!entry) {
        std::fprintf(stderr, "vellregsvr: %s does not export %s\n", module.c_str(), exportName);
        dlclose(handle);
        return 1;
    }
    HRESULT hr = entry();
    std::optional<ErrorInfo> info = TakeErrorInfo();
    dlclose(handle);
    if (Failed(hr)) {
        std::string why = info ? info->description : DescribeResult(hr);
        std::fprintf(stderr, "vellregsvr: %s failed (0x%08X): %s\n", exportName, static_cast<unsigned>(hr),
                     why.c_str());
        return 1;
    }
    std::printf("%s succeeded for %s\n", exportName, module.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    bool unregister = false;
    int arg = 1;
    if (arg < argc && std::strcmp(argv[arg], "-u") == 0) {
        unregister = true;
        ++arg;
    }
    if (arg + 1 != argc) return Usage();
    std::error_code ec;
    // A bare name would make the loader search its path; a path finds exactly this file.
    std::filesystem::path module = std::filesystem::absolute(argv[arg], ec);
    return Run(ec ? argv[arg] : module.string(), unregister);
}
