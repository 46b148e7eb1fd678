// DateOrder: which number of a numeric date comes first, as a schedule file writes it.
#pragma once

#include <array>

#include "VellWebObjects/dates/Vocabulary.h"

namespace vell {

/// Month first (3/15/1999) is how the system has always read dates. Day first also reads the
/// dotted form (15.03.1999); year first reads 1999/3/15. The ISO form 1999-03-15 reads in every order.
/// The numbers are those of the component interface's DateOrder property.
enum class DateOrder { MonthFirst = 0, DayFirst = 1, YearFirst = 2 };

inline constexpr std::array<WordRow<DateOrder>, 3> kDateOrderWords{{
    {DateOrder::MonthFirst, "month", "Month first (3/15/1999)"},
    {DateOrder::DayFirst, "day", "Day first (15/03/1999 or 15.03.1999)"},
    {DateOrder::YearFirst, "year", "Year first (1999/03/15)"},
}};
constexpr const auto& VocabularyOf(DateOrder) noexcept { return kDateOrderWords; }

static_assert(static_cast<int>(DateOrder::MonthFirst) == 0 && static_cast<int>(DateOrder::DayFirst) == 1 &&
              static_cast<int>(DateOrder::YearFirst) == 2);

}  // namespace vell
