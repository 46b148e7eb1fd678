// The manifest is line-based text so that a person can read it; every line read back is checked
// as if a stranger had written it.
#include "VellTidemarkBuilder/builder/PublishManifest.h"

#include <charconv>
#include <chrono>
#include <climits>
#include <optional>
#include <variant>

#include "VellWebObjects/dates/DateOperations.h"

namespace vell {
namespace {

// ParseManifest compares the whole first line with this exactly, so a text whose first line
// differs yields no entries at all.
constexpr std::string_view kHeader = "tidemark manifest 1";
constexpr std::string_view kDaysWord = "days";

struct KindWord {
    OutputKind kind;
    std::string_view word;
};
// The one table both directions use: WordOf when writing, KindOf when reading. A word must hold no
// space, because TakeWord splits at the first one.
constexpr KindWord kKindWords[] = {{OutputKind::DayPage, "page"},
                                   {OutputKind::DefaultPage, "default"},
                                   {OutputKind::StyleSheet, "style"},
                                   {OutputKind::Feed, "feed"},
                                   {OutputKind::StartPage, "start"}};

// Every kind is in the table, so "?" is never written in practice; if it were, KindOf would refuse
// it on reading.
std::string_view WordOf(OutputKind kind) {
    for (const KindWord& row : kKindWords)
        if (row.kind == kind) return row.word;
    return "?";
}

std::optional<OutputKind> KindOf(std::string_view word) {
    for (const KindWord& row : kKindWords)
        if (row.word == word) return row.kind;
    return std::nullopt;
}

// Eight digits, the form ParseDay reads back.
std::string DayText(int32_t dayNumber) { return FormatDate(DATE::FromDayNumber(dayNumber), "yyyymmdd"); }

/// The day number of eight digits yyyymmdd naming a real day.
std::optional<int32_t> ParseDay(std::string_view text) {
    // Digits only, so from_chars reads all eight and cannot meet a sign; 99999999 still fits an
    // int.
    if (text.size() != 8 || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    // E.g. "20240230" gives 2024, month 2, day 30: ok() is false and the line is refused;
    // "20241301" fails on month 13.
    const std::chrono::year_month_day day{std::chrono::year{value / 10000},
                                          std::chrono::month{static_cast<unsigned>(value / 100 % 100)},
                                          std::chrono::day{static_cast<unsigned>(value % 100)}};
    if (!day.ok()) return std::nullopt;
    return DayNumberOf(day);
}

/// Splits off the text up to the first space; the rest follows the space.
std::string_view TakeWord(std::string_view& rest) {
    // E.g. "page 20240401 cal.htm" gives "page" and leaves "20240401 cal.htm". With no space the
    // rest becomes empty, so a bare "default" line fails later as an empty file name.
    const size_t space = rest.find(' ');
    const std::string_view word = rest.substr(0, space);
    rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
    return word;
}

/// The entry of one line, or the problem that leaves it out.
std::variant<ManifestEntry, std::string> ParseEntry(std::string_view line) {
    std::string_view rest = line;
    const std::optional<OutputKind> kind = KindOf(TakeWord(rest));
    if (!kind) return std::string("not a line of a manifest");
    ManifestEntry entry{*kind, 0, {}};
    // Only day pages carry a day; every other entry keeps dayNumber 0.
    if (*kind == OutputKind::DayPage) {
        const std::optional<int32_t> day = ParseDay(TakeWord(rest));
        if (!day) return std::string("a page line without a valid day (yyyymmdd)");
        entry.dayNumber = *day;
    }
    // The whole rest, spaces included, is the name, so a name with spaces round-trips; it must
    // still be a plain file name.
    if (std::string problem = PlainFileNameProblem(rest); !problem.empty()) return problem;
    entry.name = rest;
    return entry;
}

}  // namespace

// The checks run in order and the first problem found is returned.
std::string PlainFileNameProblem(std::string_view name) {
    if (name.empty()) return "an empty file name";
    if (name == "." || name == "..") return "\"" + std::string(name) + "\" is not a file name";
    if (name.size() > NAME_MAX) return "a file name longer than " + std::to_string(NAME_MAX) + " bytes";
    for (const char ch : name) {
        if (ch == '/') return "\"" + std::string(name) + "\" is not a plain file name of the folder";
        // A newline or other control byte would break the one-entry-per-line text.
        if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F) return "a file name with a control character";
    }
    return {};
}

std::string ManifestFileName(const std::string& prefix) {
    // E.g. prefix "cal" gives ".tidemark-cal.manifest". Each prefix has its own manifest, so runs
    // with different prefixes in one folder never prune each other's files.
    return prefix.empty() ? ".tidemark.manifest" : ".tidemark-" + prefix + ".manifest";
}

std::string ManifestText(RunDays days, const std::vector<ManifestEntry>& entries) {
    std::string text(kHeader);
    text += '\n';
    text.append(kDaysWord).append(" ").append(DayText(days.first.DayNumber()));
    text.append(" ").append(DayText(days.last.DayNumber())).append("\n");
    for (const ManifestEntry& entry : entries) {
        text += WordOf(entry.kind);
        if (entry.kind == OutputKind::DayPage) text.append(" ").append(DayText(entry.dayNumber));
        text.append(" ").append(entry.name).append("\n");
    }
    return text;
}

std::vector<ManifestEntry> ParseManifest(std::string_view text, const std::string& path,
                                         std::vector<std::string>& notes) {
    std::vector<ManifestEntry> entries;
    if (text.substr(0, text.find('\n')) != kHeader) {
        notes.push_back(path + ":1: not a manifest of this program; it was ignored");
        return entries;
    }
    int lineNumber = 2;  // the header is line 1
    size_t damaged = 0;
    // start advances inside the body, and lineNumber after each line, so notes name the line just
    // read.
    for (size_t start = text.find('\n') + 1; start < text.size(); ++lineNumber) {
        size_t end = text.find('\n', start);
        // A last line without its end is a write cut short: nothing of it is trusted.
        const bool cut = end == std::string_view::npos;
        const std::string_view line = text.substr(start, cut ? std::string_view::npos : end - start);
        // A cut line moves start to the end, which ends the loop.
        start = cut ? text.size() : end + 1;
        if (lineNumber == 2 && line.substr(0, kDaysWord.size() + 1) == std::string(kDaysWord) + " ") continue;
        std::variant<ManifestEntry, std::string> parsed =
            cut ? std::variant<ManifestEntry, std::string>(std::string("a line without its end"))
                : ParseEntry(line);
        // Every damaged line is counted, but only the first kMostManifestLineNotes get a note.
        // E.g. 13 damaged lines give 10 notes, then "3 more damaged lines were ignored".
        if (auto* entry = std::get_if<ManifestEntry>(&parsed))
            entries.push_back(std::move(*entry));
        else if (++damaged <= kMostManifestLineNotes)
            notes.push_back(path + ":" + std::to_string(lineNumber) + ": " + std::get<std::string>(parsed) +
                            "; the line was ignored");
    }
    if (damaged > kMostManifestLineNotes)
        notes.push_back(path + ": " + std::to_string(damaged - kMostManifestLineNotes) +
                        " more damaged lines were ignored");
    return entries;
}

}  // namespace vell
