// Whole html5 day pages against hand-checked expected files in tests/fixtures/calendar/html5.
#include <gtest/gtest.h>

#include "CalendarTestSupport.h"
#include "VellWebObjects/calendar/VellDaywheel.h"
#include "tests/support/ExpectGolden.h"

namespace vell::test {
namespace {

class Html5GoldenPage : public ::testing::Test {
protected:
    void SetUp() override { calendar.Set("PageFormat", PageFormat::Html5); }
    void LoadSample() {
        calendar.Set("GenerationType", Serial(SPREADSHEET_RANGE));
        calendar.Set("SpreadsheetFileName", std::string(TIDEMARK_EXAMPLES) + "/sample-schedule.csv");
        ASSERT_TRUE(messages.shown.empty());
    }
    void Add(DATE start, DATE end, std::string text) {
        calendar.ScheduleCollection()->Add(start, end, std::move(text));
    }
    /// An item as a schedule's named columns give it.
    void AddWithDetails(DATE start, DATE end, std::string text, std::string location, std::string link,
                        std::string category) {
        const auto item = calendar.ScheduleCollection()->Add(start, end, std::move(text));
        item->SetLocation(std::move(location));
        item->SetLink(std::move(link));
        item->SetCategory(std::move(category));
    }

    RecordingMessages messages;
    VellDaywheel calendar{messages};
};

// The sample schedule's busiest day, in the default locale, with the default header and footer.
TEST_F(Html5GoldenPage, SampleDay) {
    LoadSample();
    ExpectGolden("calendar/html5/sample_day.htm", calendar.GetHTML(Day(2024, 4, 6)));
}

// Markup in descriptions and in the site title is text; addresses become links; the user's header
// and footer HTML go in as they are; a prefix names the linked pages, the style sheet and the
// items' one-event files; times without an end, without any time and past midnight.
TEST_F(Html5GoldenPage, BusyDayWithEscapingAndLinks) {
    calendar.Set("GenerationType", Serial(USER_RANGE));
    calendar.Set("GenerationStartDate", Day(1999, 2, 1));
    calendar.Set("GenerationEndDate", Day(1999, 3, 31));
    calendar.Set("HTMLPrefix", "club-");
    calendar.Set("SiteTitle", "Tom & Jerry's <Club>");
    calendar.Set("PreCalHTML", "<p class=\"banner\"><img src=\"logo.png\" alt=\"Club\"></p>");
    calendar.Set("PostCalHTML", "<p>Contact: <a href=\"mailto:desk@example.org\">desk</a></p>");
    Add(Day(1999, 2, 20, 10), Day(1999, 2, 20, 11), "February item");
    Add(Day(1999, 3, 10), Day(1999, 3, 10), "Harbour office closed");  // no times: all day
    Add(Day(1999, 3, 10, 7), Day(1999, 3, 10), "Early crane slot");    // no end time: its start only
    Add(Day(1999, 3, 10, 8), Day(1999, 3, 10, 9), "Review & <b>budget</b>");
    Add(Day(1999, 3, 10, 9, 30), Day(1999, 3, 10, 9, 30), "Line one\r\nLine \"two\"\nLine 'three'");
    Add(Day(1999, 3, 10, 12), Day(1999, 3, 10, 13, 15),
        "Agenda at https://example.org/a?b=1&c=2. Map (http://maps.example.org/x)");
    Add(Day(1999, 3, 10, 22), Day(1999, 3, 10, 0, 30), "Late watch");  // ends on the next day
    Add(Day(1999, 3, 10, 23), Day(1999, 3, 11, 1), "Night shift");
    Add(Day(1999, 3, 25, 7), Day(1999, 3, 25, 8), "Later");
    ExpectGolden("calendar/html5/busy_day.htm", calendar.GetHTML(Day(1999, 3, 10)));
}

// German: Monday first, German names and 24-hour times, the catalogue's German words, and a
// month list over two years.
TEST_F(Html5GoldenPage, GermanMondayFirst) {
    calendar.Set("Locale", "de-DE");
    calendar.Set("GenerationType", Serial(USER_RANGE));
    calendar.Set("GenerationStartDate", Day(2023, 11, 1));
    calendar.Set("GenerationEndDate", Day(2024, 5, 31));
    calendar.Set("GenerateAllDays", true);
    Add(Day(2023, 11, 30, 18), Day(2023, 11, 30, 20), "Jahresversammlung");
    Add(Day(2024, 5, 15, 14), Day(2024, 5, 15, 16, 30), "Frühjahrsputz am Steg");
    Add(Day(2024, 5, 15, 19), Day(2024, 5, 15, 21), "Grillabend");
    ExpectGolden("calendar/html5/german_monday_first.htm", calendar.GetHTML(Day(2024, 5, 15)));
}


// Arabic (Egypt): right to left as ICU says, Saturday first, Arabic-Indic digits in the heading,
// the grid, the times and the links' names, the dates of the neighbouring pages isolated, and the
// Arabic catalogue's words.
TEST_F(Html5GoldenPage, ArabicRightToLeft) {
    calendar.Set("Locale", "ar-EG");
    calendar.Set("GenerationType", Serial(USER_RANGE));
    calendar.Set("GenerationStartDate", Day(2024, 3, 1));
    calendar.Set("GenerationEndDate", Day(2024, 4, 30));
    Add(Day(2024, 3, 28, 18), Day(2024, 3, 28, 20), "اجتماع النادي السنوي");
    Add(Day(2024, 4, 15, 9, 30), Day(2024, 4, 15, 11), "ورشة عمل: Tidemark 2.0");
    Add(Day(2024, 4, 15, 14), Day(2024, 4, 15, 15, 30), "زيارة الميناء");
    Add(Day(2024, 4, 20, 10), Day(2024, 4, 20, 12), "سباق القوارب");
    ExpectGolden("calendar/html5/arabic_right_to_left.htm", calendar.GetHTML(Day(2024, 4, 15)));
}

// A schedule's named columns, in German: the place with its label, the category as a label of its
// own colour (the same words, in any case, the same colour), the item's link as "Details", each
// text escaped and isolated; an item without them has none of it.
TEST_F(Html5GoldenPage, ItemsWithPlaceCategoryAndLink) {
    calendar.Set("Locale", "de-DE");
    calendar.Set("GenerationType", Serial(USER_RANGE));
    calendar.Set("GenerationStartDate", Day(2024, 5, 1));
    calendar.Set("GenerationEndDate", Day(2024, 5, 31));
    AddWithDetails(Day(2024, 5, 15, 17), Day(2024, 5, 15, 18, 30), "Jugendtraining", "Steg 3 & Slipanlage",
                   "https://example.org/training?gruppe=jugend&woche=20", "Jugend");
    AddWithDetails(Day(2024, 5, 15, 19), Day(2024, 5, 15, 21), "Grillabend", "Clubhaus", "", "");
    Add(Day(2024, 5, 15, 20), Day(2024, 5, 15, 21), "Vorstandssitzung");
    AddWithDetails(Day(2024, 5, 15, 21), Day(2024, 5, 15, 22), "Nachtsegeln", "", "", "JUGEND");
    ExpectGolden("calendar/html5/items_with_details.htm", calendar.GetHTML(Day(2024, 5, 15)));
}

// Japanese: the locale's dates and clock, grid numbers without the 日 of a formatted day, and the
// Japanese catalogue's words.
TEST_F(Html5GoldenPage, JapaneseDay) {
    calendar.Set("Locale", "ja-JP");
    calendar.Set("GenerationType", Serial(USER_RANGE));
    calendar.Set("GenerationStartDate", Day(2024, 3, 1));
    calendar.Set("GenerationEndDate", Day(2024, 4, 30));
    Add(Day(2024, 3, 28, 18), Day(2024, 3, 28, 20), "年次総会");
    Add(Day(2024, 4, 15, 9, 30), Day(2024, 4, 15, 11), "花見の会");
    Add(Day(2024, 4, 20, 10), Day(2024, 4, 20, 12), "ヨットレース");
    ExpectGolden("calendar/html5/japanese_day.htm", calendar.GetHTML(Day(2024, 4, 15)));
}

}  // namespace
}  // namespace vell::test
