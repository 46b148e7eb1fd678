// What the reader does with inputs that are no schedule file or never end: it refuses what is not
// a regular file, and stops at the calendar's limits after reading only a bounded prefix.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <vector>

#include "VellWebObjects/schedule/FieldSplitter.h"
#include "VellWebObjects/schedule/ScheduleReader.h"
#include "VellWebObjects/schedule/TextDecoding.h"
#include "tests/support/RecordingMessages.h"

namespace vell {
namespace {

struct Outcome {
    std::vector<std::string> messages;
    int32_t count = 0;
};

Outcome LoadFile(const std::string& path) {
    SchedObjectColl items;
    DATE first, last;
    test::RecordingMessages messages;
    LoadSpreadsheet(path, items, first, last, messages);
    return {messages.Texts(), items.Count()};
}

// A load that blocks on a FIFO is freed by opening the FIFO's other end, so a regression fails
// the test instead of hanging the suite.
Outcome LoadFileWithGuard(const std::string& path) {
    auto result = std::async(std::launch::async, [path] { return LoadFile(path); });
    if (result.wait_for(std::chrono::seconds(20)) == std::future_status::timeout) {
        ADD_FAILURE() << "the load blocked on " << path;
        const int fd = ::open(path.c_str(), O_RDWR | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
    }
    return result.get();
}

std::string OpenFailure(const std::string& path) {
    return "File: " + path + " could not be opened.\r\nError: 75 Path/File access error";
}

std::string Overflow(const std::string& path) {
    return "Error Reading File: " + path + " could not be opened.\r\nError: 6 Overflow";
}

class ScheduleInputBoundsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::path(::testing::TempDir()) /
              ("tidemark_bounds_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string Write(const std::string& name, const std::string& bytes) const {
        const std::string path = (dir / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    std::filesystem::path dir;
};

TEST_F(ScheduleInputBoundsTest, OnlyRegularFilesAreRead) {
    const std::string fifo = (dir / "fifo.csv").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Two gigabytes of holes read as NUL bytes: one endless first field.
    const std::string sparse = (dir / "sparse.csv").string();
    { std::ofstream create(sparse); }
    ASSERT_EQ(::truncate(sparse.c_str(), 2LL << 30), 0);
    const std::string link = (dir / "link.csv").string();
    std::filesystem::create_symlink(std::string(TIDEMARK_FIXTURES) + "/schedule/one_record.csv", link);

    struct Case {
        std::string path;
        std::vector<std::string> messages;
        int32_t count;
    };
    const Case cases[] = {
        {fifo, {OpenFailure(fifo)}, 0},
        {"/dev/zero", {OpenFailure("/dev/zero")}, 0},
        {"/dev/null", {OpenFailure("/dev/null")}, 0},
        {sparse, {Overflow(sparse)}, 0},
        {link, {}, 1},  // a link to a regular file is that file
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const Outcome outcome = LoadFileWithGuard(c.path);
        EXPECT_EQ(outcome.messages, c.messages);
        EXPECT_EQ(outcome.count, c.count);
    }
}

// Another user's link is followed only to that user's own file; the reader's own links, and links
// owned by the file's owner, are followed. A link to a link is held to the rule at each step.
// Making a link another user's takes root (lchown).
TEST_F(ScheduleInputBoundsTest, ALinkIsFollowedOnlyWhenItsOwnerMayReadWhereItLeads) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a link to another user";
    constexpr uid_t kOther = 65534;  // nobody
    ::chmod(dir.c_str(), 0755);
    const std::string mine = Write("mine.csv", "3/15/99,09:00,10:00,Mine\n");
    const std::string theirs = Write("theirs.csv", "3/15/99,09:00,10:00,Theirs\n");
    ASSERT_EQ(::chown(theirs.c_str(), kOther, kOther), 0);
    const auto link = [&](const std::string& name, const std::string& target, uid_t owner) {
        const std::string path = (dir / name).string();
        std::filesystem::create_symlink(target, path);
        EXPECT_EQ(::lchown(path.c_str(), owner, owner), 0);
        return path;
    };
    const std::string refused = " is a symbolic link owned by neither you nor the owner of the file it leads to";
    const std::string theirsToMine = link("theirs-to-mine.csv", mine, kOther);
    const std::string mineToTheirsToMine = link("mine-to-link.csv", "theirs-to-mine.csv", ::geteuid());
    const struct {
        std::string path;
        std::vector<std::string> messages;
        int32_t count;
    } cases[] = {
        {link("mine-to-mine.csv", mine, ::geteuid()), {}, 1},
        {link("mine-to-theirs.csv", theirs, ::geteuid()), {}, 1},
        {link("theirs-to-theirs.csv", "theirs.csv", kOther), {}, 1},
        {theirsToMine, {"File: " + theirsToMine + " could not be opened.\r\nError: 70 Permission denied: " + theirsToMine + refused}, 0},
        {mineToTheirsToMine,
         {"File: " + mineToTheirsToMine + " could not be opened.\r\nError: 70 Permission denied: " + mineToTheirsToMine +
          " leads through the symbolic link " + (dir / "theirs-to-mine.csv").string() +
          ", owned by neither you nor the owner of the file it leads to"},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const Outcome outcome = LoadFile(c.path);
        EXPECT_EQ(outcome.messages, c.messages);
        EXPECT_EQ(outcome.count, c.count);
    }
}

TEST_F(ScheduleInputBoundsTest, FieldLengthLimit) {
    const std::string record = "3/15/99,09:00,10:00,";
    const std::string emoji = "\xF0\x9F\x93\x85";  // four bytes, one character
    std::string longest;
    while (longest.size() + emoji.size() <= kMaxFieldBytes) longest += emoji;
    const std::string atLimit = longest + std::string(kMaxFieldBytes - longest.size(), 'x');
    const std::string quotedAtLimit(kMaxFieldBytes - 2, 'q');  // the quotes count too
    struct Case {
        std::string name, bytes;
        std::vector<std::string> descriptions;
        bool overflow;
    };
    const Case cases[] = {
        {"longest_shown.csv", record + longest + "\n", {longest}, false},
        {"at_limit.csv", record + atLimit + "\n", {atLimit}, false},
        {"quoted_at_limit.csv", record + "\"" + quotedAtLimit + "\"\n", {quotedAtLimit}, false},
        {"past_limit.csv", record + "Kept\n" + record + atLimit + "x\n", {"Kept"}, true},
        {"quoted_past_limit.csv", record + "\"" + quotedAtLimit + "q\"\n", {}, true},
        {"long_date.csv", std::string(kMaxFieldBytes + 1, '1') + ",09:00,10:00,x\n", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SCOPED_TRACE(c.bytes.size());
        const std::string path = Write(c.name, c.bytes);
        SchedObjectColl items;
        DATE first, last;
        test::RecordingMessages messages;
        LoadSpreadsheet(path, items, first, last, messages);
        std::vector<std::string> descriptions;
        for (const auto& item : items) descriptions.push_back(item->Description());
        EXPECT_TRUE(descriptions == c.descriptions);  // too long to print
        EXPECT_EQ(messages.Texts(), c.overflow ? std::vector<std::string>{Overflow(path)} : std::vector<std::string>{});
    }
}

/// A source that repeats its bytes and counts what the reader took. It ends after 64 MB, far past
/// any case's bound, so that a reader that never stops fails the test instead of hanging it.
class RepeatingSource : public ByteSource {
public:
    explicit RepeatingSource(std::string unit) : unit_(std::move(unit)) {}

    size_t Read(char* buffer, size_t capacity) override {
        capacity = std::min(capacity, kEnd - taken);
        for (size_t i = 0; i < capacity; ++i) buffer[i] = unit_[(taken + i) % unit_.size()];
        taken += capacity;
        return capacity;
    }

    static constexpr size_t kEnd = size_t{64} << 20;

    size_t taken = 0;

private:
    std::string unit_;
};

// The endless inputs stop at the record limit, the field limit or the fields of one record,
// having read at most a little more than the largest schedule the calendar can hold.
TEST(ScheduleStreamBoundsTest, EndlessInputsStopAtTheLimits) {
    const std::string record = "3/15/99,09:00,10:00,Item\n";
    const std::string tooManyFields = Overflow("endless") + ": the record on line 1 has more than 256 fields";
    struct Case {
        std::string unit;
        int32_t count;
        size_t mostBytes;
        std::string message;
    };
    const size_t slack = kEncodingWindowBytes + 2 * 65536;
    const Case cases[] = {
        {record, 32767, 32768 * record.size() + slack, Overflow("endless")},
        {std::string(1, '\0'), 0, kMaxFieldBytes + slack, Overflow("endless")},
        {"\"", 0, kMaxFieldBytes + slack, Overflow("endless")},        // a quoted field of doubled quotes
        {"\xE9", 0, 3 * kMaxFieldBytes + slack, Overflow("endless")},  // Windows-1252 text grows when decoded
        {",", 0, kMostFieldsInRecord + slack, tooManyFields},           // empty fields, never a record's end
        {"3/15/99,09:00,10:00,Item,", 64, 64 * 25 + slack, tooManyFields},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        RepeatingSource source(c.unit);
        SchedObjectColl items;
        DATE first, last;
        test::RecordingMessages messages;
        LoadScheduleFrom(source, "endless", items, first, last, messages);
        EXPECT_EQ(items.Count(), c.count);
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{c.message});
        EXPECT_LE(source.taken, c.mostBytes);
    }
}

}  // namespace
}  // namespace vell
