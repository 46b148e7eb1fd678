// US English month and weekday names, shared by formatting and parsing.
#pragma once

#include <array>
#include <string_view>

namespace vell::names {

inline constexpr std::array<std::string_view, 12> kMonths = {"January",   "February", "March",    "April",
                                                             "May",       "June",     "July",     "August",
                                                             "September", "October",  "November", "December"};

inline constexpr std::array<std::string_view, 7> kWeekdays = {  // Sunday first
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

}  // namespace vell::names
