#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "VellWebObjects/automation/TypeLibrary.h"
#include "VellWebObjects/automation/include/VellWebObjects_i.h"
#include "platform/Guid.h"

namespace {

using namespace vell::automation;
using vell::platform::GuidToString;

struct Row {
    const char* name;
    const char* kinds;  // "put get", "get" or "method", in function-table order
    int32_t dispid;
    const char* help;
};

// _VellDaywheel, SchedObject and SchedObjectColl as the library publishes them.
const Row kDaywheel[] = {
    {"AddBreaksAfter", "put get", 0x68030012, ""},
    {"AddBreaksBefore", "put get", 0x68030011, ""},
    {"PostCalHTML", "put get", 0x68030010, ""},
    {"PreCalHTML", "put get", 0x6803000F, ""},
    {"GetLastDateOnSpreadsheet", "get", 0x6803000E, ""},
    {"GetFirstDateOnSpreadsheet", "get", 0x6803000D, ""},
    {"GenerationType", "put get", 0x6803000C,
     "Generation Type: 1 - Single Day, 2 - Determined by Spreadsheet Input, 3 - User defined Range."},
    {"GenerationEndDate", "put get", 0x6803000B, "User defined end date for generating HTML."},
    {"GenerationStartDate", "put get", 0x6803000A, "User Defined Start Date for generating HTML"},
    {"GenerateAllDays", "put get", 0x68030009, "Generate All Days (even for days that do not have scheduled items)."},
    {"HTMLPrefix", "put get", 0x68030008, "Prefix for all HTML Generated Pages.  Default is blank."},
    {"HeadingTextColor", "put get", 0x68030007, "HeadingTextColor - Format #000000 - default is white"},
    {"BackgroundURL", "put get", 0x68030006, "Background URL"},
    {"BackGroundColor", "put get", 0x68030005, "Background Color - Format #000000 - default is white."},
    {"HeadingBackgroundColor", "put get", 0x68030004,
     "Background color of Date Heading - Format #000000 - default is light grey"},
    {"CalColor", "put get", 0x68030003, "Calendar Color - Format #000000 - default is light blue"},
    {"ShadeColor", "put get", 0x68030002, "HTML Color for Shaded Line Items - Format #000000 - defaults to grey"},
    {"SpreadsheetFileName", "put get", 0x68030001, "File Name of Schedule spreadsheet for input"},
    {"ScheduleCollection", "get", 0x68030000, ""},
    {"GetHTML", "method", 0x60030017, ""},
    {"IsThereRefPage", "method", 0x60030023, ""},
};
const Row kSchedObject[] = {
    {"IsDateOn", "method", 0x60030003, ""},
    {"Description", "put get", 0x68030002, ""},
    {"DateEnd", "put get", 0x68030001, ""},
    {"DateStart", "put get", 0x68030000, ""},
};
const Row kSchedObjectColl[] = {
    {"Add", "method", 0x60030001, ""},
    {"Item", "get", 0, ""},
    {"Count", "get", 0x68030000, ""},
    {"Remove", "method", 0x60030002, ""},
    {"NewEnum", "get", -4, ""},
};

const char* KindName(MemberKind kind) {
    return kind == MemberKind::PropertyPut ? "put" : kind == MemberKind::PropertyGet ? "get" : "method";
}

void ExpectMembers(const MemberTable& table, std::span<const Row> rows) {
    SCOPED_TRACE(table.interfaceName);
    size_t index = 0;
    for (const Row& row : rows) {
        std::istringstream kinds(row.kinds);
        for (std::string kind; kinds >> kind; ++index) {
            ASSERT_LT(index, table.members.size()) << row.name;
            const Member& m = table.members[index];
            EXPECT_STREQ(m.name, row.name);
            EXPECT_EQ(KindName(m.kind), kind) << row.name;
            EXPECT_EQ(m.dispid, row.dispid) << row.name;
            EXPECT_STREQ(m.help, row.help) << row.name;
        }
    }
    EXPECT_EQ(index, table.members.size());
}

TEST(AutomationTypeLibrary, IdentitiesVersionEnumerationAndVersionInformation) {
    const TypeLibraryInfo& library = TheTypeLibrary();
    EXPECT_EQ(GuidToString(library.libid), "{AA34B2AF-54C0-11D2-B0B5-444553540000}");
    EXPECT_EQ(library.majorVersion, 52);
    EXPECT_EQ(library.minorVersion, 0);
    EXPECT_EQ(GuidToString(library.clsid), "{D710DCF2-D7DC-11D2-A573-32982E000000}");
    EXPECT_EQ(GuidToString(library.enumId), "{D710DCF3-D7DC-11D2-A573-32982E000000}");
    ASSERT_EQ(library.enumEntries.size(), 3u);
    EXPECT_STREQ(library.enumEntries[1].name, "SPREADSHEET_RANGE");
    EXPECT_EQ(library.enumEntries[1].value, 2);
    EXPECT_STREQ(library.enumEntries[1].help, "SPREADSHEET_RANGE");
    EXPECT_STREQ(library.version.versionText, "1.00.0002");
    EXPECT_STREQ(library.version.description, "COM Objects for generating HTML Calendars");
    EXPECT_STREQ(library.version.productName, "VellWebObjects");
    ASSERT_EQ(library.interfaces.size(), 3u);
    EXPECT_EQ(GuidToString(library.interfaces[0].iid), "{D710DCED-D7DC-11D2-A573-32982E000000}");
    EXPECT_EQ(GuidToString(library.interfaces[1].iid), "{D710DCEF-D7DC-11D2-A573-32982E000000}");
    EXPECT_EQ(GuidToString(library.interfaces[2].iid), "{D710DCF1-D7DC-11D2-A573-32982E000000}");
}

TEST(AutomationTypeLibrary, MembersInFunctionTableOrderWithDispidsAndHelpStrings) {
    const TypeLibraryInfo& library = TheTypeLibrary();
    ExpectMembers(*library.interfaces[0].members, kSchedObject);
    ExpectMembers(*library.interfaces[1].members, kSchedObjectColl);
    ExpectMembers(*library.interfaces[2].members, kDaywheel);
}

TEST(AutomationTypeLibrary, ReadOutMatchesTheReviewedText) {
    const std::string golden = std::string(VELL_AUTOMATION_TEST_DATA) + "/VellWebObjects.idl";
    const std::string actual = TypeLibraryText(TheTypeLibrary());
    if (std::getenv("UPDATE_GOLDEN")) std::ofstream(golden, std::ios::binary) << actual;
    std::ifstream in(golden, std::ios::binary);
    std::stringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(actual, expected.str()) << "set UPDATE_GOLDEN=1 to accept a reviewed change";
}

}  // namespace
