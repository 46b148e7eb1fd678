// DateOrder: which number of a numeric date comes first, as a schedule file writes it.
#pragma once

namespace vell {

/// Month first (3/15/1999) is how the system has always read dates. Day first also reads the
/// dotted form (15.03.1999); year first reads 1999/3/15. The ISO form 1999-03-15 reads in every order.
enum class DateOrder { MonthFirst, DayFirst, YearFirst };

}  // namespace vell
