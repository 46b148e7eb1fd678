// IcsLines: iCalendar content lines as RFC 5545 writes them: "NAME;PARAMETERS:VALUE", a TEXT
// value escaped, every line ended by CR LF and folded after 75 octets. Written here rather than
// through libical's objects because an html5 run makes one small calendar per item, and building
// and printing libical components cost several times the rest of the page.
#pragma once

#include <string>
#include <string_view>

namespace vell {

/// An iCalendar DATE (yyyymmdd) or DATE-TIME (yyyymmddThhmmss, then Z for a UTC time) value,
/// made without allocating: a run makes several for every item.
class IcsDateTime {
public:
    static IcsDateTime Date(int year, int month, int day);
    static IcsDateTime Time(int year, int month, int day, int secondsOfDay, bool utc);
    std::string_view view() const { return {text_, size_}; }

private:
    void Digits(int value, int width);

    char text_[16];  // the longest: yyyymmddThhmmssZ
    size_t size_ = 0;
};

/// Appends the line; value is written as given (a date, a number, an address, a zone's text).
/// Control characters other than tab, which no value may hold, are left out.
void AppendIcsLine(std::string& out, std::string_view nameAndParameters, std::string_view value);

/// Appends the line with value as TEXT: backslash, semicolon and comma escaped, a line break
/// (CR LF, CR or LF) as "\n".
void AppendIcsTextLine(std::string& out, std::string_view name, std::string_view text);

}  // namespace vell
