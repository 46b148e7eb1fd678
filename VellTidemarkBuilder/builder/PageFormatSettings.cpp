#include "VellTidemarkBuilder/builder/PageFormatSettings.h"

#include "files/RegularFile.h"

namespace vell {
namespace {

/// The file's bytes, unchanged: a user's style sheet is copied, not rewritten. Only a regular file
/// of at most 1 MB is read; the errors name the file, as FileError's do.
std::string ReadUserFile(const std::string& path) {
    try {
        return ReadRegularFile(path, kPageFragmentLimit, "the style sheet");
    } catch (const FileTooLargeError&) {
        throw;
    } catch (const AutomationError& error) {
        throw AutomationError(error.Number(), error.Description() + ": " + path);
    }
}

}  // namespace

std::string PageFormatSettings::IncludeFor(const std::string& include, std::string_view sampleInclude) const {
    if (TraitsOf(format).sampleHtmlGivesWay && include == sampleInclude) return {};
    return include;
}

std::optional<std::string> PageFormatSettings::StyleSheetBytes(CalendarPort& calendar) const {
    if (!TraitsOf(format).writesStyleSheet) return std::nullopt;
    return styleSheetFile.empty() ? calendar.StyleSheetText() : ReadUserFile(styleSheetFile);
}

std::optional<AutomationError> PageFormatSettings::StyleSheetFileProblem() const {
    if (!TraitsOf(format).writesStyleSheet || styleSheetFile.empty()) return std::nullopt;
    try {
        ReadUserFile(styleSheetFile);
    } catch (const AutomationError& error) {
        return error;
    }
    return std::nullopt;
}

}  // namespace vell
