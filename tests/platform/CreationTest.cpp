/*
 * Tests that creating an object by class GUID or by name fails with CLASS_E_CLASSNOTAVAILABLE when
 * nothing is registered, clears the out pointer and leaves thread error information naming what
 * was asked for. It also tests that a registered but unloadable module surfaces as an
 * AutomationError naming the module file, and that CheckResult uses the thread's stored
 * description only when that description's result matches the one being checked. The creation
 * tests run inside a TempStore, so lookups see only an empty temporary store.
 */
#include <gtest/gtest.h>

#include "errors/AutomationError.h"
#include "platform/Creation.h"
#include "platform/Registry.h"
#include "tests/platform/TempStore.h"

using namespace vell::platform;

namespace {
const GUID kUnknownClass{0x12345678, 0x1234, 0x1234, {1, 2, 3, 4, 5, 6, 7, 8}};
}

TEST(PlatformCreation, UnknownClassFailsWithClassNotAvailableAndADescription) {
    vell::test::TempStore store;
    // The pointer starts non-null so the test can see that a failed creation resets it.
    void* out = reinterpret_cast<void*>(1);
    EXPECT_EQ(CreateInstance(kUnknownClass, IUnknown::iid, &out), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(out, nullptr);
    std::optional<ErrorInfo> info = TakeErrorInfo();
    ASSERT_TRUE(info);
    EXPECT_NE(info->description.find("{12345678-1234-1234-0102-030405060708}"), std::string::npos);

    // Creation by name fails the same way, and the description names the requested class name.
    EXPECT_EQ(CreateInstance("No.SuchClass", IUnknown::iid, &out), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_NE(TakeErrorInfo()->description.find("No.SuchClass"), std::string::npos);
}

TEST(PlatformCreation, RegisteredModuleThatCannotBeLoadedIsReported) {
    vell::test::TempStore store;
    // The default value of the class's InprocServer32 key names a file that is never created, so
    // the class is registered but its module can't load.
    SetRegistryValue("CLSID/" + GuidToString(kUnknownClass) + "/InprocServer32", "",
                     (store.Folder() / "none.so").string());
    try {
        CreateObject<IUnknown>(kUnknownClass);
        FAIL() << "created an object of an unloadable module";
    } catch (const vell::AutomationError& e) {
        EXPECT_EQ(e.Number(), CLASS_E_CLASSNOTAVAILABLE);
        EXPECT_NE(e.Description().find("none.so"), std::string::npos);
    }
}

TEST(PlatformCreation, CheckResultUsesTheThreadsDescriptionOnlyForItsOwnResult) {
    // The stored information carries result 9, the same result that is checked, so its description
    // is used.
    SetErrorInfo(ErrorInfo{ResultFromErrorNumber(9), "VellWebObjects", "Subscript out of range"});
    try {
        CheckResult(ResultFromErrorNumber(9));
        FAIL();
    } catch (const vell::AutomationError& e) {
        EXPECT_EQ(e.Number(), 9);
        EXPECT_EQ(e.Description(), "Subscript out of range");
    }
    // This stored information is for E_FAIL, not E_POINTER, so the description comes from the
    // result itself.
    SetErrorInfo(ErrorInfo{E_FAIL, "x", "stale"});
    try {
        CheckResult(E_POINTER);
        FAIL();
    } catch (const vell::AutomationError& e) {
        EXPECT_EQ(e.Description(), "Invalid pointer");
    }
    // S_FALSE is a success code, so nothing is thrown.
    EXPECT_NO_THROW(CheckResult(S_FALSE));
}
