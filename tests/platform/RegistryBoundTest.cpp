// A registration value is read only from a regular file of bounded size; anything else in the
// store's place counts as absent, without blocking or reading it whole.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/Registry.h"
#include "tests/platform/TempStore.h"

using namespace vell::platform;
namespace fs = std::filesystem;

namespace {

// The default value of this key lives in the file "@" inside CLSID/{X}/InprocServer32 under the
// store root.
constexpr const char* kKey = "CLSID/{X}/InprocServer32";

// Fills the file with 'a', so a readable value can be checked against a string of the file's size.
void WriteBytes(const fs::path& file, size_t size) { std::ofstream(file, std::ios::binary) << std::string(size, 'a'); }

// One thing to put at the value's path, and whether the store should return it as a value.
struct Placement {
    const char* what;
    std::function<void(const fs::path&)> place;  // puts something where the default value lives
    bool readable;
};

}  // namespace

TEST(PlatformRegistryBound, OnlyARegularFileWithinTheBoundIsAValue) {
    const Placement placements[] = {
        {"a value of exactly the bound", [](const fs::path& f) { WriteBytes(f, kMaxValueBytes); }, true},
        {"an empty value", [](const fs::path& f) { WriteBytes(f, 0); }, true},
        {"a value one byte over", [](const fs::path& f) { WriteBytes(f, kMaxValueBytes + 1); }, false},
        {"a 4 GiB sparse file",
         [](const fs::path& f) {
             WriteBytes(f, 0);
             // Grows the empty file to 4 GiB without writing data, far beyond kMaxValueBytes.
             fs::resize_file(f, 4ull << 30);
         },
         false},
        {"a FIFO", [](const fs::path& f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); }, false},
        {"a folder", [](const fs::path& f) { fs::create_directory(f); }, false},
        {"a link to /dev/zero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }, false},
        {"a link to a regular file",
         [](const fs::path& f) {
             // The target sits beside the value file and holds 10 bytes, so the value read through
             // the link is ten 'a's.
             WriteBytes(f.parent_path() / "target", 10);
             fs::create_symlink(f.parent_path() / "target", f);
         },
         true},
    };
    for (const Placement& p : placements) {
        SCOPED_TRACE(p.what);
        vell::test::TempStore store;
        // Setting a value creates the key's folders; the placeholder file is then removed so each
        // placement occupies the exact path.
        SetRegistryValue(kKey, "", "placeholder");
        const fs::path file = store.Root() / "CLSID" / "{X}" / "InprocServer32" / "@";
        fs::remove(file);
        p.place(file);
        std::optional<std::string> value = GetRegistryValue(kKey);
        EXPECT_EQ(value.has_value(), p.readable);
        if (value) {
            // file_size follows symbolic links, so for the link case this is the size of the
            // target.
            EXPECT_EQ(*value, std::string(fs::file_size(file), 'a'));
        }
    }
}
