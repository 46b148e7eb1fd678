// The calendar services that the desktop program and tidemark use, as the build chose them.
#include "VellTidemarkBuilder/builder/BuilderServices.h"

namespace vell {

BuilderServices DefaultBuilderServices() {
#if TIDEMARK_CALENDAR_THROUGH_COMPONENT
    return ComponentBuilderServices();
#else
    return CoreBuilderServices();
#endif
}

}  // namespace vell
