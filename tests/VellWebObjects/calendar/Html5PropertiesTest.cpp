// The html5 format's properties: values after creation, what they refuse, and the style sheet's name
// and colours.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "CalendarTestSupport.h"
#include "VellWebObjects/calendar/VellDaywheel.h"
#include "errors/AutomationError.h"

namespace vell::test {
namespace {

// Each test gets a fresh VellDaywheel that reports through its own RecordingMessages. The calendar
// is built after messages because members initialise in declaration order.
class Html5Properties : public ::testing::Test {
protected:
    RecordingMessages messages;
    VellDaywheel calendar{messages};
};

// With no Set call, the format is Classic, the locale is en-US and the week starts at 0. The style
// sheet and site title are empty, so the sheet's file name falls back to tidemark.css.
TEST_F(Html5Properties, ValuesAfterCreation) {
    EXPECT_EQ(calendar.Settings().pageFormat, PageFormat::Classic);
    EXPECT_EQ(calendar.Settings().locale, "en-US");
    EXPECT_EQ(calendar.Settings().firstDayOfWeek, 0);
    EXPECT_EQ(calendar.Settings().styleSheet, "");
    EXPECT_EQ(calendar.StyleSheetFileName(), "tidemark.css");
    EXPECT_EQ(calendar.Settings().siteTitle, "");
}

// Runs the action and returns the number of the AutomationError it throws, or 0 when it returns
// normally. Other exception types pass through.
int32_t ErrorNumberOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const AutomationError& error) {
        return error.Number();
    }
    return 0;
}

// Like ErrorNumberOf, but also keeps the description, so a test can tell refusals with the same
// number apart. It returns {0, ""} when nothing is thrown.
std::pair<int32_t, std::string> ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const AutomationError& error) {
        return {error.Number(), error.Description()};
    }
    return {0, ""};
}

// Eight values from 0 to 7 are stored as given. The bound checks are -1, 8 and a value far out of
// range.
TEST_F(Html5Properties, FirstDayOfWeekTakesZeroToSeven) {
    for (int32_t day = 0; day <= 7; ++day) {
        calendar.Set("FirstDayOfWeek", day);
        EXPECT_EQ(calendar.Settings().firstDayOfWeek, day);
    }
    for (const int32_t bad : {-1, 8, 1000}) {
        EXPECT_EQ(ErrorNumberOf([&] { calendar.Set("FirstDayOfWeek", bad); }), 5) << bad;
        // The first loop ended by storing 7, so after each refused value the setting must still be
        // 7.
        EXPECT_EQ(calendar.Settings().firstDayOfWeek, 7) << "a refused value is not stored";
    }
}

// Accepted tags include region and script subtags, the legacy "iw" code and a -u- extension. Each
// one is stored exactly as written, with no normalising.
TEST_F(Html5Properties, LocaleTakesTagsOfLanguagesIcuKnows) {
    for (const char* tag : {"de-DE", "fr", "es-419", "nl-BE", "zh-Hant-TW", "sr-Latn", "iw", "ar-EG", "fa-IR",
                            "de-DE-u-co-phonebk"}) {
        calendar.Set("Locale", tag);
        EXPECT_EQ(calendar.Settings().locale, tag);
    }
    // Each refused tag is paired with the exact description expected, so the test checks which
    // check refused it, not just that it failed.
    const struct {
        const char* tag;
        const char* reason;
    } refused[] = {
        {"", "not a language tag"},        {"de_DE", "not a language tag"}, {"not a tag", "not a language tag"},
        {"-", "not a language tag"},       {"12345", "not a language tag"}, {"x-private", "not a language tag"},
        {"english", "unknown language"},   {"qq-QQ", "unknown language"},   {"tlh", "unknown language"},
        {"de-QQ", "unknown region"},       {"de-ZZ", "unknown region"},     {"sr-Qaaa", "unknown script"},
    };
    for (const auto& c : refused) {
        const std::pair<int32_t, std::string> error = ErrorOf([&] { calendar.Set("Locale", c.tag); });
        EXPECT_EQ(error, std::make_pair(int32_t{5}, std::string(c.reason))) << '"' << c.tag << '"';
        // The accepting loop left "de-DE-u-co-phonebk" in place, and no refused tag may replace
        // it.
        EXPECT_EQ(calendar.Settings().locale, "de-DE-u-co-phonebk");
    }
}

TEST_F(Html5Properties, PageFormatRefusesUnknownNumbers) {
    calendar.Set("PageFormat", PageFormat::Html5);
    EXPECT_EQ(calendar.Settings().pageFormat, PageFormat::Html5);
    // A PageFormat cast from 2 is refused with number 5, and the Html5 value set on the line
    // before stays.
    EXPECT_EQ(ErrorNumberOf([&] { calendar.Set("PageFormat", static_cast<PageFormat>(2)); }), 5);
    EXPECT_EQ(calendar.Settings().pageFormat, PageFormat::Html5);
}

// Two calendars with different prefixes in one folder keep separate style sheets.
TEST_F(Html5Properties, StyleSheetNameFollowsPrefixUnlessSet) {
    // The HTML prefix goes in front of the default sheet name, so "club-" gives
    // "club-tidemark.css".
    calendar.Set("HTMLPrefix", "club-");
    EXPECT_EQ(calendar.StyleSheetFileName(), "club-tidemark.css");
    // An explicit StyleSheet name wins outright and is used without the prefix.
    calendar.Set("StyleSheet", "site.css");
    EXPECT_EQ(calendar.Settings().styleSheet, "site.css");
    EXPECT_EQ(calendar.StyleSheetFileName(), "site.css");
}

TEST_F(Html5Properties, StyleSheetCarriesTheColourSettings) {
    calendar.Set("HeadingBackgroundColor", "#123");
    calendar.Set("ShadeColor", "LightYellow");
    // StyleSheetText builds the sheet from the settings at call time, so colours set earlier
    // appear in it.
    const std::string css = calendar.StyleSheetText();
    EXPECT_NE(css.find("--tm-heading-background: #123;"), std::string::npos);
    EXPECT_NE(css.find("--tm-shade: LightYellow;"), std::string::npos);
    // BackGroundColor was never set, so its default #FFFFFF has to show up beside the two set
    // colours.
    EXPECT_NE(css.find("--tm-background: #FFFFFF;"), std::string::npos) << "the default colours";
    EXPECT_NE(css.find("@media print"), std::string::npos);
    EXPECT_NE(css.find("prefers-color-scheme: dark"), std::string::npos);
}

// The sheet is the colours as custom properties, then the layout exactly as tidemark.css in the
// source tree has it: what is edited there is what a run writes.
TEST_F(Html5Properties, StyleSheetIsTheColoursThenTheLayoutFile) {
    // Five colours are set. HeadingTextColor and CalColor come out as --tm-heading-text and
    // --tm-month-background, while text and link keep their defaults.
    calendar.Set("BackGroundColor", "white");
    calendar.Set("HeadingBackgroundColor", "#123");
    calendar.Set("HeadingTextColor", "#fefefe");
    calendar.Set("CalColor", "Gold");
    calendar.Set("ShadeColor", "#abcdef");
    // The file is read in binary mode so no line-ending translation happens, which the exact
    // comparison below needs.
    std::ifstream source(std::string(TIDEMARK_FIXTURES) + "/../../VellWebObjects/calendar/html5/tidemark.css",
                         std::ios::binary);
    ASSERT_TRUE(source);
    const std::string layout{std::istreambuf_iterator<char>(source), std::istreambuf_iterator<char>()};
    // The expected text is the whole :root block, with the unset text and link colours at #1a1a1a
    // and #0645ad, followed byte for byte by the layout file.
    EXPECT_EQ(calendar.StyleSheetText(),
              ":root {\n  color-scheme: light dark;\n  --tm-background: white;\n  --tm-heading-background: #123;\n"
              "  --tm-heading-text: #fefefe;\n  --tm-month-background: Gold;\n  --tm-shade: #abcdef;\n"
              "  --tm-text: #1a1a1a;\n  --tm-link: #0645ad;\n}\n" +
                  layout);
    // A missing or near-empty layout file would make the comparison above nearly meaningless, so
    // the layout must exceed 1000 bytes.
    EXPECT_GT(layout.size(), 1000u);
}

// One colour text and whether StyleSheetText should accept it as CalColor.
struct ColourCase {
    const char* text;
    bool accepted;
};

// The text plus "_" goes to PrintLabel, so even the empty text passes a label of at least one
// character.
void PrintTo(const ColourCase& c, std::ostream* os) { PrintLabel(std::string(c.text) + "_", os); }

class ColourTable : public ::testing::TestWithParam<ColourCase> {};

// A colour text goes into the style sheet only when it is a CSS colour; anything else could end the
// declaration and add rules of its own.
TEST_P(ColourTable, StyleSheetTakesOnlyCssColours) {
    RecordingMessages messages;
    VellDaywheel calendar(messages);
    // Set takes any colour text without throwing; the check only happens when the sheet is
    // rendered below.
    calendar.Set("CalColor", GetParam().text);
    try {
        calendar.StyleSheetText();
        EXPECT_TRUE(GetParam().accepted);
    } catch (const AutomationError& error) {
        EXPECT_FALSE(GetParam().accepted);
        EXPECT_EQ(error.Number(), 5);
        EXPECT_NE(error.Description().find("CalColor"), std::string::npos) << error.Description();
        EXPECT_NE(error.Description().find(GetParam().text), std::string::npos) << error.Description();
    }
}

// Only #rgb and #rrggbb hex and named colours are accepted. Four hex digits, non-hex digits, a
// missing '#', unknown names, functional rgb() and text that would close the declaration are
// refused.
INSTANTIATE_TEST_SUITE_P(Colours, ColourTable,
                         ::testing::Values(ColourCase{"#fff", true}, ColourCase{"#A0b1C2", true},
                                           ColourCase{"navy", true}, ColourCase{"RebeccaPurple", true},
                                           ColourCase{"", false}, ColourCase{"#ffff", false}, ColourCase{"#ggg", false},
                                           ColourCase{"fff", false}, ColourCase{"navyblue", false},
                                           ColourCase{"red; } body { x: y", false}, ColourCase{"rgb(1,2,3)", false}));

}  // namespace
}  // namespace vell::test
