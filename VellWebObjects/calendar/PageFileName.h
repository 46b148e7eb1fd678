// PageFileName: the file names a run writes beside its pages, each from the run's prefix: the day
// pages (prefix + yyyymmdd + ".htm", the one rule behind every page a run writes and every link
// between pages), the html5 start page, the generated style sheet and the calendar feed. Each kind
// has its own ending, and within a kind no two prefixes give one name, so runs of several prefixes
// share a folder. Header-only, so the builder can follow it without the calendar core.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "VellWebObjects/dates/Date.h"

namespace vell {

/// Adds the day as yyyymmdd to the end of out: the part of a page's file name that names its day.
inline void AppendDayDigits(std::string& out, std::chrono::year_month_day day) {
    const auto year = static_cast<unsigned>(static_cast<int>(day.year()));  // 100 to 9999 for any DATE
    const auto month = static_cast<unsigned>(day.month());
    const auto dayOfMonth = static_cast<unsigned>(day.day());
    const char digits[8] = {static_cast<char>('0' + year / 1000 % 10), static_cast<char>('0' + year / 100 % 10),
                            static_cast<char>('0' + year / 10 % 10),   static_cast<char>('0' + year % 10),
                            static_cast<char>('0' + month / 10),       static_cast<char>('0' + month % 10),
                            static_cast<char>('0' + dayOfMonth / 10),  static_cast<char>('0' + dayOfMonth % 10)};
    out.append(digits, sizeof digits);
}

/// Adds prefix, the day as yyyymmdd and ".htm" to the end of out; a link passes its prefix as a URL.
inline void AppendPageFileName(std::string& out, std::string_view prefix, std::chrono::year_month_day day) {
    out.append(prefix);
    AppendDayDigits(out, day);
    out.append(".htm");
}

inline void AppendPageFileName(std::string& out, std::string_view prefix, DATE day) {
    AppendPageFileName(out, prefix, day.Split().day);
}

/// "cal19990310.htm" for prefix "cal" and any time of 10 March 1999.
inline std::string PageFileName(std::string_view prefix, DATE day) {
    std::string name;
    AppendPageFileName(name, prefix, day);
    return name;
}

/// The html5 start page of a prefix: prefix + "index.html", the name most web servers open first.
inline std::string StartPageFileName(std::string_view prefix) { return std::string(prefix).append("index.html"); }

/// The style sheet an html5 run generates: prefix + "tidemark.css".
inline std::string GeneratedStyleSheetFileName(std::string_view prefix) {
    return std::string(prefix).append("tidemark.css");
}

/// The calendar feed of a prefix: prefix + ".ics", and "calendar.ics" without a prefix. A prefix
/// that is "calendar" written once or more gets one "calendar" more ("calendar" gives
/// "calendarcalendar.ics"), so that it never takes the feed of the empty prefix or of a shorter
/// such prefix; every other prefix keeps the name its subscribers know.
inline std::string FeedFileName(std::string_view prefix) {
    constexpr std::string_view kWord = "calendar";
    bool onlyTheWord = prefix.size() % kWord.size() == 0;
    for (size_t at = 0; onlyTheWord && at < prefix.size(); at += kWord.size())
        onlyTheWord = prefix.substr(at, kWord.size()) == kWord;
    return std::string(prefix).append(onlyTheWord ? "calendar.ics" : ".ics");
}

}  // namespace vell
