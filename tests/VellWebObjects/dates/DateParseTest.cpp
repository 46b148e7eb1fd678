// ParseDateTime: the forms spreadsheets export for US English cells, and what must fail.
#include <gtest/gtest.h>

#include "VellWebObjects/dates/DateOperations.h"
#include "tests/support/Day.h"

namespace vell {
namespace {

using test::Day;

TEST(ParseDateTimeTest, AcceptedForms) {
    struct Case {
        const char* text;
        DATE date;
    };
    const Case cases[] = {
        {"3/15/99", Day(1999, 3, 15)},
        {"3/15/99 ", Day(1999, 3, 15)},  // a record with an empty time field
        {"  3/15/99  ", Day(1999, 3, 15)},
        {"03/15/1999", Day(1999, 3, 15)},
        {"3/5/1999", Day(1999, 3, 5)},
        {"3/15/99 9:00 AM", Day(1999, 3, 15, 9)},
        {"3/15/99 14:30", Day(1999, 3, 15, 14, 30)},
        {"3/15/99 09:30:15", Day(1999, 3, 15, 9, 30, 15)},
        {"3/15/99 9:00AM", Day(1999, 3, 15, 9)},
        {"3/15/99 2:05pm", Day(1999, 3, 15, 14, 5)},
        {"3/15/99 2:05:30 Pm", Day(1999, 3, 15, 14, 5, 30)},
        {"3/15/99 12:00 AM", Day(1999, 3, 15, 0)},
        {"3/15/99 12:30 PM", Day(1999, 3, 15, 12, 30)},
        {"3/15/99 0:00", Day(1999, 3, 15, 0)},
        {"3/15/99 23:59:59", Day(1999, 3, 15, 23, 59, 59)},
        {"3/15/99  9:00", Day(1999, 3, 15, 9)},
        {"1/5/29", Day(2029, 1, 5)},
        {"1/5/30", Day(1930, 1, 5)},
        {"12/31/00", Day(2000, 12, 31)},
        {"2/29/2000", Day(2000, 2, 29)},
        {"2/29/24", Day(2024, 2, 29)},
        {"1/1/0100", Day(100, 1, 1)},
        {"12/31/9999 23:59", Day(9999, 12, 31, 23, 59)},
        {"1999-03-15", Day(1999, 3, 15)},
        {"1999-03-15 09:30", Day(1999, 3, 15, 9, 30)},
        {"1999-03-15 09:30:00", Day(1999, 3, 15, 9, 30)},
        {"1999-03-15 9:30 pm", Day(1999, 3, 15, 21, 30)},
        {"March 1, 1999", Day(1999, 3, 1)},
        {"march 15, 1999 14:05", Day(1999, 3, 15, 14, 5)},
        {"December 31, 1899", Day(1899, 12, 31)},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseDateTime(c.text);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(*parsed, c.date) << c.text;
    }
}

TEST(ParseDateTimeTest, RejectedForms) {
    const char* cases[] = {
        "",
        " ",
        "DATE START TIME",  // a header row joined with its time field
        "2/30/1999",        // a day the month does not have
        "2/29/2023",
        "4/31/99",
        "13/3/24",  // no day-first guessing
        "0/15/99",
        "3/0/99",
        "3/15/999",  // a three-digit year
        "3/15/1",
        "3/15/0099",  // before the year 100
        "3/15/99 24:00",
        "3/15/99 25:00",
        "3/15/99 9:60",
        "3/15/99 9:00:60",
        "3/15/99 9:5",  // minutes have two digits
        "3/15/99 9",
        "3/15/99 0:30 AM",  // 1 to 12 with a designator
        "3/15/99 13:00 PM",
        "3/15/99 9:00 XM",
        "3/15/99 9:00 AM PM",
        "3/15/99 9:00 extra",  // trailing garbage
        "3/15/99x",
        "3/15/99,9:00",
        "3-15-99",
        "15.3.1999",
        "9:00",  // a time with no date
        "9:00 AM",
        "1999-3-15",  // ISO dates have two-digit month and day
        "1999-02-30",
        "Mar 1, 1999",
        "March 32, 1999",
        "March 1 1999",
        "Caf\xC3\xA9",
    };
    for (const char* text : cases) EXPECT_EQ(ParseDateTime(text), std::nullopt) << "'" << text << "'";
}

TEST(ParseDateTimeTest, DateOrders) {
    struct Case {
        const char* text;
        DateOrder order;
        std::optional<DATE> date;
    };
    const Case cases[] = {
        {"15/3/1999", DateOrder::DayFirst, Day(1999, 3, 15)},
        {"05/03/24 14:30", DateOrder::DayFirst, Day(2024, 3, 5, 14, 30)},
        {"15.03.1999", DateOrder::DayFirst, Day(1999, 3, 15)},
        {"15.03.99 9:00", DateOrder::DayFirst, Day(1999, 3, 15, 9, 0)},
        {"1999-03-15", DateOrder::DayFirst, Day(1999, 3, 15)},  // ISO in every order
        {"March 1, 1999", DateOrder::DayFirst, Day(1999, 3, 1)},
        {"3/15/1999", DateOrder::DayFirst, std::nullopt},
        {"31.02.1999", DateOrder::DayFirst, std::nullopt},
        {"1999/3/15", DateOrder::YearFirst, Day(1999, 3, 15)},
        {"1999/03/15 23:59", DateOrder::YearFirst, Day(1999, 3, 15, 23, 59)},
        {"1999-03-15", DateOrder::YearFirst, Day(1999, 3, 15)},
        {"99/03/15", DateOrder::YearFirst, std::nullopt},  // a year first is written in full
        {"15/3/1999", DateOrder::YearFirst, std::nullopt},
        {"15.03.1999", DateOrder::MonthFirst, std::nullopt},  // dotted dates are day first only
        {"15.03.1999", DateOrder::YearFirst, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseDateTime(c.text, c.order), c.date) << "'" << c.text << "'";
}

}  // namespace
}  // namespace vell
