// The html5 pages in other locales: names, the date heading, the clock, the week's first day and
// the catalogue's words, with English words for a language the catalogue does not know.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "CalendarTestSupport.h"
#include "VellWebObjects/calendar/VellDaywheel.h"

namespace vell::test {
namespace {

bool Contains(const std::string& page, std::string_view piece) { return page.find(piece) != std::string::npos; }

/// The page of Tuesday 2 April 2024 with one item from 14:05 to 15:00, in the locale, week start 0;
/// with allDays every day of March and April has a page.
std::string AprilPage(const std::string& tag, int32_t firstDayOfWeek = 0, bool allDays = false) {
    RecordingMessages messages;
    VellDaywheel calendar(messages);
    calendar.Set("PageFormat", PageFormat::Html5);
    calendar.Set("Locale", tag);
    calendar.Set("FirstDayOfWeek", firstDayOfWeek);
    calendar.Set("GenerateAllDays", allDays);
    calendar.Set("GenerationType", Serial(USER_RANGE));
    calendar.Set("GenerationStartDate", Day(2024, 3, 1));
    calendar.Set("GenerationEndDate", Day(2024, 4, 30));
    calendar.ScheduleCollection()->Add(Day(2024, 3, 5, 9), Day(2024, 3, 5, 10), "x");
    calendar.ScheduleCollection()->Add(Day(2024, 4, 2, 14, 5), Day(2024, 4, 2, 15), "y");
    return calendar.GetHTML(Day(2024, 4, 2));
}

struct LocaleCase {
    const char* tag;
    std::string_view heading;     // the <h1>
    std::string_view monthLink;   // the month list's link to March
    std::string_view startTime;   // 14:05 on the locale's clock
    std::string_view firstHead;   // the full name of the grid's first column
    std::string_view timeColumn;  // the catalogue's word
    std::string_view noun;        // the catalogue's site title
};

void PrintTo(const LocaleCase& c, std::ostream* os) { PrintLabel(c.tag, os); }

class LocaleTable : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleTable, NamesDatesTimesAndWordsFollowTheLocale) {
    const LocaleCase& c = GetParam();
    const std::string page = AprilPage(c.tag);
    EXPECT_TRUE(Contains(page, "<html lang=\"" + std::string(c.tag) + "\">")) << page;
    EXPECT_TRUE(Contains(page, "<h1>" + std::string(c.heading) + "</h1>")) << page;
    EXPECT_TRUE(Contains(page, "\">" + std::string(c.monthLink) + "</a></li>")) << page;
    EXPECT_TRUE(Contains(page, "<time datetime=\"2024-04-02T14:05\">" + std::string(c.startTime) + "</time>")) << page;
    EXPECT_TRUE(Contains(page, "<thead><tr><th scope=\"col\"><abbr title=\"" + std::string(c.firstHead) + "\">"))
        << page;
    EXPECT_TRUE(Contains(page, "<th scope=\"col\">" + std::string(c.timeColumn) + "</th>")) << page;
    EXPECT_TRUE(Contains(page, "<p class=\"site-title\">" + std::string(c.noun) + "</p>")) << page;
}

INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleTable,
    ::testing::Values(
        LocaleCase{"en-US", "Tuesday, April 2, 2024", "March 2024", "2:05\u202fPM", "Sunday", "Time", "Calendar"},
        LocaleCase{"en-GB", "Tuesday, 2 April 2024", "March 2024", "14:05", "Monday", "Time", "Calendar"},
        LocaleCase{"de-DE", "Dienstag, 2. April 2024", "März 2024", "14:05", "Montag", "Zeit", "Kalender"},
        LocaleCase{"de-AT", "Dienstag, 2. April 2024", "März 2024", "14:05", "Montag", "Zeit", "Kalender"},
        LocaleCase{"fr-FR", "mardi 2 avril 2024", "mars 2024", "14:05", "lundi", "Heure", "Calendrier"},
        LocaleCase{"es-ES", "martes, 2 de abril de 2024", "marzo de 2024", "14:05", "lunes", "Hora", "Calendario"},
        LocaleCase{"nl-NL", "dinsdag 2 april 2024", "maart 2024", "14:05", "maandag", "Tijd", "Kalender"},
        LocaleCase{"it-IT", "martedì 2 aprile 2024", "marzo 2024", "14:05", "lunedì", "Ora", "Calendario"},
        LocaleCase{"pl-PL", "wtorek, 2 kwietnia 2024", "marzec 2024", "14:05", "poniedziałek", "Godzina", "Kalendarz"},
        LocaleCase{"ja-JP", "2024年4月2日火曜日", "2024年3月", "14:05", "日曜日", "時刻", "カレンダー"},
        LocaleCase{"zh-CN", "2024年4月2日星期二", "2024年3月", "14:05", "星期一", "时间", "日历"}));

struct WeekStartCase {
    const char* label;
    const char* tag;
    int32_t firstDayOfWeek;
    std::string_view firstHead;  // full name of the first column
    int leadingBlanks;           // empty cells before 1 April 2024, a Monday
    std::string_view dayOne = "1";  // the 1st in the locale's digits
};

void PrintTo(const WeekStartCase& c, std::ostream* os) { PrintLabel(c.label, os); }

class WeekStartTable : public ::testing::TestWithParam<WeekStartCase> {};

TEST_P(WeekStartTable, GridStartsOnTheChosenOrTheLocalesDay) {
    const WeekStartCase& c = GetParam();
    const std::string page = AprilPage(c.tag, c.firstDayOfWeek);
    EXPECT_TRUE(Contains(page, "<thead><tr><th scope=\"col\"><abbr title=\"" + std::string(c.firstHead) + "\">"));
    std::string firstRow = "<tbody>\n<tr>";
    for (int n = 0; n < c.leadingBlanks; ++n) firstRow += "<td></td>";
    EXPECT_TRUE(Contains(page, firstRow + "<td><a href=\"20240401.htm\"") || Contains(page, firstRow + "<td>" + std::string(c.dayOne) + "</td>"))
        << page;
    // Every week row holds seven cells.
    const size_t body = page.find("<tbody>", page.find("<table class=\"month\">"));
    const std::string grid = page.substr(body, page.find("</tbody>", body) - body);
    size_t rows = 0, cells = 0;
    for (size_t at = grid.find("<tr>"); at != std::string::npos; at = grid.find("<tr>", at + 1)) ++rows;
    for (size_t at = grid.find("<td"); at != std::string::npos; at = grid.find("<td", at + 1)) ++cells;
    EXPECT_EQ(cells, rows * 7);
}

INSTANTIATE_TEST_SUITE_P(WeekStarts, WeekStartTable,
                         ::testing::Values(WeekStartCase{"en-US locale: Sunday", "en-US", 0, "Sunday", 1},
                                           WeekStartCase{"de-DE locale: Monday", "de-DE", 0, "Montag", 0},
                                           WeekStartCase{"ar-EG locale: Saturday", "ar-EG", 0, "السبت", 2, "١"},
                                           WeekStartCase{"en-US set to Monday", "en-US", 2, "Monday", 0},
                                           WeekStartCase{"de-DE set to Sunday", "de-DE", 1, "Sonntag", 1},
                                           WeekStartCase{"en-US set to Tuesday", "en-US", 3, "Tuesday", 6},
                                           WeekStartCase{"en-US set to Saturday", "en-US", 7, "Saturday", 2}));

// The heading, the grid and the item's time name the same day, counted in the proleptic Gregorian
// calendar as std::chrono counts it, before the calendar reform and after it.
TEST(Html5LocaleTest, HeadingGridAndTimeNameTheSameDayInEveryCentury) {
    using namespace std::chrono;
    const year_month_day days[] = {1500y / March / 15, 1582y / October / 4, 1582y / October / 15,
                                   1752y / September / 10, 1900y / February / 28, 9999y / December / 31};
    const char* const weekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    const char* const months[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};
    for (const year_month_day& ymd : days) {
        const int y = static_cast<int>(ymd.year());
        const unsigned m = static_cast<unsigned>(ymd.month());
        const unsigned d = static_cast<unsigned>(ymd.day());
        SCOPED_TRACE(y);
        RecordingMessages messages;
        VellDaywheel calendar(messages);
        calendar.Set("PageFormat", PageFormat::Html5);
        calendar.Set("Locale", "en-US");
        calendar.Set("GenerationType", Serial(USER_RANGE));
        calendar.Set("GenerationStartDate", Day(y, m, d));
        calendar.Set("GenerationEndDate", Day(y, m, d));
        calendar.ScheduleCollection()->Add(Day(y, m, d, 9), Day(y, m, d, 10), "x");
        const std::string page = calendar.GetHTML(Day(y, m, d));
        const std::string heading = std::string(weekdays[weekday(sys_days(ymd)).c_encoding()]) + ", " +
                                    months[m - 1] + " " + std::to_string(d) + ", " + std::to_string(y);
        EXPECT_TRUE(Contains(page, "<h1>" + heading + "</h1>")) << heading;
        EXPECT_TRUE(Contains(page, "<td aria-current=\"date\">" + std::to_string(d) + "</td>"));
        char datetime[32];
        std::snprintf(datetime, sizeof datetime, "datetime=\"%04d-%02u-%02uT09:00\"", y, m, d);
        EXPECT_TRUE(Contains(page, datetime)) << datetime;
    }
}


/// The page's text as a visitor reads it: tags dropped, attributes with them.
std::string VisibleText(const std::string& page) {
    std::string text;
    bool inTag = false;
    for (const char c : page.substr(page.find("<body>"))) {
        if (c == '<') inTag = true;
        else if (c == '>') inTag = false;
        else if (!inTag) text.push_back(c);
    }
    return text;
}

struct DirectionCase {
    const char* tag;
    bool rightToLeft;
    std::string_view dayTwo;           // the grid's current day (2 April) in the locale's digits
    std::string_view foreignDigit;     // a digit of another numbering system, never on the page
};

void PrintTo(const DirectionCase& c, std::ostream* os) { PrintLabel(c.tag, os); }

class DirectionTable : public ::testing::TestWithParam<DirectionCase> {};

// ICU decides the direction; dates in running text are isolated; the grid's numbers, the heading
// and the links' accessible names use the same digits, so that a link's name contains its text.
TEST_P(DirectionTable, DirectionAndDigitsFollowTheLocale) {
    const DirectionCase& c = GetParam();
    const std::string page = AprilPage(c.tag, 0, true);
    const std::string html = "<html lang=\"" + std::string(c.tag) + "\"";
    EXPECT_TRUE(Contains(page, html + (c.rightToLeft ? " dir=\"rtl\">" : ">"))) << page;
    EXPECT_TRUE(Contains(page, "<td aria-current=\"date\">" + std::string(c.dayTwo) + "</td>")) << page;
    EXPECT_TRUE(Contains(page, ": <bdi>")) << page;
    const std::string text = VisibleText(page);
    EXPECT_FALSE(Contains(text, c.foreignDigit)) << text;
    // Each grid link's name (its full date) holds the number it shows.
    const std::string label = "aria-label=\"";
    size_t links = 0;
    for (size_t at = page.find(label); at != std::string::npos; at = page.find(label, at + 1)) {
        const size_t nameEnd = page.find('"', at + label.size());
        const std::string name = page.substr(at + label.size(), nameEnd - at - label.size());
        const size_t shownStart = page.find('>', nameEnd) + 1;
        const std::string shown = page.substr(shownStart, page.find('<', shownStart) - shownStart);
        if (page.compare(page.rfind('<', at), 3, "<a ") != 0) continue;  // the navigation's own names
        ++links;
        EXPECT_TRUE(Contains(name, shown)) << name << " / " << shown;
    }
    EXPECT_EQ(links, 29u);  // every day of April but the page's own
}

INSTANTIATE_TEST_SUITE_P(Directions, DirectionTable,
                         ::testing::Values(DirectionCase{"ar-EG", true, "٢", "0"},
                                           DirectionCase{"fa-IR", true, "۲", "0"},
                                           DirectionCase{"he-IL", true, "2", "٠"},
                                           DirectionCase{"en-US-u-nu-arab", false, "٢", "3"},
                                           DirectionCase{"ja-JP", false, "2", "٠"},
                                           DirectionCase{"en-US", false, "2", "٢"}));

}  // namespace
}  // namespace vell::test
