// A program's own module (PrivateModule) comes before any registration: the first of its places that
// holds a file makes the objects, a broken one is the failure, and only when none holds a file does
// the registration serve. A module named outright (CreateInstanceFromModule) is used as it is.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "VellWebObjects/automation/include/VellWebObjects_i.h"
#include "platform/Creation.h"
#include "platform/Registry.h"
#include "tests/platform/TempStore.h"

using namespace vell::platform;
namespace fs = std::filesystem;

namespace {

const std::string kClassKey = "CLSID/" + GuidToString(VellWebObjects::CLSID_VellDaywheel) + "/InprocServer32";
const fs::path kBuiltModule = fs::canonical(VELL_MODULE_PATH);

using Places = std::function<std::vector<fs::path>(const fs::path& folder)>;

struct Creation {
    HRESULT result = E_FAIL;
    ComPtr<IUnknown> object;
    std::string description;  // of the failure
    std::string said;         // on standard error
};

Creation CreateWith(const PrivateModule& module) {
    Creation made;
    testing::internal::CaptureStderr();
    made.result = CreateInstance(VellWebObjects::CLSID_VellDaywheel, IUnknown::iid, module, made.object.put_void());
    made.said = testing::internal::GetCapturedStderr();
    if (std::optional<ErrorInfo> info = TakeErrorInfo()) made.description = info->description;
    return made;
}

// The file of the module whose code answers the object's QueryInterface.
fs::path ModuleOf(IUnknown* object) {
    void* queryInterface = (*reinterpret_cast<void***>(object))[0];
    Dl_info info{};
    if (!dladdr(queryInterface, &info) || !info.dli_fname) return {};
    return fs::canonical(info.dli_fname);
}

fs::path NotAModule(const fs::path& folder) {
    std::ofstream(folder / "VellWebObjects.so") << "not a shared object\n";
    return folder / "VellWebObjects.so";
}

}  // namespace

// The registration names a file that is not a module: had it been read, the stale registration
// notice would say so on standard error.
TEST(PrivateModule, TheFirstPlaceThatHoldsAFileMakesTheObjectWhateverIsRegistered) {
    const struct {
        const char* what;
        Places places;
    } cases[] = {
        {"beside the program, relative", [](const fs::path&) { return std::vector<fs::path>{"VellWebObjects.so"}; }},
        {"after a missing place, absolute",
         [](const fs::path& folder) {
             return std::vector<fs::path>{folder / "gone.so", kBuiltModule};
         }},
        {"after an empty place and a relative missing one",
         [](const fs::path&) {
             const fs::path programFolder = kBuiltModule.parent_path().filename();
             return std::vector<fs::path>{"", "no-such-folder/VellWebObjects.so",
                                          ".." / programFolder / "VellWebObjects.so"};
         }},
    };
    ASSERT_EQ(fs::canonical(SideBySideModulePath()), kBuiltModule) << "the tests run beside the built module";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        vell::test::TempStore store;
        fs::create_directories(store.Folder() / "registered");
        SetRegistryValue(kClassKey, "", NotAModule(store.Folder() / "registered").string());

        Creation made = CreateWith({c.places(store.Folder())});
        ASSERT_EQ(made.result, S_OK) << made.description;
        EXPECT_EQ(ModuleOf(made.object.get()), kBuiltModule);
        EXPECT_EQ(made.said, "") << "the registration was read";
    }
    EXPECT_EQ(FreeUnusedLibraries(), 0u);
}

// The registration names the built module, which would make the object: a private module that
// cannot is still the answer, so a program never runs another module than its own unnoticed.
TEST(PrivateModule, APrivateModuleThatCannotMakeTheClassIsTheFailureAndNamesIt) {
    const struct {
        const char* what;
        std::function<fs::path(const fs::path& folder)> make;
    } cases[] = {
        {"a file that is not a module", NotAModule},
        {"a module without the class factory",
         [](const fs::path&) { return kBuiltModule.parent_path() / "libvellplatform.so"; }},
        {"a dangling link",
         [](const fs::path& folder) {
             fs::create_symlink(folder / "moved.so", folder / "VellWebObjects.so");
             return folder / "VellWebObjects.so";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        vell::test::TempStore store;
        SetRegistryValue(kClassKey, "", kBuiltModule.string());
        const fs::path own = c.make(store.Folder());

        Creation made = CreateWith({{store.Folder() / "missing.so", own}});
        EXPECT_EQ(made.result, CLASS_E_CLASSNOTAVAILABLE);
        EXPECT_FALSE(made.object);
        EXPECT_NE(made.description.find(own.string()), std::string::npos) << made.description;
        EXPECT_EQ(made.said, "");
    }
}

TEST(PrivateModule, WhenNoPlaceHoldsAFileCreationGoesAsForAnyClient) {
    vell::test::TempStore store;
    const fs::path registered = NotAModule(store.Folder());
    SetRegistryValue(kClassKey, "", registered.string());

    Creation made = CreateWith({{store.Folder() / "missing.so", "no-such-folder/VellWebObjects.so"}});
    ASSERT_EQ(made.result, S_OK) << made.description;
    EXPECT_EQ(ModuleOf(made.object.get()), kBuiltModule);
    // The registration was read, found stale, and the module beside the program served instead.
    EXPECT_NE(made.said.find("stale registration"), std::string::npos) << made.said;
    EXPECT_NE(made.said.find(registered.string()), std::string::npos) << made.said;
}

TEST(ModuleNamedByTheClient, IsUsedWhateverIsRegisteredAndNamedWhenItFails) {
    vell::test::TempStore store;
    ComPtr<IUnknown> object;
    ASSERT_EQ(
        CreateInstanceFromModule(kBuiltModule, VellWebObjects::CLSID_VellDaywheel, IUnknown::iid, object.put_void()),
        S_OK)
        << "nothing is registered";
    EXPECT_EQ(ModuleOf(object.get()), kBuiltModule);

    SetRegistryValue(kClassKey, "", kBuiltModule.string());
    const fs::path missing = store.Folder() / "missing.so";
    ComPtr<IUnknown> none;
    EXPECT_EQ(CreateInstanceFromModule(missing, VellWebObjects::CLSID_VellDaywheel, IUnknown::iid, none.put_void()),
              CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_FALSE(none);
    std::optional<ErrorInfo> info = TakeErrorInfo();
    ASSERT_TRUE(info);
    EXPECT_NE(info->description.find(missing.string()), std::string::npos) << info->description;
}
