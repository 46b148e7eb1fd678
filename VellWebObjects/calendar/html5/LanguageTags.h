// LanguageTags: which language tags the html5 pages take. A tag must be well formed (BCP 47, as
// ICU reads it) and name a language ICU has locale data for, and a script and region ICU knows:
// "english", "qq-QQ" and "de-QQ" are refused, "de-DE", "es-419" and "zh-Hant-TW" taken.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vell {

/// Why the tag is refused, lower case without the tag ("not a language tag", "unknown language",
/// "unknown script", "unknown region"); nothing for a tag the pages take.
std::optional<std::string> LanguageTagFault(std::string_view tag);

/// Whether the pages take the tag; empty is not one.
inline bool IsLanguageTag(std::string_view tag) { return !LanguageTagFault(tag).has_value(); }

}  // namespace vell
