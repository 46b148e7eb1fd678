// Without the component layer tidemark uses the core calendar object directly.
#include "VellTidemarkBuilder/cli/CliServices.h"

namespace vell::cli {

BuilderServices CliServices() { return CoreBuilderServices(); }

}  // namespace vell::cli
