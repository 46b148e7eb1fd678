/*
 * Tests the registration store: its root under XDG_DATA_HOME or HOME, values stored by
 * slash-separated key with a default or a named value, deletion that also removes emptied parent
 * folders, and keys or names that could reach outside the root. It also covers system-wide stores
 * found through XDG_DATA_DIRS, which answer only where the user's store has no value and are never
 * changed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/Registry.h"
#include "tests/platform/TempStore.h"

using namespace vell::platform;
namespace fs = std::filesystem;

TEST(PlatformRegistry, FollowsXdgDataHomeThenHome) {
    vell::test::TempStore store;
    // TempStore sets XDG_DATA_HOME to its folder, so the root is that folder's vell-registry.
    EXPECT_EQ(RegistryRoot(), store.Root());
    setenv("XDG_DATA_HOME", "relative/ignored", 1);  // only absolute paths count
    setenv("HOME", store.Folder().c_str(), 1);
    // With XDG_DATA_HOME relative, the root falls back to HOME/.local/share/vell-registry.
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
    // Deleting a key that no longer exists returns false.
    EXPECT_FALSE(DeleteRegistryKey("CLSID/{X}"));
    EXPECT_EQ(GetRegistryValue("CLSID/{Y}"), "other");
    EXPECT_TRUE(DeleteRegistryKey("CLSID/{Y}"));
    // Removing the last key under CLSID also removes the emptied CLSID folder.
    EXPECT_TRUE(!fs::exists(store.Root() / "CLSID"));
}

TEST(PlatformRegistry, KeysCannotLeaveTheStore) {
    vell::test::TempStore store;
    // Each of these has an empty, "." or ".." segment.
    for (const char* key : {"", "a//b", "../outside", "a/./b", "a/"})
        EXPECT_THROW(SetRegistryValue(key, "", "x"), std::runtime_error) << key;
    // Value names are checked the same way as keys.
    EXPECT_THROW(SetRegistryValue("a", "../x", "x"), std::runtime_error);
}

// A package's system-wide store: read after the user's, in XDG_DATA_DIRS order, never written.
TEST(PlatformRegistry, SystemStoresAnswerAfterTheUsersAndAreNeverWritten) {
    vell::test::TempStore store;
    const fs::path second = store.Folder() / "second";
    // The relative entry is skipped and the others keep their order, so the TempStore system root
    // answers before the second store.
    setenv("XDG_DATA_DIRS", ("relative:" + store.SystemRoot().parent_path().string() + ":" + second.string()).c_str(), 1);
    EXPECT_EQ(SystemRegistryRoots(), (std::vector<fs::path>{store.SystemRoot(), second / "vell-registry"}));
    auto put = [](const fs::path& root, const char* key, const char* text) {
        fs::create_directories(root / key);
        // A key's default value is the file "@" in the key's folder.
        std::ofstream(root / key / "@") << text;
    };
    put(store.SystemRoot(), "ProgID/A.B/CLSID", "system");
    put(second / "vell-registry", "ProgID/A.B/CLSID", "second");
    put(second / "vell-registry", "ProgID/C.D/CLSID", "second only");
    EXPECT_EQ(GetRegistryValue("ProgID/A.B/CLSID"), "system");
    EXPECT_EQ(GetRegistryValue("ProgID/C.D/CLSID"), "second only");

    SetRegistryValue("ProgID/A.B/CLSID", "", "user");
    EXPECT_EQ(GetRegistryValue("ProgID/A.B/CLSID"), "user");
    EXPECT_TRUE(DeleteRegistryKey("ProgID/A.B"));
    // Once the user's key is deleted, the system store's value shows through again.
    EXPECT_EQ(GetRegistryValue("ProgID/A.B/CLSID"), "system");
    EXPECT_FALSE(DeleteRegistryKey("ProgID/C.D"));  // only the user's store is ever changed
    EXPECT_EQ(GetRegistryValue("ProgID/C.D/CLSID"), "second only");

    unsetenv("XDG_DATA_HOME");
    unsetenv("HOME");
    // With neither XDG_DATA_HOME nor HOME set, the system stores still answer reads.
    EXPECT_EQ(GetRegistryValue("ProgID/A.B/CLSID"), "system");  // no user store at all
}
