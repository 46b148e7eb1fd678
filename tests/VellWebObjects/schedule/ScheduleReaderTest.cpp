// LoadSpreadsheet end to end: fixture files in, items, schedule dates and message texts out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "VellWebObjects/dates/DateOperations.h"
#include "VellWebObjects/schedule/ScheduleReader.h"
#include "tests/support/Day.h"
#include "tests/support/RecordingMessages.h"

namespace vell::test {
namespace {

// Tests compare first and last against this to see whether a load wrote them at all.
const DATE kCreatedToday{45000.0};  // stands for the dates a new calendar object starts with

// Fixture("") yields the schedule directory itself with a trailing slash, which the failure test
// uses both as a prefix and as a path to open.
std::string Fixture(const std::string& name) { return std::string(TIDEMARK_FIXTURES) + "/schedule/" + name; }

std::vector<std::string> DescriptionsOf(const SchedObjectColl& items) {
    std::vector<std::string> out;
    for (const auto& item : items) out.push_back(item->Description());
    return out;
}

/// One load into a new collection, as a new calendar object would do it.
struct FreshLoad {
    // The members are initialised before this body runs, so the load writes into a new collection
    // with both dates at kCreatedToday; each loop case thus starts clean and can stay const.
    explicit FreshLoad(const std::string& path) {
        LoadSpreadsheet(path, items, first, last, messages);
        descriptions = DescriptionsOf(items);
    }

    SchedObjectColl items;
    DATE first = kCreatedToday;
    DATE last = kCreatedToday;
    RecordingMessages messages;
    std::vector<std::string> descriptions;
};

// One collection and one message list serve every Load of a test, so a second Load adds to what
// the first left.
class ScheduleReaderTest : public ::testing::Test {
protected:
    void Load(const std::string& path) { LoadSpreadsheet(path, items, first, last, messages); }

    SchedObjectColl items;
    DATE first = kCreatedToday;
    DATE last = kCreatedToday;
    RecordingMessages messages;
};

// An empty name is no error: no message, no item, and first and last keep their starting values.
TEST_F(ScheduleReaderTest, EmptyNameReadsNothingAndShowsNothing) {
    Load("");
    EXPECT_EQ(items.Count(), 0);
    EXPECT_TRUE(messages.Texts().empty());
    EXPECT_EQ(first, kCreatedToday);
    EXPECT_EQ(last, kCreatedToday);
}

TEST_F(ScheduleReaderTest, OneRecordGivesItemAndScheduleDates) {
    Load(Fixture("one_record.csv"));
    ASSERT_EQ(items.Count(), 1);
    EXPECT_EQ(items.Item(1)->DateStart(), Day(1999, 3, 15, 9, 0));
    EXPECT_EQ(items.Item(1)->DateEnd(), Day(1999, 3, 15, 10, 30));
    EXPECT_EQ(items.Item(1)->Description(), "Staff meeting");
    // The 9:00 start does not reach first or last, which hold only the day.
    EXPECT_EQ(first, DATE{36234.0});
    EXPECT_EQ(last, DATE{36234.0});
    EXPECT_TRUE(messages.Texts().empty());
}

// With no end time, DateEnd is the record's day with no time part.
TEST_F(ScheduleReaderTest, EmptyEndTimeIsMidnightOfTheDay) {
    Load(Fixture("empty_end_time.csv"));
    ASSERT_EQ(items.Count(), 1);
    EXPECT_EQ(items.Item(1)->DateEnd(), Day(1999, 3, 15));
    EXPECT_TRUE(messages.Texts().empty());
}

// The second file's items follow the first file's, but first and last come only from the second
// file instead of widening to include 3/15.
TEST_F(ScheduleReaderTest, SecondFileIsAppendedAndSetsTheDatesAfresh) {
    Load(Fixture("one_record.csv"));
    Load(Fixture("second_file.csv"));
    EXPECT_EQ(DescriptionsOf(items), (std::vector<std::string>{"Staff meeting", "Second file A", "Second file B"}));
    EXPECT_EQ(first, Day(1999, 4, 1));
    EXPECT_EQ(last, Day(1999, 4, 2));
    EXPECT_TRUE(messages.Texts().empty());
}

// Steps before the sort check still move the schedule dates; the rejected record is not added.
TEST_F(ScheduleReaderTest, SortCheckComparesFullStarts) {
    // The expected text has two spaces after the first sentence; comparison is exact.
    const std::string kSortMessage = "Input CSV file is not correctly sorted.  Please sort data by first column.";
    struct Case {
        const char* file;
        std::vector<std::string> descriptions;
        DATE first, last;
        bool sortMessage;
    };
    // A same-day record with an earlier time is refused, so starts are compared with their times;
    // equal starts pass, so only a strictly earlier start is refused.
    const Case cases[] = {
        {"earlier_time_same_day.csv", {"Late start"}, Day(1999, 3, 15), Day(1999, 3, 15), true},
        {"equal_starts.csv", {"First", "Second"}, Day(1999, 3, 15), Day(1999, 3, 15), false},
        {"earlier_day.csv", {"Later day"}, Day(1999, 3, 10), Day(1999, 3, 20), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const FreshLoad load(Fixture(c.file));
        EXPECT_EQ(load.descriptions, c.descriptions);
        EXPECT_EQ(load.first, c.first);
        // With one item kept, first and last still lie on different days, so the refused record's
        // day reached them before the check refused it.
        EXPECT_EQ(load.last, c.last);
        EXPECT_EQ(load.messages.Texts(),
                  c.sortMessage ? std::vector<std::string>{kSortMessage} : std::vector<std::string>{});
    }
}

// What the splitter and the decoding hand on: descriptions exactly as the user wrote them.
TEST_F(ScheduleReaderTest, FieldsAndEncodingsOfSpreadsheetExports) {
    struct Case {
        const char* file;
        std::vector<std::string> descriptions;
    };
    const Case cases[] = {
        {"quoted_commas.csv", {"Lunch, with \"Bob\", upstairs"}},
        {"quoted_line_break.csv", {"Line one\nLine two", "Next"}},
        {"blank_lines_and_padding.csv", {"Padded description", "  Quoted keeps its spaces  "}},
        {"byte_order_mark.csv", {"With mark"}},
        {"crlf.csv", {"One", "Two"}},
        {"lone_cr.csv", {"One", "Two"}},
        {"windows1252.csv", {"Caf\xC3\xA9"}},
        {"utf8_stray_byte.csv",
         {"Caf\xC3\xA9",
          "Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
          "e \xEF\xBF\xBD"}},  // one U+FFFD
        {"nul_bytes.csv", {"Lunch", "Quoted NUL"}},
        {"empty.csv", {}},
    };
    // Every case must load with no message at all, whatever the encoding, line ends or padding.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const FreshLoad load(Fixture(c.file));
        EXPECT_EQ(load.descriptions, c.descriptions);
        EXPECT_EQ(load.messages.Texts(), std::vector<std::string>{});
        // Every fixture that loads something starts on 3/15/1999; only empty.csv leaves first at
        // its starting value.
        EXPECT_EQ(load.first, c.descriptions.empty() ? kCreatedToday : Day(1999, 3, 15));
    }
}

TEST_F(ScheduleReaderTest, PaddedFieldsStillParseAsDateAndTime) {
    // Blanks around the date and time fields are removed before parsing, so the padded record
    // still gets its 9:00 and 10:00.
    Load(Fixture("blank_lines_and_padding.csv"));
    ASSERT_EQ(items.Count(), 2);
    EXPECT_EQ(items.Item(1)->DateStart(), Day(1999, 3, 15, 9, 0));
    EXPECT_EQ(items.Item(1)->DateEnd(), Day(1999, 3, 15, 10, 0));
}

// Each failure shows one message, word for word, and keeps what was loaded before it.
TEST_F(ScheduleReaderTest, FailureMessagesAndWhatStaysLoaded) {
    // Three message shapes: opening failed, reading stopped partway, or a record's date and time
    // fields failed to parse; each ends with an error number and its text.
    const auto open = [](const std::string& path, const std::string& error) {
        return "File: " + path + " could not be opened.\r\nError: " + error;
    };
    const auto reading = [](const std::string& path, const std::string& error) {
        return "Error Reading File: " + path + " could not be opened.\r\nError: " + error;
    };
    // The fields as read are joined by one space, for example "3/16/99 25:00", where hour 25
    // fails.
    const auto format = [](const std::string& path, const std::string& fields) {
        return "Format Error in File: " + path + " " + fields +
               " should be in mm/dd/yy hh:mm Format.\r\nError: 13 Type mismatch";
    };
    struct Case {
        std::string path;
        std::string message;
        std::vector<std::string> descriptions;
    };
    const std::string dir = Fixture("");
    // Opening a file as if it were a directory gives error 76, and opening the directory itself
    // gives error 75.
    const Case cases[] = {
        {dir + "no_such_file.csv", open(dir + "no_such_file.csv", "53 File not found"), {}},
        {dir + "one_record.csv/x.csv", open(dir + "one_record.csv/x.csv", "76 Path not found"), {}},
        {dir, open(dir, "75 Path/File access error"), {}},
        {dir + "bad_start_time.csv", format(dir + "bad_start_time.csv", "3/16/99 25:00"), {"Before"}},
        {dir + "bad_end_time.csv", format(dir + "bad_end_time.csv", "3/16/99 9:75"), {"Before"}},
        {dir + "header_row.csv", format(dir + "header_row.csv", "DATE START TIME"), {}},
        {dir + "ends_inside_record.csv",
         reading(dir + "ends_inside_record.csv", "62 Input past end of file"),
         {"Complete"}},
        {dir + "unclosed_quote.csv", reading(dir + "unclosed_quote.csv", "62 Input past end of file"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const FreshLoad load(c.path);
        EXPECT_EQ(load.messages.Texts(), std::vector<std::string>{c.message});
        // Every message is shown with the caption "VellWebObjects".
        EXPECT_EQ(load.messages.Captions(), std::vector<std::string>{"VellWebObjects"});
        // Records before the failing one stay loaded, as "Before" and "Complete" show.
        EXPECT_EQ(load.descriptions, c.descriptions);
    }
}

// An empty row of a sheet saved as text is four empty fields: skipped as a blank line, not counted
// as a record; fewer empty fields are no record of their own and still stop the load.
TEST_F(ScheduleReaderTest, FourEmptyFieldsAreAnEmptyRow) {
    struct Case {
        std::string text;
        FieldSeparator separator;
        std::vector<std::string> descriptions;
        std::vector<std::string> messages;
    };
    // Blanks and an empty quoted field also count as empty, and a record may leave both times
    // empty.
    const Case cases[] = {
        {",,,\n3/15/1999,9:00,10:00,a\n , ,\"\", \n,,,\n3/16/1999,,,b\n,,,\n", FieldSeparator::Comma, {"a", "b"}, {}},
        {";;;\n3/15/1999;;;a\n;;;\n", FieldSeparator::Semicolon, {"a"}, {}},
        {"3/15/1999\t\t\ta\n\t\t\t\n3/16/1999\t\t\tb\n", FieldSeparator::Tab, {"a", "b"}, {}},
        {",,,\n,,,\n", FieldSeparator::Comma, {}, {}},
        {"3/15/1999,,,a\n,,\n3/16/1999,,,b\n", FieldSeparator::Comma, {"a"},
         {"Format Error in File: t.csv   should be in mm/dd/yy hh:mm Format.\r\nError: 13 Type mismatch"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SchedObjectColl loaded;
        DATE from = kCreatedToday, to = kCreatedToday;
        RecordingMessages shown;
        ScheduleFormat format;
        format.separator = c.separator;
        LoadScheduleBytes(c.text, "t.csv", loaded, from, to, shown, format);
        EXPECT_EQ(DescriptionsOf(loaded), c.descriptions);
        EXPECT_EQ(shown.Texts(), c.messages);
        // The starting date is checked only when something loaded.
        if (!c.descriptions.empty()) {
            EXPECT_EQ(from, Day(1999, 3, 15));
        }
    }
}

// Writes count records, all on or after 1 January 2000, in order.
std::string WriteSchedule(const std::filesystem::path& dir, int count) {
    const std::filesystem::path path = dir / ("schedule_" + std::to_string(count) + ".csv");
    std::ofstream out(path, std::ios::binary);
    const DATE firstDay = Day(2000, 1, 1);
    // Ten records per day, hours 8 to 17, so the order holds: i=0 gives 01/01/2000 8:00 to 9:00,
    // and i=32766 gives day 3276 at 14:00 to 15:00.
    for (int i = 0; i < count; ++i)
        out << FormatDate(AddDays(firstDay, i / 10), "mm/dd/yyyy") << "," << (8 + i % 10) << ":00," << (9 + i % 10)
            << ":00,Item " << i << "\r\n";
    return path.string();
}

// Each test gets its own directory under the gtest temp dir, named after the test and removed
// afterwards.
class LargeScheduleTest : public ScheduleReaderTest {
protected:
    void SetUp() override {
        dir = std::filesystem::path(::testing::TempDir()) /
              ("tidemark_reader_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::filesystem::path dir;
};

TEST_F(LargeScheduleTest, RecordCounterHolds32767Records) {
    Load(WriteSchedule(dir, 32767));
    EXPECT_EQ(items.Count(), 32767);
    EXPECT_TRUE(messages.Texts().empty());
    EXPECT_EQ(first, Day(2000, 1, 1));
    // The last record, i=32766, falls on day 32766/10 = 3276 after 1 January 2000.
    EXPECT_EQ(last, AddDays(Day(2000, 1, 1), 3276));
}

// Two empty rows after the largest count cause no overflow, so they are not counted as records.
TEST_F(LargeScheduleTest, EmptyRowsDoNotCountTowardsTheLimit) {
    const std::string path = WriteSchedule(dir, 32767);
    std::ofstream(path, std::ios::app | std::ios::binary) << ",,,\r\n,,,\r\n";
    Load(path);
    EXPECT_EQ(items.Count(), 32767);
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(LargeScheduleTest, The32768thRecordOverflowsTheCounter) {
    const std::string path = WriteSchedule(dir, 32768);
    Load(path);
    // The 32768th record stops the load with error 6 while the 32767 before it stay loaded.
    EXPECT_EQ(items.Count(), 32767);
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"Error Reading File: " + path + " could not be opened.\r\nError: 6 Overflow"});
}

}  // namespace
}  // namespace vell::test
