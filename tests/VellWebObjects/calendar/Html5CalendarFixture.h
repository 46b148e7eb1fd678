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
    void SetUp() override { calendar.Set("PageFormat", PageFormat::Html5); }
    void Add(DATE start, std::string text = "item") {
        calendar.ScheduleCollection()->Add(start, start, std::move(text));
    }
    void UserRange(DATE first, DATE last, bool allDays) {
        calendar.Set("GenerationType", Serial(USER_RANGE));
        calendar.Set("GenerationStartDate", first);
        calendar.Set("GenerationEndDate", last);
        calendar.Set("GenerateAllDays", allDays);
    }

    RecordingMessages messages;
    VellDaywheel calendar{messages};
};

}  // namespace vell::test
