// RunSettings: the defaults of a fresh run.
#include <gtest/gtest.h>

#include "VellTidemarkBuilder/builder/DefaultIncludes.h"
#include "VellTidemarkBuilder/builder/RunSettings.h"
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

}  // namespace
}  // namespace vell::test
