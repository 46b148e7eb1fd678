// A registration whose module cannot make the class gives way to the module beside the program
// (this test program sits beside the built VellWebObjects.so), and standard error names it once.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "VellWebObjects/automation/include/VellWebObjects_i.h"
#include "platform/Creation.h"
#include "platform/Registry.h"
#include "tests/platform/TempStore.h"

using namespace vell::platform;
namespace fs = std::filesystem;

namespace {

// Its default value is the module path that creation reads for the class.
const std::string kClassKey = "CLSID/" + GuidToString(VellWebObjects::CLSID_VellDaywheel) + "/InprocServer32";

struct StaleModule {
    const char* what;
    std::function<fs::path(const fs::path& folder)> make;  // the registered path
};

// The search resumes one character after each hit, so overlapping matches count: "aa" in "aaaa"
// gives 3.
size_t CountOf(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

}  // namespace

// Each case below registers a different unusable module, and every case must still be served by
// the side-by-side module.
TEST(StaleRegistration, CreationFallsBackToTheModuleBesideTheProgramAndSaysSoOnce) {
    ASSERT_TRUE(fs::exists(SideBySideModulePath())) << SideBySideModulePath();
    const StaleModule modules[] = {
        {"a missing file", [](const fs::path& folder) { return folder / "moved" / "VellWebObjects.so"; }},
        {"a file that is not a module",
         [](const fs::path& folder) {
             std::ofstream(folder / "notamodule.so") << "not a shared object\n";
             return folder / "notamodule.so";
         }},
        {"a module without the class",
         [](const fs::path&) { return SideBySideModulePath().parent_path() / "libvellplatform.so"; }},
    };
    for (const StaleModule& stale : modules) {
        SCOPED_TRACE(stale.what);
        vell::test::TempStore store;
        // `make` works inside this round's own temporary store, so the cases do not share files.
        const fs::path registered = stale.make(store.Folder());
        SetRegistryValue(kClassKey, "", registered.string());

        // The capture spans both creations, so a notice repeated by the second one would show up.
        testing::internal::CaptureStderr();
        ComPtr<IDispatch> first, second;
        EXPECT_EQ(CreateInstance(VellWebObjects::CLSID_VellDaywheel, IDispatch::iid, first.put_void()), S_OK);
        EXPECT_EQ(CreateInstance(VellWebObjects::CLSID_VellDaywheel, IDispatch::iid, second.put_void()), S_OK);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(first && second);

        // Exactly one line across two creations means the second creation said nothing.
        EXPECT_EQ(CountOf(said, "\n"), 1u) << said;
        EXPECT_NE(said.find(GuidToString(VellWebObjects::CLSID_VellDaywheel)), std::string::npos) << said;
        EXPECT_NE(said.find(registered.string()), std::string::npos) << said;
        EXPECT_NE(said.find("stale registration"), std::string::npos) << said;
    }
    EXPECT_EQ(FreeUnusedLibraries(), 0u) << "every object was released, so every module can go";
}

TEST(StaleRegistration, AClassNoModuleProvidesStillFailsWithTheRegisteredModulesReason) {
    vell::test::TempStore store;
    // A class identity that no module provides, so the side-by-side module cannot serve it either.
    const GUID unknown{0x12345678, 0x1234, 0x1234, {1, 2, 3, 4, 5, 6, 7, 8}};
    const fs::path registered = store.Folder() / "gone.so";
    SetRegistryValue("CLSID/" + GuidToString(unknown) + "/InprocServer32", "", registered.string());
    testing::internal::CaptureStderr();
    void* out = nullptr;
    EXPECT_EQ(CreateInstance(unknown, IUnknown::iid, &out), CLASS_E_CLASSNOTAVAILABLE);
    // With no substitute module, no notice is printed; the reason goes into the error info
    // instead.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "nothing served instead, so nothing to say";
    EXPECT_EQ(out, nullptr);
    std::optional<ErrorInfo> info = TakeErrorInfo();
    ASSERT_TRUE(info);
    // That reason names the registered path, which points at a file that was never created.
    EXPECT_NE(info->description.find(registered.string()), std::string::npos) << info->description;
}
