// Stored values become the text a person would type: serials by their number format, ISO dates
// and durations of OpenDocument cells, and which number formats show dates or times.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "VellWebObjects/schedule/sheets/CellText.h"
#include "VellWebObjects/schedule/sheets/XlsxStyles.h"

namespace vell::test {
namespace {

// Date drops the time of day, so 45306.375 gives the same day as 45306. Time rounds to the second
// and counts whole hours without wrapping at 24: 1.0625 days is 25.5 hours and reads 25:30:00, and
// -1/24 reads -01:00:00. A Date value past the ends of the calendar falls back to the plain number
// text.
TEST(CellTextTest, NumbersAreWrittenByTheirForm) {
    const struct {
        double value;
        NumberForm form;
        const char* text;
    } cases[] = {
        {45306, NumberForm::Date, "2024-01-15"},
        {45306.375, NumberForm::Date, "2024-01-15"},
        {0.375, NumberForm::Time, "09:00:00"},
        {0.3958333333333333, NumberForm::Time, "09:30:00"},
        {45306.5, NumberForm::DateTime, "2024-01-15 12:00:00"},
        {0.99999999, NumberForm::Time, "00:00:00"},  // rounds to the next midnight
        {1.0416666666666667, NumberForm::Time, "25:00:00"},  // a day or more is never wrapped
        {1.0625, NumberForm::Time, "25:30:00"},
        {-0.041666666666666664, NumberForm::Time, "-01:00:00"},
        {1.0, NumberForm::Time, "24:00:00"},
        {45306, NumberForm::Number, "45306"},
        {2.5, NumberForm::Number, "2.5"},
        {1e300, NumberForm::Date, "1e+300"},  // past the last day a date can have
        {-700000, NumberForm::Date, "-700000"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberText(c.value, c.form), c.text) << c.value;
}

// Each text goes to both parsers, and every row expects at most one of them to accept it. Serials
// count from 1899-12-30, so 1904-01-01 is 2 days to 1900 plus 4 × 365, which is 1462; the half
// second in the third row adds 0.5 / 86400. A space in place of T, a 25th hour, a duration without
// its P or with no parts, and an unknown unit are all refused.
TEST(CellTextTest, IsoDatesAndDurations) {
    const struct {
        const char* text;
        std::optional<double> date;
        std::optional<double> duration;
    } cases[] = {
        {"2024-01-15", 45306.0, std::nullopt},
        {"2024-01-15T09:00:00", 45306.375, std::nullopt},
        {"2024-01-15T12:00:00.5Z", 45306.5 + 0.5 / 86400, std::nullopt},
        {"1904-01-01", 1462.0, std::nullopt},
        {"2024-02-30", std::nullopt, std::nullopt},
        {"2024-01-15T25:00:00", std::nullopt, std::nullopt},
        {"2024-01-15 09:00", std::nullopt, std::nullopt},
        {"PT09H00M00S", std::nullopt, 0.375},
        {"PT9H30M", std::nullopt, 9.5 / 24},
        {"P1DT12H", std::nullopt, 1.5},
        {"-PT6H", std::nullopt, -0.25},
        {"PT", std::nullopt, std::nullopt},
        {"9H", std::nullopt, std::nullopt},
        {"PT9X", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseIsoDateTime(c.text), c.date) << c.text;
        EXPECT_EQ(ParseIsoDuration(c.text), c.duration) << c.text;
    }
}

// Bracketed sections, quoted text and a backslash-escaped letter do not make a code a date, so
// "days: "0 and 0\d stay numbers, while [h]:mm counts as a time. The built-in format ids are
// checked apart from the codes.
TEST(CellTextTest, FormatCodesShowDatesTimesOrNumbers) {
    const struct {
        const char* code;
        NumberForm form;
    } cases[] = {
        {"m/d/yyyy", NumberForm::Date},         {"[$-409]mmmm d, yyyy", NumberForm::Date},
        {"h:mm AM/PM", NumberForm::Time},       {"mm:ss", NumberForm::Time},
        {"[h]:mm", NumberForm::Time},           {"yyyy-mm-dd hh:mm", NumberForm::DateTime},
        {"General", NumberForm::Number},        {"0.00;[Red]-0.00", NumberForm::Number},
        {"[Magenta]#,##0", NumberForm::Number}, {"\"days: \"0", NumberForm::Number},
        {"0\\d", NumberForm::Number},
    };
    for (const auto& c : cases) EXPECT_EQ(FormOfFormatCode(c.code), c.form) << c.code;
    EXPECT_EQ(FormOfBuiltInFormat(14), NumberForm::Date);
    EXPECT_EQ(FormOfBuiltInFormat(20), NumberForm::Time);
    EXPECT_EQ(FormOfBuiltInFormat(22), NumberForm::DateTime);
    EXPECT_EQ(FormOfBuiltInFormat(0), NumberForm::Number);
    EXPECT_EQ(FormOfBuiltInFormat(49), NumberForm::Number);
}

}  // namespace
}  // namespace vell::test
