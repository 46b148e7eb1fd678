// PageFormat: which set of page routines writes a calendar's pages. Header-only, like
// GenerateOptions, so the calendar, the component layer and the builder share one definition.
#pragma once

#include <cstdint>

namespace vell {

/// Classic is the original page layout, byte for byte; Html5 is the standard, responsive, localised one.
enum class PageFormat : std::int32_t { Classic = 0, Html5 = 1 };

}  // namespace vell
