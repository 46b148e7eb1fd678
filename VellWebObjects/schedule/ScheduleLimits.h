// The limits of a schedule and of a run over it, named once for the reader, the check, the pages
// and the builder.
#pragma once

namespace vell {

/// A run visits at most this many days; items later than that get no page.
inline constexpr int kRunDayLimit = 5000;
/// A classic day page counts its rows in 16 bits: a day with more items stops the run with error 6.
inline constexpr int kMostItemsOnADay = 32766;

}  // namespace vell
