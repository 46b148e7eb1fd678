// CliServices: where tidemark's calendar objects come from.
#pragma once

#include "VellTidemarkBuilder/builder/HTMLBuilder.h"

namespace vell::cli {

BuilderServices CliServices();

}  // namespace vell::cli
