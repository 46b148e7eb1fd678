// Creating and deleting page files: exact bytes, read-only files kept, partial files removed.
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

#include "BuilderFakes.h"
#include "VellTidemarkBuilder/builder/PageFiles.h"
#include "errors/AutomationError.h"

namespace vell::test {
namespace {

// Returns the number of the AutomationError that WriteTextFile throws, or 0 when the write
// succeeds; other exceptions pass through.
int ErrorNumberOf(const std::string& path, const std::string& text) {
    try {
        WriteTextFile(path, text);
    } catch (const AutomationError& error) {
        return error.Number();
    }
    return 0;
}

TEST(PageFilesTest, WritesExactlyTheText) {
    ScratchDir dir;
    // The explicit length 9 keeps the embedded NUL and the byte after it; CR, LF and UTF-8 bytes
    // must come back unchanged.
    const std::string text("a\r\nb\n\xC3\xA9\0z", 9);
    WriteTextFile(dir / "p.htm", text);
    EXPECT_EQ(ReadFile(dir / "p.htm"), text);
    // An empty text truncates an existing file to zero bytes.
    WriteTextFile(dir / "p.htm", "");
    EXPECT_EQ(ReadFile(dir / "p.htm"), "");
}

TEST(PageFilesTest, ErrorNumbersOfFilesThatCannotBeCreated) {
    ScratchDir dir;
    std::filesystem::create_directory(dir / "sub.htm");
    WriteFile(dir / "plain", "x");
    // A missing parent folder and a parent that is a plain file give the same number.
    EXPECT_EQ(ErrorNumberOf(dir / "missing/p.htm", "x"), 76);
    EXPECT_EQ(ErrorNumberOf(dir / "plain/p.htm", "x"), 76);
    EXPECT_EQ(ErrorNumberOf(dir / "sub.htm", "x"), 75);
    // A 300-byte name is longer than the 255-byte limit of common Linux file systems.
    EXPECT_EQ(ErrorNumberOf(dir / std::string(300, 'n'), "x"), 52);
}

TEST(PageFilesTest, AReadOnlyFileIsNeitherDeletedNorOverwritten) {
    ScratchDir dir;
    const std::string path = dir / "p.htm";
    WriteFile(path, "kept");
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    EXPECT_TRUE(IsReadOnlyFile(path));
    // The quiet delete leaves a read-only file in place, and the write after it must fail without
    // touching its bytes.
    DeleteFileQuietly(path);
    EXPECT_EQ(ErrorNumberOf(path, "new"), 70);
    EXPECT_EQ(ReadFile(path), "kept");
    // Any write bit makes it an ordinary file again.
    ASSERT_EQ(::chmod(path.c_str(), 0404 | S_IWGRP), 0);
    DeleteFileQuietly(path);
    EXPECT_TRUE(dir.FileNames().empty());
}

TEST(PageFilesTest, DeletingAMissingFileIsQuiet) {
    ScratchDir dir;
    EXPECT_NO_THROW(DeleteFileQuietly(dir / "none.htm"));
    EXPECT_NO_THROW(DeleteFileQuietly(dir / "no/such/dir.htm"));
}

TEST(PageFilesTest, AWriteThatFailsPartWayRemovesThePartialFile) {
    ScratchDir dir;
    const std::string path = dir / "p.htm";
    WriteFile(path, "old");
    // A file size limit makes the write fail after 100 bytes, for root too.
    auto* previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    ::getrlimit(RLIMIT_FSIZE, &previous);
    rlimit small = previous;
    small.rlim_cur = 100;
    ::setrlimit(RLIMIT_FSIZE, &small);
    const int number = ErrorNumberOf(path, std::string(10000, 'p'));
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(number, 61);
    // The old file is gone as well, so a failed write leaves neither the old text nor a partial
    // one.
    EXPECT_TRUE(dir.FileNames().empty());
}

TEST(PageFilesTest, AFailingWriteToADeviceLeavesTheDevice) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    EXPECT_EQ(ErrorNumberOf("/dev/full", std::string(100, 'x')), 61);
    // A device that refuses the write is not a partial file and must not be removed.
    EXPECT_TRUE(std::filesystem::exists("/dev/full"));
}

}  // namespace
}  // namespace vell::test
