#include "VellTidemarkBuilder/builder/IcsFeed.h"

namespace vell {

std::string FeedFileName(const std::string& prefix) { return (prefix.empty() ? "calendar" : prefix) + ".ics"; }

}  // namespace vell
