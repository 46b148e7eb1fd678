/*
 * Decides whether the html5 pages take a language tag. It parses the tag with ICU's BCP 47 reader,
 * then checks its language, script and region against what ICU itself holds. The language set is
 * built once from ICU's available locales and reused by every later check.
 */
#include "VellWebObjects/calendar/html5/LanguageTags.h"

#include <set>

#include <unicode/locid.h>
#include <unicode/region.h>
#include <unicode/uloc.h>
#include <unicode/uscript.h>

namespace vell {
namespace {

/// The languages of ICU's locales, old codes included ("iw" as well as "he").
const std::set<std::string, std::less<>>& LanguagesWithLocaleData() {
    // Built on the first call, once per process. If ICU cannot list its locales, the set stays
    // empty and every tag is refused as an unknown language.
    static const std::set<std::string, std::less<>> languages = [] {
        std::set<std::string, std::less<>> found;
        UErrorCode status = U_ZERO_ERROR;
        UEnumeration* locales = uloc_openAvailableByType(ULOC_AVAILABLE_WITH_LEGACY_ALIASES, &status);
        const char* name = nullptr;
        while (U_SUCCESS(status) && (name = uenum_next(locales, nullptr, &status)) != nullptr)
            found.insert(icu::Locale(name).getLanguage());
        uenum_close(locales);
        return found;
    }();
    return languages;
}

bool IsKnownScript(const char* script) {
    UScriptCode codes[1];
    UErrorCode status = U_ZERO_ERROR;
    return uscript_getCode(script, codes, 1, &status) == 1 && U_SUCCESS(status);
}

bool IsKnownRegion(const char* region) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Region* known = icu::Region::getInstance(region, status);
    return U_SUCCESS(status) && known != nullptr && known->getType() != URGN_UNKNOWN;
}

}  // namespace

std::optional<std::string> LanguageTagFault(std::string_view tag) {
    if (tag.empty()) return "not a language tag";
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale =
        icu::Locale::forLanguageTag(icu::StringPiece(tag.data(), static_cast<int32_t>(tag.size())), status);
    if (U_FAILURE(status) || locale.isBogus() || locale.getLanguage()[0] == '\0') return "not a language tag";
    // The set's std::less<> lets a string_view be looked up without building a string. The checks
    // run in order and the first failure is returned, so "qq-QQ" reports its language, not its
    // region.
    if (!LanguagesWithLocaleData().contains(std::string_view(locale.getLanguage()))) return "unknown language";
    if (locale.getScript()[0] != '\0' && !IsKnownScript(locale.getScript())) return "unknown script";
    if (locale.getCountry()[0] != '\0' && !IsKnownRegion(locale.getCountry())) return "unknown region";
    return std::nullopt;
}

}  // namespace vell
