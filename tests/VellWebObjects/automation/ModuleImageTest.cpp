// The module is loaded with dlopen, so any thread-local variable in it lives in dynamic TLS, which
// the leak checker of the sanitizer build misreads (a block allocated at 16 bytes past a page
// boundary is taken for an old glibc header and scanned as a wild range), failing runs on some
// machines only. The module keeps no thread-local state; this guards that.
#include <dlfcn.h>
#include <elf.h>
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

namespace vell::test {
namespace {

std::vector<Elf64_Phdr> ProgramHeaders(const char* path) {
    std::ifstream file(path, std::ios::binary);
    Elf64_Ehdr header{};
    file.read(reinterpret_cast<char*>(&header), sizeof header);
    std::vector<Elf64_Phdr> headers(header.e_phnum);
    file.seekg(static_cast<std::streamoff>(header.e_phoff));
    file.read(reinterpret_cast<char*>(headers.data()), static_cast<std::streamsize>(headers.size() * sizeof(Elf64_Phdr)));
    EXPECT_TRUE(file) << path;
    return headers;
}

TEST(ModuleImage, HasNoThreadLocalStorage) {
    const std::vector<Elf64_Phdr> headers = ProgramHeaders(VELL_MODULE_PATH);
    ASSERT_FALSE(headers.empty());
    for (const Elf64_Phdr& segment : headers)
        EXPECT_NE(segment.p_type, static_cast<Elf64_Word>(PT_TLS)) << "VellWebObjects.so has a thread-local variable";
}

// ICU and libical keep process-wide caches that die with their library; a client that frees unused
// modules between two calendars would unload them, losing the caches (and reloading every library on
// the next creation). So the module stays in memory once loaded, whatever its client asks.
TEST(ModuleImage, StaysLoadedAfterItsLastClose) {
    void* handle = dlopen(VELL_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();
    ASSERT_EQ(dlclose(handle), 0);
    void* still = dlopen(VELL_MODULE_PATH, RTLD_NOW | RTLD_NOLOAD);
    EXPECT_NE(still, nullptr) << "VellWebObjects.so was unloaded";
    if (still) dlclose(still);
}

}  // namespace
}  // namespace vell::test
