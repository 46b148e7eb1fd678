// The rules of the calendar's settings as a client meets them, walked from the settings table:
// every row with a rule refuses a bad value with error 5 whichever way it comes and keeps the last
// value it took, and a refused web address never reaches a page.
#include <gmock/gmock.h>

#include "tests/VellWebObjects/automation/NamedValueTables.h"
#include "tests/VellWebObjects/automation/ValueWays.h"

namespace vell::test {
namespace {

using AutomationSettingRules = ModuleTest;
using vell::SettingRule;
using Settings = CalendarSettingsTable;

constexpr HRESULT kInvalidCall = ResultFromErrorNumber(5);

TEST_F(AutomationSettingRules, EachRuleRefusesABadValueWithError5AndKeepsTheLastGoodOne) {
    for (const vell::SettingRow& row : vell::kCalendarSettings) {
        const std::vector<vell::NamedValue> refused = BadValues(row);
        if (refused.empty()) continue;
        SCOPED_TRACE(std::string(row.name));
        ValueWays ways(NewWheel().get(), Settings::kNumbered);
        const vell::NamedValue good = Settings::Good(row);
        ASSERT_TRUE(Succeeds(ways.Put(Way::NamedValues, row.name, good)));
        for (const vell::NamedValue& value : refused) {
            for (Way way : ways.WaysOf(row.name)) {
                const Answer answer = ways.Put(way, row.name, value);
                EXPECT_TRUE(FailsWith(answer, kInvalidCall)) << Describe(value) << " through " << NameOf(way);
                if (row.rule == SettingRule::Range || row.rule == SettingRule::Choice)
                    EXPECT_EQ(answer.description, "Invalid procedure call or argument") << NameOf(way);
                else
                    EXPECT_NE(answer.description, "") << "says why, through " << NameOf(way);
            }
        }
        for (Way way : ways.WaysOf(row.name))
            EXPECT_TRUE(Holds(ways.Get(way, row.name), Settings::Stored(row, good))) << NameOf(way);
    }
}

// The site address goes into the start page's links (the feed's address), so a refused one must
// leave nothing behind there.
TEST_F(AutomationSettingRules, ARefusedWebAddressNeverReachesTheStartPage) {
    for (const vell::SettingRow& row : vell::kCalendarSettings) {
        if (row.rule != SettingRule::WebAddress) continue;
        SCOPED_TRACE(std::string(row.name));
        auto wheel = NewWheel();
        ValueWays ways(wheel.get(), Settings::kNumbered);
        ASSERT_TRUE(Succeeds(ways.Put(Way::NamedValues, "PageFormat", int32_t{1})));  // html5
        ASSERT_TRUE(Succeeds(ways.Put(Way::NamedValues, "FeedFileName", std::string("club.ics"))));
        for (const vell::NamedValue& value : BadValues(row))
            for (Way way : ways.WaysOf(row.name))
                EXPECT_TRUE(FailsWith(ways.Put(way, row.name, value), kInvalidCall)) << NameOf(way);
        auto site = wheel.query<VellWebObjects::_VellDaywheel4>();
        Bstr page;
        ASSERT_EQ(site->GetStartPage(page.put()), S_OK);
        EXPECT_THAT(page.str(), testing::Not(testing::HasSubstr("javascript:")));

        const vell::NamedValue good = Settings::Good(row);
        ASSERT_TRUE(Succeeds(ways.Put(Way::NamedValues, row.name, good)));
        ASSERT_EQ(site->GetStartPage(page.put()), S_OK);
        EXPECT_THAT(page.str(), testing::HasSubstr(std::get<std::string>(good))) << "a good address does reach it";
    }
}

}  // namespace
}  // namespace vell::test
