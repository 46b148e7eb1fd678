// Layout: eight bytes of a serial (any double, NaN and infinities included), then a pattern up
// to the first line feed, then text to parse. The serial's low four bytes also give a day count,
// kept within the span of the date range as every caller's counts are (AddDays adds in 32 bits).
#include <cstring>
#include <string_view>

#include "FuzzTargets.h"
#include "VellWebObjects/dates/DateOperations.h"

namespace tidemark::fuzz {

namespace {
constexpr int32_t kDaysInDateRange = 3652060;  // 1 January 100 to 31 December 9999
}

void Dates(const uint8_t* data, size_t size) {
    unsigned char serialBytes[8] = {};
    std::memcpy(serialBytes, data, size < 8 ? size : 8);
    double serial = 0;
    std::memcpy(&serial, serialBytes, sizeof serial);
    int32_t days = 0;
    std::memcpy(&days, serialBytes, sizeof days);
    days %= kDaysInDateRange;

    std::string_view rest(reinterpret_cast<const char*>(data), size);
    rest.remove_prefix(size < 8 ? size : 8);
    const size_t split = rest.find('\n');
    const std::string_view pattern = rest.substr(0, split);
    const std::string_view text = split == std::string_view::npos ? std::string_view{} : rest.substr(split + 1);

    const vell::DATE date(serial);
    (void)vell::FormatDate(date, pattern);
    (void)vell::FormatDate(vell::AddDays(date, days), pattern);
    (void)vell::FormatDate(vell::AddMonths(date, days), pattern);
    (void)vell::DaysBetween(date, vell::DateOnly(date));
    if (const auto parsed = vell::ParseDateTime(text)) (void)vell::FormatDate(*parsed, pattern);
}

}  // namespace tidemark::fuzz
