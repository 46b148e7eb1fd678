#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/Registry.h"
#include "tests/platform/TempStore.h"

using namespace vell::platform;
namespace fs = std::filesystem;

TEST(PlatformRegistry, FollowsXdgDataHomeThenHome) {
    vell::test::TempStore store;
    EXPECT_EQ(RegistryRoot(), store.Root());
    setenv("XDG_DATA_HOME", "relative/ignored", 1);  // only absolute paths count
    setenv("HOME", store.Folder().c_str(), 1);
    EXPECT_EQ(RegistryRoot(), store.Folder() / ".local" / "share" / "vell-registry");
}

TEST(PlatformRegistry, ValuesRoundTripAndDeletionPrunesEmptyParents) {
    vell::test::TempStore store;
    SetRegistryValue("CLSID/{X}/InprocServer32", "", "/path/module.so");
    SetRegistryValue("CLSID/{X}/InprocServer32", "ThreadingModel", "Apartment");
    SetRegistryValue("CLSID/{Y}", "", "other");
    EXPECT_EQ(GetRegistryValue("CLSID/{X}/InprocServer32"), "/path/module.so");
    EXPECT_EQ(GetRegistryValue("CLSID/{X}/InprocServer32", "ThreadingModel"), "Apartment");
    EXPECT_EQ(GetRegistryValue("CLSID/{X}/InprocServer32", "Missing"), std::nullopt);
    EXPECT_EQ(GetRegistryValue("CLSID/{Z}"), std::nullopt);

    EXPECT_TRUE(DeleteRegistryKey("CLSID/{X}"));
    EXPECT_FALSE(DeleteRegistryKey("CLSID/{X}"));
    EXPECT_EQ(GetRegistryValue("CLSID/{Y}"), "other");
    EXPECT_TRUE(DeleteRegistryKey("CLSID/{Y}"));
    EXPECT_TRUE(!fs::exists(store.Root() / "CLSID"));
}

TEST(PlatformRegistry, KeysCannotLeaveTheStore) {
    vell::test::TempStore store;
    for (const char* key : {"", "a//b", "../outside", "a/./b", "a/"})
        EXPECT_THROW(SetRegistryValue(key, "", "x"), std::runtime_error) << key;
    EXPECT_THROW(SetRegistryValue("a", "../x", "x"), std::runtime_error);
}
