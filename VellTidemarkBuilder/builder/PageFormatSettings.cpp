#include "VellTidemarkBuilder/builder/PageFormatSettings.h"

#include <cerrno>
#include <fstream>
#include <sstream>

#include "VellTidemarkBuilder/builder/FileErrors.h"
#include "VellTidemarkBuilder/builder/PageFiles.h"

namespace vell {
namespace {

/// The file's bytes, unchanged: a user's style sheet is copied, not rewritten.
std::string ReadUserFile(const std::string& path) {
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw FileError(errno != 0 ? errno : ENOENT, path);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) throw FileError(EIO, path);
    return bytes.str();
}

}  // namespace

void PageFormatSettings::ApplyTo(CalendarPort& calendar) const {
    if (format == PageFormat::Classic) return;
    calendar.SetPageFormat(format);
    if (!locale.empty()) calendar.SetLocale(locale);
    calendar.SetFirstDayOfWeek(firstDayOfWeek);
    calendar.SetSiteTitle(siteTitle);
}

std::string PageFormatSettings::IncludeFor(const std::string& include, std::string_view sampleInclude) const {
    if (format == PageFormat::Html5 && include == sampleInclude) return {};
    return include;
}

std::optional<std::string> PageFormatSettings::StyleSheetBytes(CalendarPort& calendar) const {
    if (format == PageFormat::Classic) return std::nullopt;
    return styleSheetFile.empty() ? calendar.StyleSheetText() : ReadUserFile(styleSheetFile);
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
