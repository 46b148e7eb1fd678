#include "VellWebObjects/calendar/html5/Words.h"

#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include <unicode/locid.h>
#include <unicode/reldatefmt.h>
#include <unicode/udata.h>
#include <unicode/ures.h>

#include "VellWebObjects/calendar/html5/WordsCatalogs.h"  // kWordsCatalogs: html5/words/*.txt, packed at build time
#include "errors/AutomationError.h"

// The catalogs are ICU resource bundles, so ICU's own lookup gives every language its fallback
// chain (de-AT, de, root) and a catalog may leave out a word its parent has. root holds the English
// words; en is empty and says that English is a language with its own words.
namespace vell {
namespace {

constexpr const char* kPackage = "tidemarkwords";

using Member = std::string_view Words::*;
constexpr std::array<std::pair<const char*, Member>, 23> kKeys = {{
    {"time", &Words::time},
    {"item", &Words::item},
    {"schedule", &Words::schedule},
    {"noItems", &Words::noItems},
    {"days", &Words::days},
    {"months", &Words::months},
    {"pages", &Words::pages},
    {"previous", &Words::previous},
    {"next", &Words::next},
    {"title", &Words::title},
    {"footer", &Words::footer},
    {"allDay", &Words::allDay},
    {"addToCalendar", &Words::addToCalendar},
    {"today", &Words::today},
    {"comingEvents", &Words::comingEvents},
    {"noComingEvents", &Words::noComingEvents},
    {"startPage", &Words::startPage},
    {"subscribe", &Words::subscribe},
    {"previousMonth", &Words::previousMonth},
    {"nextMonth", &Words::nextMonth},
    {"location", &Words::location},
    {"category", &Words::category},
    {"details", &Words::details},
}};

[[noreturn]] void Fail(const std::string& what, UErrorCode status) {
    throw AutomationError(errnum::InvalidProcedureCall, what + ": " + u_errorName(status));
}

/// The catalogs hand over to ICU once per process; ICU reads them in place.
void RegisterCatalogs() {
    static const bool registered = [] {
        UErrorCode status = U_ZERO_ERROR;
        udata_setAppData(kPackage, kWordsCatalogs.data(), &status);  // a second copy of the same data warns only
        if (U_FAILURE(status)) Fail("the words catalogs", status);
        return true;
    }();
    (void)registered;
}

/// The tag with its likely script and region ("zh" is zh_Hans_CN), so that the catalog of a
/// script (zh_Hans) is found for a tag without one and not for the other script (zh-TW).
icu::Locale CatalogLocale(std::string_view tag) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale =
        icu::Locale::forLanguageTag(icu::StringPiece(tag.data(), static_cast<int32_t>(tag.size())), status);
    if (U_FAILURE(status) || locale.isBogus() || locale.getLanguage()[0] == '\0')
        throw AutomationError(errnum::InvalidProcedureCall, "not a language tag: " + std::string(tag));
    locale.canonicalize(status);
    locale.addLikelySubtags(status);
    if (U_FAILURE(status)) Fail("the language " + std::string(tag), status);
    return icu::Locale(locale.getBaseName());
}

struct Catalog {
    icu::LocalUResourceBundlePointer bundle;
    bool own = false;  // false: no catalog along the chain; root's English words stand in
};

Catalog OpenCatalog(const icu::Locale& locale) {
    RegisterCatalogs();
    UErrorCode status = U_ZERO_ERROR;
    Catalog catalog{icu::LocalUResourceBundlePointer(ures_open(kPackage, locale.getName(), &status)), true};
    if (U_FAILURE(status)) Fail("the words catalog", status);
    // ICU falls back to the default locale's catalog before root: the user's own language is no
    // stand-in for the page's.
    if (status == U_USING_DEFAULT_WARNING) {
        status = U_ZERO_ERROR;
        catalog.bundle.adoptInstead(ures_open(kPackage, "root", &status));
        if (U_FAILURE(status)) Fail("the words catalog", status);
    }
    status = U_ZERO_ERROR;
    const char* actual = ures_getLocaleByType(catalog.bundle.getAlias(), ULOC_ACTUAL_LOCALE, &status);
    catalog.own = U_SUCCESS(status) && actual != nullptr && std::string_view(actual) != "root";
    return catalog;
}

std::string Utf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

/// CLDR's "today" as a heading or link starts: "Today", "Heute", "今日"; empty when ICU has none.
std::string IcuToday(const icu::Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    icu::RelativeDateTimeFormatter format(locale, nullptr, UDAT_STYLE_LONG,
                                          UDISPCTX_CAPITALIZATION_FOR_BEGINNING_OF_SENTENCE, status);
    icu::UnicodeString text;
    format.format(UDAT_DIRECTION_THIS, UDAT_ABSOLUTE_DAY, text, status);
    return U_SUCCESS(status) ? Utf8(text) : std::string();
}

/// One tag's words, owning the texts its Words views.
struct CatalogWords {
    std::array<std::string, kKeys.size()> texts;  // in the order of kKeys
    std::string icuToday;
    std::string language;
    Words words;
};

std::unique_ptr<CatalogWords> LoadWords(std::string_view tag) {
    const icu::Locale locale = CatalogLocale(tag);
    const Catalog catalog = OpenCatalog(locale);
    auto loaded = std::make_unique<CatalogWords>();
    for (size_t n = 0; n < kKeys.size(); ++n) {
        UErrorCode status = U_ZERO_ERROR;
        int32_t length = 0;
        const UChar* text = ures_getStringByKey(catalog.bundle.getAlias(), kKeys[n].first, &length, &status);
        if (U_FAILURE(status)) Fail(std::string("the catalog word ") + kKeys[n].first, status);
        loaded->texts[n] = Utf8(icu::UnicodeString(true, text, length));
    }
    loaded->icuToday = IcuToday(locale);
    if (catalog.own) {
        UErrorCode status = U_ZERO_ERROR;
        const char* actual = ures_getLocaleByType(catalog.bundle.getAlias(), ULOC_ACTUAL_LOCALE, &status);
        loaded->language = icu::Locale(actual).toLanguageTag<std::string>(status);
    }
    if (loaded->language.empty()) loaded->language = "en";
    loaded->words.language = loaded->language;
    for (size_t n = 0; n < kKeys.size(); ++n) loaded->words.*(kKeys[n].second) = loaded->texts[n];
    if (!loaded->icuToday.empty()) loaded->words.today = loaded->icuToday;  // CLDR's word before the catalog's
    return loaded;
}

}  // namespace

const Words& WordsFor(std::string_view languageTag) {
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<CatalogWords>, std::less<>> loaded;
    const std::lock_guard lock(mutex);
    auto found = loaded.find(languageTag);
    if (found == loaded.end()) found = loaded.emplace(std::string(languageTag), LoadWords(languageTag)).first;
    return found->second->words;
}

std::optional<std::string> MissingWordsNote(std::string_view languageTag) {
    const icu::Locale locale = CatalogLocale(languageTag);
    if (OpenCatalog(locale).own) return std::nullopt;
    icu::UnicodeString name;
    locale.getDisplayLanguage(icu::Locale::getEnglish(), name);
    return "the html5 format has no words in " + Utf8(name) + " (" + std::string(languageTag) +
           "): its pages use English words";
}

}  // namespace vell
