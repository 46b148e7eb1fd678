// RunSettings: the defaults of a fresh run.
#include <gtest/gtest.h>

#include "VellTidemarkBuilder/builder/DefaultIncludes.h"
#include "VellTidemarkBuilder/builder/ConfigureCalendar.h"
#include "VellTidemarkBuilder/builder/RunSettings.h"
#include "VellWebObjects/calendar/SettingsTable.h"
#include "VellWebObjects/dates/DateOperations.h"

namespace vell::test {
namespace {

TEST(RunSettingsTest, DefaultsAreThoseOfTheMainWindowsLoad) {
    const DATE before = CurrentDateTime();
    const RunSettings settings = RunSettings::Defaults();
    EXPECT_GE(settings.mdtSelected, before);
    EXPECT_LT(settings.mdtSelected.Serial() - before.Serial(), 0.001);
    EXPECT_EQ(settings.mdtStartDate, settings.mdtSelected);  // one moment, time of day included
    EXPECT_EQ(settings.mdtEndDate, settings.mdtSelected);
    EXPECT_EQ(settings.mnGenerateOption, SPREADSHEET_RANGE);
    EXPECT_FALSE(settings.mbGenerateAllDays);
    EXPECT_FALSE(settings.mbWriteFeed);
    EXPECT_EQ(settings.msTimeZone, "");
    EXPECT_EQ(settings.pageFormat, PageFormatSettings{});  // classic pages, the calendar's own locale
    EXPECT_EQ(settings.pageFormat.format, PageFormat::Classic);
    EXPECT_EQ(settings.msPreInclude, kDefaultPreInclude);
    EXPECT_EQ(settings.msPostInclude, kDefaultPostInclude);
    EXPECT_EQ(settings.msSpreadsheetFile + settings.msPrefix + settings.msOutputDir, "");
}

// A value other than the row's default, of its type and within its range.
NamedValue OtherValue(const SettingRow& row) {
    switch (row.type) {
        case ValueType::Boolean: return !std::get<bool>(row.Default());
        case ValueType::Number: return std::get<int32_t>(row.Default()) == row.max ? row.min : row.max;
        case ValueType::Date: return DATE(36230.0);
        default: return std::string("Harbour Club Events");
    }
}

// A setting the table offers by an option is held by the run as the calendar's value and reaches
// the calendar of the preview and of the run as it was chosen: no field of the run stands in for it.
TEST(RunSettingsTest, TableOfferedSettingsReachTheCalendarAsChosen) {
    for (const SettingRow& row : kCalendarSettings) {
        if (row.option.empty()) continue;
        SCOPED_TRACE(row.name);
        RunSettings settings = RunSettings::Defaults();
        EXPECT_EQ(row.get(settings.calendar), row.Default());
        const NamedValue chosen = OtherValue(row);
        row.set(settings.calendar, chosen);
        for (CalendarPurpose purpose : {CalendarPurpose::Generation, CalendarPurpose::Preview})
            EXPECT_EQ(row.get(CalendarSettingsOf(settings, purpose)), chosen);
    }
}

}  // namespace
}  // namespace vell::test
