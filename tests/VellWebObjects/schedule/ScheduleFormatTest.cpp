// Schedule files written other ways than the default: each format option loads the same items.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VellWebObjects/schedule/ScheduleReader.h"
#include "tests/support/Day.h"
#include "tests/support/RecordingMessages.h"

namespace vell::test {
namespace {

// Every fixture path is built under the TIDEMARK_FIXTURES directory plus "/schedule/format/", so
// each case names only the file.
std::string Fixture(const std::string& name) { return std::string(TIDEMARK_FIXTURES) + "/schedule/format/" + name; }

// One parameter of the suite: the fixture to read, the format passed to the load, and the
// description the first record must carry; all other expectations are shared by every case.
struct FormatCase {
    const char* file;
    ScheduleFormat format;
    // The semicolon and tab cases expect a comma inside this description, which those separators
    // leave as plain text.
    const char* firstDescription;
};

// Fills ScheduleFormat in member order {order, separator, header}, which is not the argument
// order; for example With(FieldSeparator::Tab) gives {MonthFirst, Tab, false}.
ScheduleFormat With(FieldSeparator separator, DateOrder order = DateOrder::MonthFirst, bool header = false) {
    return {order, separator, header};
}

class ScheduleFormatTest : public ::testing::TestWithParam<FormatCase> {};

// Every fixture holds the same two records: 3/15/1999 9:00-10:30 and 3/16/1999 all day "Holiday".
TEST_P(ScheduleFormatTest, LoadsBothRecords) {
    const FormatCase& c = GetParam();
    SchedObjectColl items;
    DATE first, last;
    RecordingMessages messages;
    LoadSpreadsheet(Fixture(c.file), items, first, last, messages, c.format);
    // The streamed text is built only when the check fails, that is when at least one message
    // exists, so front() has an element to return.
    EXPECT_TRUE(messages.Texts().empty()) << messages.Texts().front();
    // ASSERT stops the test here on a wrong count, so the 1-based Item(1) and Item(2) below are
    // reached only when both exist.
    ASSERT_EQ(items.Count(), 2);
    EXPECT_EQ(items.Item(1)->DateStart(), Day(1999, 3, 15, 9, 0));
    EXPECT_EQ(items.Item(1)->DateEnd(), Day(1999, 3, 15, 10, 30));
    EXPECT_EQ(items.Item(1)->Description(), c.firstDescription);
    EXPECT_EQ(items.Item(2)->DateStart(), Day(1999, 3, 16));
    EXPECT_EQ(items.Item(2)->Description(), "Holiday");
    // The schedule dates carry the day alone: the 9:00 start of the first record does not appear
    // in first.
    EXPECT_EQ(first, Day(1999, 3, 15));
    EXPECT_EQ(last, Day(1999, 3, 16));
}

// Each Detect case reads the same file as an explicit separator case beside it, so detection must
// reach the same items.
INSTANTIATE_TEST_SUITE_P(
    Files, ScheduleFormatTest,
    ::testing::Values(FormatCase{"semicolon.csv", With(FieldSeparator::Semicolon), "Staff meeting, room 2"},
                      FormatCase{"semicolon.csv", With(FieldSeparator::Detect), "Staff meeting, room 2"},
                      FormatCase{"tab.csv", With(FieldSeparator::Tab), "Staff meeting, room 2"},
                      FormatCase{"tab.csv", With(FieldSeparator::Detect), "Staff meeting, room 2"},
                      FormatCase{"day_first.csv", With(FieldSeparator::Comma, DateOrder::DayFirst), "Staff meeting"},
                      FormatCase{"day_first.csv", With(FieldSeparator::Detect, DateOrder::DayFirst), "Staff meeting"},
                      FormatCase{"dotted.csv", With(FieldSeparator::Comma, DateOrder::DayFirst), "Staff meeting"},
                      FormatCase{"year_first.csv", With(FieldSeparator::Comma, DateOrder::YearFirst), "Staff meeting"},
                      FormatCase{"header.csv", With(FieldSeparator::Comma, DateOrder::MonthFirst, true),
                                 "Staff meeting"},
                      // UTF-16 is decoded with the default format: no option is needed for it.
                      FormatCase{"utf16le.csv", {}, "Caf\xC3\xA9 \xF0\x9F\x98\x80"},
                      FormatCase{"utf16be.csv", {}, "Caf\xC3\xA9 \xF0\x9F\x98\x80"}));

// The default reads these files as it always has: the first record that does not fit stops the load.
TEST(ScheduleFormatDefaultTest, OtherFormatsStillStopWithTodaysMessage) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"day_first.csv", " 15/03/1999 9:00 should be in mm/dd/yy hh:mm Format."},
        {"header.csv", " Date Start should be in mm/dd/yy hh:mm Format."},
        {"dotted.csv", " 15.03.1999 9:00 should be in mm/dd/yy hh:mm Format."},
    };
    // Each file is read with no format argument, so the default applies and the expected text is
    // searched for as a substring of the one message.
    for (const auto& [file, expected] : cases) {
        SchedObjectColl items;
        DATE first, last;
        RecordingMessages messages;
        LoadSpreadsheet(Fixture(file), items, first, last, messages);
        ASSERT_EQ(messages.Texts().size(), 1u) << file;
        EXPECT_NE(messages.Texts()[0].find(expected), std::string::npos) << messages.Texts()[0];
        // No item loads because each file's first record is the one that fails.
        EXPECT_EQ(items.Count(), 0) << file;
    }
}

TEST(ScheduleFormatDefaultTest, FormatErrorNamesTheChosenOrder) {
    SchedObjectColl items;
    DATE first, last;
    RecordingMessages messages;
    // Under DayFirst, 3/15/1999 asks for month 15, so the one record fails and the message names
    // dd/mm/yy instead of mm/dd/yy.
    LoadScheduleBytes("3/15/1999,9:00,,x\n", "f.csv", items, first, last, messages,
                      With(FieldSeparator::Comma, DateOrder::DayFirst));
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_NE(messages.Texts()[0].find("3/15/1999 9:00 should be in dd/mm/yy hh:mm Format."), std::string::npos);
}

TEST(DetectSeparatorTest, MostFrequentOutsideQuotesWithCommaOnTies) {
    // Three semicolons against four commas that sit inside quotes and are not counted; a
    // one-to-one tie and an empty line both give Comma.
    EXPECT_EQ(DetectSeparator("a;b;c;\"d,e,f,g\""), FieldSeparator::Semicolon);
    EXPECT_EQ(DetectSeparator("a\tb\tc\td, e"), FieldSeparator::Tab);
    EXPECT_EQ(DetectSeparator("a,b;c"), FieldSeparator::Comma);
    EXPECT_EQ(DetectSeparator(""), FieldSeparator::Comma);
}

}  // namespace
}  // namespace vell::test
