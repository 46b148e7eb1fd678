// The preview file: the page of the preview day without the user's HTML, then (classic pages)
// notes for the user.
#include "VellTidemarkBuilder/builder/PreviewFile.h"

#include <optional>

#include "VellTidemarkBuilder/builder/ConfigureCalendar.h"
#include "VellTidemarkBuilder/builder/FolderWriter.h"
#include "VellWebObjects/dates/DateOperations.h"
#include "errors/AutomationError.h"

namespace vell {
namespace {

// Nothing set up yet: how to get started.
constexpr const char* kGettingStartedNotes[] = {
    "<P><BR CLEAR=LEFT><BR CLEAR=LEFT>",
    "<font face=arial size=\"-2\">This Program generates static HTML calendars using a CSV - comma "
    "separated files as input.</FONT><BR>",
    "<font face=arial size=\"-2\">Use your spreadsheet software to create a CSV file with 4 "
    "fields:<BR><BR>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;DATE, START TIME, END TIME, ITEM DESCRIPTION</FONT><BR><BR>",
    "<font face=arial size=\"-2\">The data MUST be sorted in DATE/TIME sequence prior to importing it.  "
    "Use the sample XLS and CSV files to get started.</FONT><BR><BR>",
    "<font face=arial size=\"-2\">After you create the CSV file, select FILE->PROPERTIES and set the "
    "Input File, Output Directory and other parameters.  Then select FILE->GENERATE HTML FILES.  You "
    "will always get a DEFAULT.HTM besides the other YYYYMMDD.HTM files.</FONT><BR><BR>",
};

constexpr const char* kPreviewNotes[] = {
    "<P><BR CLEAR=LEFT><BR CLEAR=LEFT><BR CLEAR=LEFT><BR CLEAR=LEFT>",
    "<font face=arial size=\"-1\">IMPORTANT!  You can not click on hyperlinks from this screen.  "
    "Hyperlinks will only work on the HTML that you generate.</FONT><BR><BR>",
    "<font face=arial size=\"-1\">To view a different date, select FILE->SELECT DATE and use keyboard "
    "arrows to navigate.</FONT><BR>",
};

constexpr const char* kIncludesNote =
    "<BR><font face=arial size=\"-1\">Pre/Post calendar HTML added in the properties dialog will not "
    "show here, but will be in the generated HTML.</FONT><BR>";

/// What the user reads below the page. A page that is a whole document (html5) is shown alone:
/// anything after its </html> would be broken markup, and the notes' old-style font tags do not
/// belong in it.
std::string NotesFor(const RunSettings& settings) {
    std::string notes;
    if (TraitsOf(settings.pageFormat.format).previewIsPageAlone) return notes;
    if (settings.msSpreadsheetFile.empty() && settings.msOutputDir.empty()) {
        for (const char* note : kGettingStartedNotes) notes += note;
        return notes;
    }
    for (const char* note : kPreviewNotes) notes += note;
    if (!settings.msPreInclude.empty() || !settings.msPostInclude.empty()) notes += kIncludesNote;
    return notes;
}

struct PathParts {
    std::string folder;  // "" for the current folder
    std::string name;
};

PathParts SplitPath(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {"", path};
    return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

}  // namespace

std::vector<LoadProblem> WritePreviewFile(const BuilderServices& services, const RunSettings& settings,
                                          const std::string& path) {
    if (path.empty()) throw AutomationError(errnum::TempFileNotSpecified, "Temp file not specified!");
    std::unique_ptr<CalendarPort> calendar = services.createCalendar();
    Configure(*calendar, settings, CalendarPurpose::Preview);
    // Both texts first: a refused colour, an unreadable style sheet or a page that fails leaves the
    // old preview in place. The preview shows the pages as a visitor sees them, styled by the sheet
    // beside it.
    const std::optional<std::string> sheet = settings.pageFormat.StyleSheetBytes(*calendar);
    DATE day = settings.mdtSelected;
    std::string html(calendar->GetHTML(day).view());
    html += NotesFor(settings);

    const PathParts preview = SplitPath(path);
    FolderWriter writer(preview.folder, {kPreviewTempFiles});
    if (sheet) writer.Add({calendar->StyleSheetFileName(), OutputKind::StyleSheet, {}}, *sheet);
    writer.Add({preview.name, OutputKind::DayPage, DateOnly(day)}, html);
    return calendar->LoadProblems();
}

}  // namespace vell
