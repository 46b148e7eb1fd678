// tidemark creates its calendar objects through the component layer, as the desktop program does;
// an unregistered class is found in the module beside the program.
#include "VellTidemarkBuilder/cli/CliServices.h"

namespace vell::cli {

BuilderServices CliServices() { return ComponentBuilderServices(); }

}  // namespace vell::cli
