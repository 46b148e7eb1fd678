/*
 * Checks the module's registration and what it makes possible. The fixture provides `module_` and
 * the temporary registry `store_`. `registerServer` writes four things: the class key's
 * `InprocServer32` path and threading model, the ProgID in both directions, and the type library's
 * module path. `unregisterServer` then leaves the store empty. Once registered, the class identity
 * and the ProgID each create their own object; unregistered, only the class identity still reaches
 * the module beside the program. The regsvr tool repeats the round trip from a shell, and `nm`
 * confirms which symbols the module exports.
 */
#include <stdio.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>

#include "platform/Creation.h"
#include "platform/Registry.h"
#include "tests/VellWebObjects/automation/ModuleTestSupport.h"

namespace vell::test {
namespace {

namespace fs = std::filesystem;

// The class key without a subkey; each check appends `/InprocServer32` or `/ProgID`.
const std::string kClassKey = "CLSID/{D710DCF2-D7DC-11D2-A573-32982E000000}";
// Canonical, because the checks compare this exact string with the path that registration writes.
const std::string kModule = fs::canonical(VELL_MODULE_PATH).string();

// Unregistering may remove the root folder itself, so a missing root also counts as empty.
bool StoreIsEmpty(const TempStore& store) { return !fs::exists(store.Root()) || fs::is_empty(store.Root()); }

using AutomationRegistration = ModuleTest;

TEST_F(AutomationRegistration, RegisterWritesTheClassProgIdAndTypeLibraryAndUnregisterRemovesThem) {
    ASSERT_EQ(module_.registerServer(), S_OK);
    EXPECT_EQ(GetRegistryValue(kClassKey + "/InprocServer32"), kModule);
    EXPECT_EQ(GetRegistryValue(kClassKey + "/InprocServer32", "ThreadingModel"), "Apartment");
    EXPECT_EQ(GetRegistryValue(kClassKey + "/ProgID"), "VellWebObjects.VellDaywheel");
    EXPECT_EQ(GetRegistryValue("ProgID/VellWebObjects.VellDaywheel/CLSID"), "{D710DCF2-D7DC-11D2-A573-32982E000000}");
    EXPECT_EQ(GetRegistryValue("TypeLib/{AA34B2AF-54C0-11D2-B0B5-444553540000}/52.0", "ModulePath"), kModule);

    ASSERT_EQ(module_.unregisterServer(), S_OK);
    EXPECT_TRUE(StoreIsEmpty(store_));
}

TEST_F(AutomationRegistration, RegisteredClassIsCreatedByClassIdentityAndByProgId) {
    ASSERT_EQ(module_.registerServer(), S_OK);
    auto byClass = CreateObject<_VellDaywheel>(VellWebObjects::CLSID_VellDaywheel);
    auto byName = CreateObject<IDispatch>("VellWebObjects.VellDaywheel");
    ASSERT_TRUE(byClass && byName);
    // Each creation makes a fresh object, even though both reach the same class.
    EXPECT_FALSE(SameObject(byClass.get(), byName.get()));  // two objects
    EXPECT_TRUE(byName.query<_VellDaywheel>());
    HRESULT hr = S_OK;
    // The calendar does not answer `SchedObject`; the query hands back its `E_NOINTERFACE` through
    // `hr`.
    EXPECT_FALSE(byClass.query<SchedObject>(&hr));
    EXPECT_EQ(hr, E_NOINTERFACE);
}

TEST_F(AutomationRegistration, UnregisteredClassComesFromTheModuleBesideTheProgram) {
    ASSERT_EQ(fs::canonical(SideBySideModulePath()), kModule);  // tests and module share the output folder
    EXPECT_TRUE(CreateObject<_VellDaywheel>(VellWebObjects::CLSID_VellDaywheel));
    ComPtr<IUnknown> none;
    // A ProgID has no fallback to the module beside the program, so without registration it fails.
    EXPECT_EQ(CreateInstance("VellWebObjects.VellDaywheel", IUnknown::iid, none.put_void()), CLASS_E_CLASSNOTAVAILABLE);
}

TEST_F(AutomationRegistration, RegsvrCommandRoundTrips) {
    const std::string command = std::string(VELL_REGSVR_PATH) + " ";
    // `system` returns 0 only when the command exits successfully; standard output is discarded.
    ASSERT_EQ(system((command + VELL_MODULE_PATH + " >/dev/null").c_str()), 0);
    EXPECT_EQ(GetRegistryValue(kClassKey + "/InprocServer32"), kModule);
    ASSERT_EQ(system((command + "-u " + VELL_MODULE_PATH + " >/dev/null").c_str()), 0);
    EXPECT_TRUE(StoreIsEmpty(store_));
    // The tool must fail both for a module path that does not exist and when given no path at all.
    EXPECT_NE(system((command + "/no/such/module.so 2>/dev/null").c_str()), 0);
    EXPECT_NE(system((command + " 2>/dev/null").c_str()), 0);
}

TEST(ModuleExports, OnlyTheFourEntryPointsAreExported) {
    // Each output line holds an address, a symbol type and the name of a defined dynamic symbol.
    FILE* pipe = popen(("nm -D --defined-only " + std::string(VELL_MODULE_PATH) + " 2>/dev/null").c_str(), "r");
    ASSERT_TRUE(pipe);
    std::vector<std::string> names;
    char line[512];
    while (fgets(line, sizeof line, pipe)) {
        std::string text(line);
        // Keeps the text between the last space and the newline, so "00001234 T DllCanUnloadNow\n"
        // gives "DllCanUnloadNow".
        names.push_back(text.substr(text.rfind(' ') + 1, text.find('\n') - text.rfind(' ') - 1));
    }
    // Skips only when `nm` both failed and printed nothing; any names it listed are still checked.
    if (pclose(pipe) != 0 && names.empty()) GTEST_SKIP() << "nm is not available";
    // Sorting makes the comparison independent of the order `nm` prints in.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"DllCanUnloadNow", "DllGetClassObject", "DllRegisterServer",
                                               "DllUnregisterServer"}));
}

}  // namespace
}  // namespace vell::test
