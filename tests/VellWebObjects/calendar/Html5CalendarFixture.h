// A calendar set to html5 pages, with the schedule's items and a user range set directly, for the
// tests of what its pages link.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "CalendarTestSupport.h"
#include "VellWebObjects/calendar/VellDaywheel.h"

namespace vell::test {

class Html5Calendar : public ::testing::Test {
protected:
    void SetUp() override { calendar.SetPageFormat(PageFormat::Html5); }
    void Add(DATE start, std::string text = "item") {
        calendar.ScheduleCollection()->Add(start, start, std::move(text));
    }
    void UserRange(DATE first, DATE last, bool allDays) {
        calendar.SetGenerationType(Serial(USER_RANGE));
        calendar.SetGenerationStartDate(first);
        calendar.SetGenerationEndDate(last);
        calendar.SetGenerateAllDays(allDays);
    }

    RecordingMessages messages;
    VellDaywheel calendar{messages};
};

}  // namespace vell::test
