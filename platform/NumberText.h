// Numbers as text for variant conversions, the same under every locale: a program that adopts the
// user's locale (a decimal comma, say) still reads "1.5" and writes 2.5 as "2.5".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vell::platform {

/// The number a text holds, read as strtod reads it in the C locale: leading white space, an
/// optional sign, decimal or 0x hexadecimal digits, inf and nan; trailing blanks and tabs are
/// allowed, anything else is not. Out of range reads as infinity or zero, with the text's sign;
/// a text of nothing but blanks and tabs reads as 0. The text ends at its first NUL.
std::optional<double> ParseNumber(std::string_view text) noexcept;

/// The text of a number as printf's "%.15g" writes it in the C locale.
std::string FormatNumber(double value);

}  // namespace vell::platform
