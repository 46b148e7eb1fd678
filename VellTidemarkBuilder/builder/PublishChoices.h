// PublishChoices: how a run puts its files into the output folder, as the user chooses it.
#pragma once

#include <optional>

#include "VellWebObjects/calendar/PageFormat.h"

namespace vell {

struct PublishChoices {
    /// Publish what loaded even when the schedule had problems, as the desktop program always has;
    /// off, a run with problems publishes nothing and the folder stays as it was.
    bool keepGoing = true;
    bool force = false;         // rewrite every file, even one whose bytes are already there
    std::optional<bool> prune;  // remove what an earlier run published and this one does not; unset: the format's way
    bool waitForLock = true;    // wait while another run publishes into the folder; off: fail at once
    bool sync = false;          // the published files are on the disk before the run reports success
    bool atomic = false;        // publish a whole new copy and switch the site's link to it (AtomicSite)

    bool operator==(const PublishChoices&) const = default;

    /// Pruning as it applies to a run of the format: the format's own way unless the user chose
    /// (html5 sites prune by default; classic runs never removed a page, and do not unless asked).
    bool PrunesFor(PageFormat format) const { return prune.value_or(TraitsOf(format).prunesByDefault); }
};

}  // namespace vell
