// RunOutcome: what one publishing run did, for the callers that report on it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "VellWebObjects/dates/Date.h"
#include "VellWebObjects/schedule/LoadProblem.h"

namespace vell {

struct RunOutcome {
    bool completed = false;       // false: nothing was written (no output directory)
    int itemsLoaded = 0;          // the items the calendar read from the schedule
    int problems = 0;             // loads of the schedule that a problem ended (loadProblems' size)
    std::vector<LoadProblem> loadProblems;  // what ended them, as the calendar recorded it
    bool heldBack = false;        // the schedule had problems and the run published nothing
    int16_t pagesWritten = 0;     // day pages of the run, default.htm not counted
    int16_t pagesUnchanged = 0;   // of those, pages whose file already held their bytes
    int filesRemoved = 0;         // files of an earlier run that this run no longer publishes
    bool feedKept = false;        // the schedule had problems: the earlier feed stayed in place
    int staleFilesKept = 0;       // the schedule had problems: files pruning would remove stayed in place
    std::vector<std::string> notes;  // about the output folder's manifest, as "PATH:LINE: problem",
                                     // and html5 pages in a language without the format's words
    bool stoppedAtCap = false;    // the range went on past the last day a run visits
    DATE firstDayNotVisited;      // with stoppedAtCap: the first day that got no page
    bool itemsBeyondCap = false;  // with stoppedAtCap: items the run loaded lie in the range from firstDayNotVisited on
    DATE firstItemBeyondCap;      // with itemsBeyondCap: the first day of such an item
    DATE lastScheduleDay;         // with itemsBeyondCap: the last day of such an item
    bool fallbackPage = false;    // no day of the range had a page: the one page is the preview day's
    std::string defaultPage;      // the path of default.htm, empty when none was written
    std::string feedFile;         // the path of the calendar feed, empty when none was written
    std::string styleSheetFile;   // the path of the html5 style sheet, empty when none was written
    std::string startPage;        // the path of the html5 start page (index.html), empty when none was written
};

/// What a run with schedule problems says of the files it did not prune: "2 stale files kept: the
/// schedule had problems".
inline std::string StaleKeptText(int files) {
    return std::to_string(files) + (files == 1 ? " stale file" : " stale files") + " kept: the schedule had problems";
}

}  // namespace vell
