// PublishManifest: the small file in the output folder that lists what runs of one file-name
// prefix published there, so that a later run removes only its own stale files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "VellTidemarkBuilder/builder/PublishPlan.h"

namespace vell {

/// One published file: its kind, its day number (day pages; 0 otherwise) and its plain name.
struct ManifestEntry {
    OutputKind kind = OutputKind::DayPage;
    int32_t dayNumber = 0;
    std::string name;

    friend bool operator==(const ManifestEntry&, const ManifestEntry&) = default;
};

/// A run writes at most kRunDayLimit pages, each on a line of under 300 bytes: a larger file is
/// no manifest of this program and is not read.
inline constexpr size_t kMostManifestBytes = size_t{4} << 20;
/// A damaged manifest's first damaged lines are each noted; the rest are counted in one note.
inline constexpr size_t kMostManifestLineNotes = 10;

/// ".tidemark-PREFIX.manifest", or ".tidemark.manifest" for the empty prefix. The leading dot
/// keeps it out of ordinary folder listings.
std::string ManifestFileName(const std::string& prefix);

/// The manifest's text: a header line, the run's days, then one line per entry, e.g.
/// "page 20240401 cal20240401.htm", "default default.htm", "style tidemark.css", "feed cal.ics", "start index.html".
std::string ManifestText(RunDays days, const std::vector<ManifestEntry>& entries);

/// The entries of a manifest's text. A text without the header names nothing; a line that is
/// damaged or names anything but a plain file name of the folder is left out. Each problem is
/// appended to notes as "PATH:LINE: problem", so that a hand-edited manifest is never followed;
/// past kMostManifestLineNotes, one note counts the other damaged lines.
std::vector<ManifestEntry> ParseManifest(std::string_view text, const std::string& path,
                                         std::vector<std::string>& notes);

}  // namespace vell
