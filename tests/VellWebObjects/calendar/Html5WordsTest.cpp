// The html5 format's words: each catalog along its fallback chain, ICU's "today", English with a
// note for a language without a catalog, and catalogs that hold every word themselves.
#include <gtest/gtest.h>

#include <unicode/ures.h>

#include "CalendarTestSupport.h"
#include "VellWebObjects/calendar/html5/Words.h"
#include "errors/AutomationError.h"

namespace vell::test {
namespace {

// One tag with the catalog its words should come from and three of the words expected from it.
struct WordsCase {
    const char* tag;
    std::string_view language;  // the catalog the words come from
    std::string_view time;
    std::string_view allDay;
    std::string_view today;  // ICU's word
};

// Names each case by its language tag.
void PrintTo(const WordsCase& c, std::ostream* os) { PrintLabel(c.tag, os); }

class WordsTable : public ::testing::TestWithParam<WordsCase> {};

// WordsFor resolves the tag to the nearest catalog along its fallback chain. The test compares the
// catalog's name and three words.
TEST_P(WordsTable, WordsComeFromTheNearestCatalog) {
    const WordsCase& c = GetParam();
    const Words& words = WordsFor(c.tag);
    EXPECT_EQ(words.language, c.language);
    EXPECT_EQ(words.time, c.time);
    EXPECT_EQ(words.allDay, c.allDay);
    EXPECT_EQ(words.today, c.today);
    // A second call with the same tag must return the same object, so callers may keep the
    // reference.
    EXPECT_EQ(&WordsFor(c.tag), &words) << "made once and kept";
}

// Region tags fall back to their language, as de-AT does to de. Both "zh" and "zh-Hans-SG" reach
// zh-Hans, and legacy "iw-IL" reaches "he". fa-IR and zh-TW have no catalog, so they get English
// words but still ICU's own word for today.
INSTANTIATE_TEST_SUITE_P(
    Catalogs, WordsTable,
    ::testing::Values(WordsCase{"en-US", "en", "Time", "All day", "Today"},
                      WordsCase{"de-AT", "de", "Zeit", "Ganztägig", "Heute"},
                      WordsCase{"fr-CA", "fr", "Heure", "Toute la journée", "Aujourd’hui"},
                      WordsCase{"es-419", "es", "Hora", "Todo el día", "Hoy"},
                      WordsCase{"nl", "nl", "Tijd", "Hele dag", "Vandaag"},
                      WordsCase{"it-IT", "it", "Ora", "Tutto il giorno", "Oggi"},
                      WordsCase{"pt-BR", "pt", "Hora", "Dia inteiro", "Hoje"},
                      WordsCase{"pl-PL", "pl", "Godzina", "Cały dzień", "Dzisiaj"},
                      WordsCase{"sv-SE", "sv", "Tid", "Heldag", "I dag"},
                      WordsCase{"ja-JP", "ja", "時刻", "終日", "今日"},
                      WordsCase{"zh", "zh-Hans", "时间", "全天", "今天"},
                      WordsCase{"zh-Hans-SG", "zh-Hans", "时间", "全天", "今天"},
                      WordsCase{"ar-EG", "ar", "الوقت", "طوال اليوم", "اليوم"},
                      WordsCase{"iw-IL", "he", "שעה", "כל היום", "היום"},
                      // No catalog: English words, ICU's own "today".
                      WordsCase{"fa-IR", "en", "Time", "All day", "امروز"},
                      WordsCase{"zh-TW", "en", "Time", "All day", "今天"}));

// A note is made only when the tag reaches no catalog. zh-CN reaches zh-Hans and so gets none,
// while zh-Hant does not and gets one naming the language and the tag.
TEST(Html5WordsTest, OnlyALanguageWithoutACatalogGetsANote) {
    EXPECT_EQ(MissingWordsNote("fa-IR"),
              std::optional<std::string>("the html5 format has no words in Persian (fa-IR): its pages use English words"));
    EXPECT_EQ(MissingWordsNote("zh-Hant"),
              std::optional<std::string>("the html5 format has no words in Chinese (zh-Hant): its pages use English words"));
    for (const char* tag : {"en-US", "en-GB", "de-CH", "zh-CN", "he", "pt-PT"}) EXPECT_EQ(MissingWordsNote(tag), std::nullopt) << tag;
}

// Text that is not a language tag throws AutomationError from both WordsFor and MissingWordsNote
// rather than falling back to English.
TEST(Html5WordsTest, TextThatIsNoTagIsRefused) {
    for (const char* bad : {"", "de_DE", "!!"}) {
        EXPECT_THROW(WordsFor(bad), AutomationError) << bad;
        EXPECT_THROW(MissingWordsNote(bad), AutomationError) << bad;
    }
}

// A catalog that leaves a word out would show the English one without anyone noticing: every
// catalog but the empty English one holds every word of root itself.
TEST(Html5WordsTest, EveryCatalogHoldsEveryWord) {
    // The package "tidemarkwords" can be opened only after WordsFor has run, so this call must
    // come before ures_openDirect.
    WordsFor("en");  // hands the catalogs to ICU
    UErrorCode status = U_ZERO_ERROR;
    // ures_openDirect opens exactly the named bundle with no parent fallback, so a key missing
    // from a catalog cannot be hidden by root.
    const icu::LocalUResourceBundlePointer root(ures_openDirect("tidemarkwords", "root", &status));
    ASSERT_TRUE(U_SUCCESS(status)) << u_errorName(status);
    const int32_t keys = ures_getSize(root.getAlias());
    // The root catalog holds 23 words; adding or removing a word changes this count.
    EXPECT_EQ(keys, 23);
    // ICU bundle names use underscores, hence zh_Hans. English is left out because it is the empty
    // catalog.
    for (const char* catalog : {"de", "fr", "es", "nl", "it", "pt", "pl", "sv", "ja", "zh_Hans", "ar", "he"}) {
        status = U_ZERO_ERROR;
        const icu::LocalUResourceBundlePointer words(ures_openDirect("tidemarkwords", catalog, &status));
        ASSERT_TRUE(U_SUCCESS(status)) << catalog << ": " << u_errorName(status);
        for (int32_t n = 0; n < keys; ++n) {
            // ICU calls do nothing when handed a failing status, so status is reset before each
            // one.
            status = U_ZERO_ERROR;
            // Walks root's keys by index and looks each one up in the catalog under test.
            const icu::LocalUResourceBundlePointer entry(ures_getByIndex(root.getAlias(), n, nullptr, &status));
            const char* key = ures_getKey(entry.getAlias());
            status = U_ZERO_ERROR;
            const icu::LocalUResourceBundlePointer own(ures_getByKey(words.getAlias(), key, nullptr, &status));
            // Any status other than U_ZERO_ERROR, including a fallback warning, counts as the word
            // missing.
            EXPECT_EQ(status, U_ZERO_ERROR) << catalog << " has no " << key;
        }
    }
}

}  // namespace
}  // namespace vell::test
