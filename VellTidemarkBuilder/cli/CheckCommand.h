// tidemark check: lists every problem of a schedule file, as text or JSON; writes nothing.
#pragma once

#include <ostream>
#include <string>

#include "VellTidemarkBuilder/cli/Commands.h"

namespace vell::cli {

/// Each finding as "FILE:LINE: problem", the record's text and the hint, in the check's form.
void PrintFindings(std::ostream& out, const std::string& file, const CheckReport& report);

/// 0 when the file has no problems (notes allowed), 3 when it has, 1 when it cannot be read.
/// Only a file that cannot be read is reported here; anything else thrown reaches the command boundary.
int RunCheck(const RunRequest& request, const ScheduleChecker& check);

}  // namespace vell::cli
