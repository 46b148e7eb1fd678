// tidemark check: lists every problem of a schedule file, as text or JSON; writes nothing.
#pragma once

#include "VellTidemarkBuilder/cli/RunRequest.h"

namespace vell::cli {

/// 0 when the file has no problems (notes allowed), 3 when it has, 1 when it cannot be read.
int RunCheck(const RunRequest& request);

}  // namespace vell::cli
