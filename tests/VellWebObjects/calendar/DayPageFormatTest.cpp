// The page-format seam: the file name rule every link follows, the table that chooses a format,
// and the one month list the calendar keeps for whichever format writes its pages.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "CalendarTestSupport.h"
#include "VellWebObjects/calendar/DayPageFormat.h"
#include "VellWebObjects/calendar/DaywheelCore.h"
#include "VellWebObjects/calendar/PageFileName.h"
#include "VellWebObjects/dates/DateOperations.h"
#include "errors/AutomationError.h"

namespace vell::test {
namespace {

TEST(PageFileName, PrefixDayAndExtension) {
    const struct {
        const char* prefix;
        DATE day;
        const char* name;
    } cases[] = {
        {"", Day(1999, 3, 10), "19990310.htm"},
        {"cal", Day(1999, 3, 10, 23, 59), "cal19990310.htm"},  // the time of day is not part of it
        {"club-", Day(2000, 12, 31), "club-20001231.htm"},
        {"a b", Day(100, 1, 1), "a b01000101.htm"},  // the prefix as it is; links escape it themselves
        {"", DATE{1e300}, "99991231.htm"},           // out-of-range serials name the nearest day, as dates print
        {"", DATE{-1.25}, "18991229.htm"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PageFileName(c.prefix, c.day), c.name);
        EXPECT_EQ(PageFileName(c.prefix, c.day), c.prefix + FormatDate(c.day, "yyyymmdd") + ".htm");
    }
}

TEST(PageFileName, TheCalendarNamesItsPagesUnderItsPrefix) {
    DaywheelCore core;
    core.settings.htmlPrefix = "cal";
    EXPECT_EQ(core.PageFileName(Day(1999, 3, 10, 9)), "cal19990310.htm");
}

TEST(DayPageFormatTable, KnowsEachFormatAndRefusesOtherNumbers) {
    for (const PageFormat format : {PageFormat::Classic, PageFormat::Html5}) {
        EXPECT_TRUE(IsPageFormat(format));
        EXPECT_NE(MakeDayPageFormat(format), nullptr);
    }
    for (const int number : {-1, 2, 99}) {
        EXPECT_FALSE(IsPageFormat(static_cast<PageFormat>(number)));
        EXPECT_THROW(MakeDayPageFormat(static_cast<PageFormat>(number)), AutomationError);
    }
}

// A core whose month index lists March, April and May 1999.
class SharedMonthList : public ::testing::Test {
protected:
    SharedMonthList() {
        core.settings.generationType = Serial(SPREADSHEET_RANGE);
        core.mdtFirstDate = Day(1999, 3, 1);
        core.mdtLastDate = Day(1999, 5, 31);
        for (std::string* colour : {&core.settings.backGroundColor, &core.settings.headingBackgroundColor,
                                    &core.settings.headingTextColor, &core.settings.calColor, &core.settings.shadeColor})
            *colour = "#cdedff";  // the html5 format takes only CSS colours
        for (unsigned month : {3u, 4u, 5u}) core.collection->Add(Day(1999, month, 3), Day(1999, month, 3), "x");
    }

    /// The page a calendar that never wrote another one writes with the core's settings.
    std::string FreshPage(DATE day) {
        DaywheelCore fresh;
        fresh.settings = core.settings;
        fresh.mdtFirstDate = core.mdtFirstDate;
        fresh.mdtLastDate = core.mdtLastDate;
        fresh.collection = core.collection;
        return fresh.GetHTML(day);
    }

    DaywheelCore core;
};

TEST_F(SharedMonthList, FollowsAChangeOfFormatWithoutARebuild) {
    core.settings.pageFormat = PageFormat::Html5;
    core.GetHTML(Day(1999, 3, 3));
    core.settings.pageFormat = PageFormat::Classic;  // set directly: the month index stays as it was
    const std::string classic = core.GetHTML(Day(1999, 3, 3));
    EXPECT_EQ(classic, FreshPage(Day(1999, 3, 3)));
    core.settings.pageFormat = PageFormat::Html5;
    EXPECT_EQ(core.GetHTML(Day(1999, 4, 3)), FreshPage(Day(1999, 4, 3)));
}

TEST_F(SharedMonthList, FollowsTheLocaleAndThePrefix) {
    core.settings.pageFormat = PageFormat::Html5;
    core.GetHTML(Day(1999, 3, 3));
    core.settings.locale = "de-DE";
    core.settings.htmlPrefix = "club-";
    const std::string page = core.GetHTML(Day(1999, 3, 3));
    EXPECT_EQ(page, FreshPage(Day(1999, 3, 3)));
    EXPECT_NE(page.find("<a href=\"club-19990403.htm\">April 1999</a>"), std::string::npos) << page;
    EXPECT_NE(page.find("<a href=\"club-19990503.htm\">Mai 1999</a>"), std::string::npos) << page;
}

}  // namespace
}  // namespace vell::test
