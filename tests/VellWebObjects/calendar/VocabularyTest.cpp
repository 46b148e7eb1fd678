// The vocabularies of the choices: every word reads back as its value, older words and numbers
// still read, and the numbers are those the component interface documents.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "VellWebObjects/calendar/GenerateOptions.h"
#include "VellWebObjects/calendar/PageFormat.h"
#include "VellWebObjects/dates/DateOrder.h"
#include "VellWebObjects/schedule/ScheduleFormat.h"

namespace vell {
namespace {

// Maps a number to its word through the value: the result is nullopt when the number names no
// value, so a bad number never reaches WordOf. Its signature fits the wordOf pointer in the table
// below.
template <typename Value>
std::optional<std::string_view> WordOfNumber(long long number) {
    const std::optional<Value> value = ValueOfNumber<Value>(number);
    return value ? std::optional<std::string_view>(WordOf(*value)) : std::nullopt;
}

template <typename Value>
void ExpectEveryWordRoundTrips() {
    std::set<std::string> seen;
    for (const auto& row : Vocabulary<Value>()) {
        SCOPED_TRACE(std::string(row.word));
        EXPECT_EQ(ParseWord<Value>(WordOf(row.value)), row.value);
        EXPECT_EQ(ValueOfNumber<Value>(static_cast<long long>(row.value)), row.value);
        std::string upper(row.word);
        // ASCII-only upper-casing: bytes outside a to z, non-ASCII letters included, are left as
        // they are.
        for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        EXPECT_EQ(ParseWord<Value>(upper), row.value);  // words read in any case
        // The insert's second member is false when the word was already in the set.
        EXPECT_TRUE(seen.insert(std::string(row.word)).second) << "a word names two values";
        EXPECT_NE(std::string(row.help), "");
    }
}

TEST(VocabularyTest, EveryWordOfEveryChoiceReadsBackAsItsValue) {
    ExpectEveryWordRoundTrips<DateOrder>();
    ExpectEveryWordRoundTrips<FieldSeparator>();
    ExpectEveryWordRoundTrips<PageFormat>();
    ExpectEveryWordRoundTrips<FirstDayOfWeek>();
    ExpectEveryWordRoundTrips<GENERATEOPTIONS>();
}

TEST(VocabularyTest, OlderWordsAndUnknownTextRead) {
    // The old word and its capitalised form still read as Detect, but WordOf writes auto.
    EXPECT_EQ(ParseWord<FieldSeparator>("detect"), FieldSeparator::Detect);  // the desktop program's old word
    EXPECT_EQ(ParseWord<FieldSeparator>("Detect"), FieldSeparator::Detect);
    EXPECT_EQ(ParseWord<FieldSeparator>("auto"), FieldSeparator::Detect);
    EXPECT_EQ(WordOf(FieldSeparator::Detect), "auto");
    // Empty or unknown text reads as no value rather than a default.
    EXPECT_EQ(ParseWord<DateOrder>(""), std::nullopt);
    EXPECT_EQ(ParseWord<DateOrder>("days"), std::nullopt);
    // Digits are not words: "0" parses to nothing even though 0 is classic's number.
    EXPECT_EQ(ParseWord<PageFormat>("0"), std::nullopt);  // numbers are read by ValueOfNumber only
    // Numbers outside a choice's range give nothing: PageFormat has 0 and 1 only, FirstDayOfWeek 0
    // to 7, and GENERATEOPTIONS starts at 1.
    EXPECT_EQ(ValueOfNumber<PageFormat>(2), std::nullopt);
    EXPECT_EQ(ValueOfNumber<FirstDayOfWeek>(8), std::nullopt);
    EXPECT_EQ(ValueOfNumber<FirstDayOfWeek>(-1), std::nullopt);
    EXPECT_EQ(ValueOfNumber<GENERATEOPTIONS>(0), std::nullopt);
}

TEST(VocabularyTest, NumbersAreThoseOfTheComponentInterface) {
    const struct {
        long long number;
        std::string_view word;
        // Each case pairs a number with the word it must map to through that choice's
        // WordOfNumber.
        std::optional<std::string_view> (*wordOf)(long long);
    } cases[] = {
        {0, "month", &WordOfNumber<DateOrder>},
        {1, "day", &WordOfNumber<DateOrder>},
        {2, "year", &WordOfNumber<DateOrder>},
        {0, "comma", &WordOfNumber<FieldSeparator>},
        {1, "semicolon", &WordOfNumber<FieldSeparator>},
        {2, "tab", &WordOfNumber<FieldSeparator>},
        {3, "auto", &WordOfNumber<FieldSeparator>},
        {0, "classic", &WordOfNumber<PageFormat>},
        {1, "html5", &WordOfNumber<PageFormat>},
        {0, "locale", &WordOfNumber<FirstDayOfWeek>},
        {1, "sunday", &WordOfNumber<FirstDayOfWeek>},
        {2, "monday", &WordOfNumber<FirstDayOfWeek>},
        {7, "saturday", &WordOfNumber<FirstDayOfWeek>},
        {1, "single", &WordOfNumber<GENERATEOPTIONS>},
        {2, "spreadsheet", &WordOfNumber<GENERATEOPTIONS>},
        {3, "user", &WordOfNumber<GENERATEOPTIONS>},
    };
    // The comparison fails when the number gives nullopt, since an empty optional never equals a
    // word.
    for (const auto& c : cases) EXPECT_EQ(c.wordOf(c.number), c.word) << c.number;
}

TEST(VocabularyTest, SynopsisListsTheWordsShorteningLongLists) {
    // Lists of three or four words appear in full; FirstDayOfWeek's eight become the first two, an
    // ellipsis and the last.
    EXPECT_EQ(WordChoices<DateOrder>(), "month|day|year");
    EXPECT_EQ(WordChoices<FieldSeparator>(), "comma|semicolon|tab|auto");
    EXPECT_EQ(WordChoices<FirstDayOfWeek>(), "locale|sunday|...|saturday");
}

TEST(VocabularyTest, SeparatorCharactersNameTheirSeparator) {
    EXPECT_EQ(SeparatorOfChar(','), FieldSeparator::Comma);
    EXPECT_EQ(SeparatorOfChar(';'), FieldSeparator::Semicolon);
    EXPECT_EQ(SeparatorOfChar('\t'), FieldSeparator::Tab);
    // Only comma, semicolon and tab name separators; '|' gives none.
    EXPECT_EQ(SeparatorOfChar('|'), std::nullopt);
}

}  // namespace
}  // namespace vell
