// HTMLBuilder: the windows' and the command line's handle on one operation over a run's settings:
// publish the site, or write the preview file.
#pragma once

#include <string>
#include <vector>

#include "VellTidemarkBuilder/builder/BuilderServices.h"
#include "VellTidemarkBuilder/builder/ProgressBar.h"
#include "VellTidemarkBuilder/builder/RunOutcome.h"
#include "VellTidemarkBuilder/builder/RunSettings.h"

namespace vell {

/// Lives for one operation over settings that outlive it: call RunGenerate or RebuildFile, release
/// it. Errors are not trapped: they reach the caller as AutomationError with number and description.
class HTMLBuilder {
public:
    HTMLBuilder(BuilderServices services, const RunSettings& settings)
        : services_(std::move(services)), settings_(settings) {}

    ProgressBar* mctlProgressBar = nullptr;
    std::string msFileName;  // the preview file's full path

    /// Writes the preview file msFileName (WritePreviewFile); returns the schedule's load problems.
    std::vector<LoadProblem> RebuildFile();
    /// Publishes the run's site (PublishRun::Run).
    RunOutcome RunGenerate();

private:
    BuilderServices services_;
    const RunSettings& settings_;
};

}  // namespace vell
