/*
 * Converts between DATE and QDate through a civil year, month and day.
 */
#include "VellTidemarkBuilder/windows/DateConvert.h"

namespace vell::windows {

QDate ToQDate(DATE date) {
    const auto day = date.Split().day;
    // The month and day are std::chrono types, read as unsigned before becoming int.
    return {static_cast<int>(day.year()), static_cast<int>(static_cast<unsigned>(day.month())),
            static_cast<int>(static_cast<unsigned>(day.day()))};
}

DATE FromQDate(QDate date) {
    // An invalid QDate has no year, month or day to convert, so it maps to a default-constructed
    // DATE.
    if (!date.isValid()) return DATE{};
    using namespace std::chrono;
    return DATE::FromCivil(year_month_day{year{date.year()}, month{static_cast<unsigned>(date.month())},
                                          day{static_cast<unsigned>(date.day())}});
}

}  // namespace vell::windows
