// The legacy workbook library runs in a contained child: a workbook that crashes it, or makes it
// allocate or loop, is an error 321 for the caller, which goes on.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "VellWebObjects/schedule/ScheduleCheck.h"
#include "VellWebObjects/schedule/ScheduleReader.h"
#include "VellWebObjects/schedule/sheets/ContainedChild.h"
#include "VellWebObjects/schedule/sheets/XlsReader.h"
#include "files/RegularFile.h"
#include "tests/support/RecordingMessages.h"

namespace vell::test {
namespace {

const std::string kCouldNotRead = "Invalid file format: the legacy workbook could not be read (";

std::string NumbersXls() {
    std::ifstream in(std::string(TIDEMARK_FIXTURES) + "/schedule/sheets/numbers.xls", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The offset of the nth (from 1) BIFF record header of that type and length.
size_t RecordAt(const std::string& bytes, uint16_t type, uint16_t length, int nth) {
    const std::string header{char(type & 0xFF), char(type >> 8), char(length & 0xFF), char(length >> 8)};
    size_t at = std::string::npos;
    for (int found = 0; found < nth; ++found) at = bytes.find(header, at + 1);
    return at;
}

class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& bytes)
        : path_(std::filesystem::temp_directory_path() / ("tidemark_xls_" + std::to_string(::getpid()) + ".xls")) {
        std::ofstream(path_, std::ios::binary) << bytes;
    }
    ~TemporaryFile() { std::filesystem::remove(path_); }
    std::string Path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

std::string ErrorOf(const std::string& bytes) {
    const TemporaryFile file(bytes);
    try {
        ReadXls(file.Path(), {});
    } catch (const AutomationError& error) {
        return std::to_string(error.Number()) + " " + error.Description();
    }
    return "no error";
}

// The third NUMBER record retyped as DIMENSIONS: the sheet declares its size twice, which crashes
// the library.
std::string SizeDeclaredTwice() {
    std::string bytes = NumbersXls();
    const size_t third = RecordAt(bytes, 0x0203, 14, 3);
    EXPECT_NE(third, std::string::npos);
    bytes[third] = 0x00;
    return bytes;
}

TEST(XlsContainmentTest, ASheetDeclaringItsSizeTwiceIsRefusedEverywhere) {
    const std::string bytes = SizeDeclaredTwice();
    EXPECT_EQ(ErrorOf(bytes).rfind("321 " + kCouldNotRead, 0), 0u) << ErrorOf(bytes);

    const TemporaryFile file(bytes);
    SchedObjectColl items;
    DATE first, last;
    RecordingMessages messages;
    LoadSpreadsheet(file.Path(), items, first, last, messages);
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_NE(messages.Texts()[0].find("Error: 321 " + kCouldNotRead), std::string::npos) << messages.Texts()[0];
    EXPECT_EQ(items.Count(), 0);

    try {
        CheckScheduleFile(file.Path(), {});
        ADD_FAILURE() << "the check read the workbook";
    } catch (const AutomationError& error) {
        EXPECT_EQ(error.Number(), 321);
    }
}

// 65,536 x 255 cells declared by a 6 KB file: the child's memory, which grows with the file, runs
// out at once (the library calls that a crafted file), where unbounded it took 260 MB and seconds.
TEST(XlsContainmentTest, ADeclarationOfTheWholeSheetIsRefusedByTheMemoryLimit) {
    std::string bytes = NumbersXls();
    const size_t dimensions = RecordAt(bytes, 0x0200, 14, 1);
    ASSERT_NE(dimensions, std::string::npos);
    const uint32_t rows = 65536;
    const uint16_t columns = 255;  // with 256 the library refuses it itself
    bytes.replace(dimensions + 8, 4, reinterpret_cast<const char*>(&rows), 4);
    bytes.replace(dimensions + 14, 2, reinterpret_cast<const char*>(&columns), 2);
    EXPECT_EQ(ErrorOf(bytes).rfind("321 Invalid file format: ", 0), 0u) << ErrorOf(bytes);
}

TEST(XlsContainmentTest, TheUnchangedWorkbookStillReads) {
    const TemporaryFile file(NumbersXls());
    EXPECT_EQ(ReadXls(file.Path(), {}).rows.size(), 3u);
}

#ifdef __SANITIZE_ADDRESS__
constexpr const char* kOutOfMemory = "it ";  // AddressSanitizer ends the child itself, its own way
#else
constexpr const char* kOutOfMemory = "it stopped with status 6";
#endif

// How a child that goes wrong ends, and that the caller learns it in words.
TEST(ContainedChildTest, EveryWayOfGoingWrongIsReported) {
    struct Case {
        const char* name;
        int (*work)();
        ChildLimits limits;
        const char* failure;
    };
    const Case cases[] = {
        {"crash", []() -> int { __builtin_trap(); }, {}, "it crashed (SIGILL)"},
        {"abort", []() -> int { std::abort(); }, {}, "it crashed (SIGABRT)"},
        {"forbidden call", [] { return ::fork() < 0 ? 4 : 5; }, {}, "it tried a system call that reading does not need"},
        {"spin",
         []() -> int {
             for (unsigned long n = 0;; ++n) asm volatile("" : "+r"(n));  // a loop the compiler keeps
         },
         {uint64_t{256} << 20, 1, 30},
         "it took more than 1 s of CPU time"},
        {"wait", [] {
             char byte;
             return static_cast<int>(::read(kChildInputFd, &byte, 1));
         },
         {uint64_t{256} << 20, 10, 1},
         "it took longer than 1 s"},
        {"memory",
         [] {
             try {
                 return std::vector<char>(uint64_t{1} << 30, 'x').back() == 'x' ? 7 : 8;
             } catch (const std::bad_alloc&) {
                 return 6;
             }
         },
         {uint64_t{64} << 20, 10, 30},
         kOutOfMemory},
        {"no new file", [] { return ::creat("/tmp/tidemark_contained_child_file", 0600) < 0 ? 8 : 9; }, {},
         "it tried a system call that reading does not need"},
    };
    int input[2];
    ASSERT_EQ(::pipe(input), 0);  // never written: a read waits for ever
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ChildEnd end = RunContained(input[0], c.limits, [&] { return c.work(); }, [](std::string_view) {});
        EXPECT_FALSE(end.answered);
        EXPECT_EQ(end.failure.rfind(c.failure, 0), 0u) << end.failure;
    }
    EXPECT_FALSE(std::filesystem::exists("/tmp/tidemark_contained_child_file"));
    ::close(input[0]);
    ::close(input[1]);
}

}  // namespace
}  // namespace vell::test
