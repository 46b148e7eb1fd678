/*
 * Each call hands the stored services and settings to a new worker, so set msFileName or
 * mctlProgressBar before calling.
 */
#include "VellTidemarkBuilder/builder/HTMLBuilder.h"

#include "VellTidemarkBuilder/builder/PreviewFile.h"
#include "VellTidemarkBuilder/builder/PublishRun.h"

namespace vell {

std::vector<LoadProblem> HTMLBuilder::RebuildFile() { return WritePreviewFile(services_, settings_, msFileName); }

RunOutcome HTMLBuilder::RunGenerate() { return PublishRun(services_, settings_, mctlProgressBar).Run(); }

}  // namespace vell
