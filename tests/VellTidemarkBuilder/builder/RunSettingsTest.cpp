// RunSettings: the defaults of a fresh run, and each setting reaching the builder value it stands for.
#include <gtest/gtest.h>

#include "BuilderFakes.h"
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
    EXPECT_EQ(settings.msPreInclude, kDefaultPreInclude);
    EXPECT_EQ(settings.msPostInclude, kDefaultPostInclude);
    EXPECT_EQ(settings.msSpreadsheetFile + settings.msPrefix + settings.msOutputDir, "");
}

TEST(RunSettingsTest, ApplyToFillsEverySettingAndLeavesThePreviewFile) {
    RunSettings settings;
    settings.msSpreadsheetFile = "/data/s.csv";
    settings.msPrefix = "cal";
    settings.msOutputDir = "/srv/www";
    settings.msPreInclude = "<pre>";
    settings.msPostInclude = "<post>";
    settings.mdtSelected = Day(1999, 3, 15);
    settings.mdtStartDate = Day(1999, 3, 1);
    settings.mdtEndDate = Day(1999, 3, 31);
    settings.mnGenerateOption = USER_RANGE;
    settings.mbGenerateAllDays = true;
    settings.scheduleFormat = {DateOrder::DayFirst, FieldSeparator::Semicolon, true};
    settings.mbWriteFeed = true;
    settings.msTimeZone = "Europe/Berlin";
    HTMLBuilder builder(BuilderServices{});
    builder.msFileName = "/tmp/Vellpreview.htm";
    settings.ApplyTo(builder);
    EXPECT_EQ(builder.msSpreadsheetFile, "/data/s.csv");
    EXPECT_EQ(builder.msOutputPrefix, "cal");
    EXPECT_EQ(builder.msOutputDir, "/srv/www");
    EXPECT_EQ(builder.msPreInclude, "<pre>");
    EXPECT_EQ(builder.msPostInclude, "<post>");
    EXPECT_EQ(builder.mdtShow, Day(1999, 3, 15));
    EXPECT_EQ(builder.mdtStartDate, Day(1999, 3, 1));
    EXPECT_EQ(builder.mdtEndDate, Day(1999, 3, 31));
    EXPECT_EQ(builder.mnGenerateOption, USER_RANGE);
    EXPECT_TRUE(builder.mbGenerateAllDays);
    EXPECT_EQ(builder.mScheduleFormat, (ScheduleFormat{DateOrder::DayFirst, FieldSeparator::Semicolon, true}));
    EXPECT_TRUE(builder.mbWriteFeed);
    EXPECT_EQ(builder.msTimeZone, "Europe/Berlin");
    EXPECT_EQ(builder.msFileName, "/tmp/Vellpreview.htm");
    EXPECT_EQ(builder.mctlProgressBar, nullptr);
}

}  // namespace
}  // namespace vell::test
