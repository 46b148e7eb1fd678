#include "VellTidemarkBuilder/builder/PageFormatSettings.h"

#include "VellTidemarkBuilder/builder/PageFiles.h"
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
    if (format == PageFormat::Html5 && include == sampleInclude) return {};
    return include;
}

std::optional<std::string> PageFormatSettings::StyleSheetBytes(CalendarPort& calendar) const {
    if (format == PageFormat::Classic) return std::nullopt;
    return styleSheetFile.empty() ? calendar.StyleSheetText() : ReadUserFile(styleSheetFile);
}

std::optional<AutomationError> PageFormatSettings::StyleSheetFileProblem() const {
    if (format == PageFormat::Classic || styleSheetFile.empty()) return std::nullopt;
    try {
        ReadUserFile(styleSheetFile);
    } catch (const AutomationError& error) {
        return error;
    }
    return std::nullopt;
}

std::string PageFormatSettings::WriteStyleSheet(CalendarPort& calendar, const std::string& folder,
                                                const TempFilePattern& pattern) const {
    // Read first: a refused colour or an unreadable file leaves the old style sheet in place.
    const std::optional<std::string> text = StyleSheetBytes(calendar);
    if (!text) return {};
    const std::string path = folder + calendar.StyleSheetFileName();
    // No byte-order mark: the file is copied byte for byte, and the generated text is plain ASCII.
    WritePlainTextFile(path, *text, pattern);
    return path;
}

}  // namespace vell
