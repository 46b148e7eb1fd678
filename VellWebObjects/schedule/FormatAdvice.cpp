#include "VellWebObjects/schedule/FormatAdvice.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace vell {
namespace {

bool MayChangeWithFormat(const Finding& finding) { return !finding.note && finding.kind != FindingKind::Other; }

bool HasKind(const CheckReport& report, FindingKind kind) {
    return std::any_of(report.findings.begin(), report.findings.end(),
                       [&](const Finding& finding) { return !finding.note && finding.kind == kind; });
}

// Fewer is better. A format that leaves a finding of its own kind does not read the file: a date
// that only another order reads, a header line, fields split at the wrong character.
size_t Score(const CheckReport& report) {
    if (std::any_of(report.findings.begin(), report.findings.end(), MayChangeWithFormat))
        return std::numeric_limits<size_t>::max();
    return static_cast<size_t>(std::count_if(report.findings.begin(), report.findings.end(),
                                             [](const Finding& finding) { return !finding.note; }));
}

size_t OtherProblems(const CheckReport& report) {
    return static_cast<size_t>(std::count_if(report.findings.begin(), report.findings.end(),
                                             [](const Finding& f) { return !f.note && f.kind == FindingKind::Other; }));
}

int Changes(const ScheduleFormat& chosen, const ScheduleFormat& other) {
    return (chosen.separator != other.separator) + (chosen.dateOrder != other.dateOrder) +
           (chosen.headerLine != other.headerLine);
}

// The chosen format first, so that a tie keeps it. Only the choices that a finding points at are
// tried: skipping a first line whose date is a typing slip would hide that slip. Fields split at the
// wrong character hide everything else, so then every choice is tried.
std::vector<ScheduleFormat> Candidates(const ScheduleFormat& chosen, bool workbook, const CheckReport& report) {
    const bool unsplit = HasKind(report, FindingKind::Separator);
    std::vector<FieldSeparator> separators{chosen.separator};
    if (unsplit && !workbook)
        for (FieldSeparator s : {FieldSeparator::Comma, FieldSeparator::Semicolon, FieldSeparator::Tab})
            if (s != chosen.separator) separators.push_back(s);
    std::vector<DateOrder> orders{chosen.dateOrder};
    if (unsplit || HasKind(report, FindingKind::DateOrder))
        for (const auto& row : kDateOrderWords)
            if (row.value != chosen.dateOrder) orders.push_back(row.value);
    std::vector<bool> headers{chosen.headerLine};
    if (!chosen.headerLine && (unsplit || HasKind(report, FindingKind::HeaderLine))) headers.push_back(true);
    std::vector<ScheduleFormat> candidates;
    for (FieldSeparator separator : separators)
        for (DateOrder order : orders)
            for (bool header : headers) {
                ScheduleFormat format = chosen;
                format.separator = separator;
                format.dateOrder = order;
                format.headerLine = header;
                candidates.push_back(format);
            }
    return candidates;
}

std::string DateOrderPiece(DateOrder order, const ChoiceWords& words) {
    const auto row =
        std::find_if(kDateOrderWords.begin(), kDateOrderWords.end(), [&](const auto& r) { return r.value == order; });
    const std::string pattern = order == DateOrder::DayFirst ? words.dayFirstOption : words.dateOrderOption;
    return FillChoiceWords(pattern, {{"name", std::string(row->word)}, {"caption", std::string(row->help)}});
}

}  // namespace

std::string FormatChangeHint(const ScheduleFormat& chosen, const ScheduleFormat& wanted, const ChoiceWords& words) {
    const std::string separator(WordOf(wanted.separator));
    if (Changes(chosen, wanted) == 1) {
        if (chosen.separator != wanted.separator) return FillChoiceWords(words.separator, {{"name", separator}});
        if (chosen.headerLine != wanted.headerLine) return words.headerLine;
        if (wanted.dateOrder == DateOrder::DayFirst) return words.dayFirst;
    }
    std::vector<std::string> pieces;
    if (chosen.separator != wanted.separator)
        pieces.push_back(FillChoiceWords(words.separatorOption, {{"name", separator}}));
    if (chosen.dateOrder != wanted.dateOrder) pieces.push_back(DateOrderPiece(wanted.dateOrder, words));
    if (chosen.headerLine != wanted.headerLine) pieces.push_back(words.headerOption);
    std::string options;
    for (const std::string& piece : pieces) options += (options.empty() ? "" : words.optionJoiner) + piece;
    return FillChoiceWords(words.combination, {{"options", options}});
}

ScheduleFormat AdviseFormat(CheckReport& report, const ScheduleFormat& chosen, bool workbook, const ChoiceWords& words,
                            const CheckWithFormat& check) {
    const auto first = std::find_if(report.findings.begin(), report.findings.end(), MayChangeWithFormat);
    if (first == report.findings.end()) return chosen;
    // A format must not bring problems of its own: at most as many as the chosen one has besides
    // those of its format (unknown when its fields are split at the wrong character).
    size_t bestScore = std::numeric_limits<size_t>::max();
    if (!HasKind(report, FindingKind::Separator)) bestScore = 1 + OtherProblems(check(chosen, kFormatSampleRecords));
    std::optional<ScheduleFormat> best;
    for (const ScheduleFormat& candidate : Candidates(chosen, workbook, report)) {
        if (candidate == chosen) continue;
        const size_t score = Score(check(candidate, kFormatSampleRecords));
        if (score < bestScore || (best && score == bestScore && Changes(chosen, candidate) < Changes(chosen, *best))) {
            best = candidate;
            bestScore = score;
        }
    }
    if (!best) return chosen;
    Finding lead = *first;
    lead.hint = FormatChangeHint(chosen, *best, words);
    CheckReport better = check(*best, 0);
    if (Score(better) == std::numeric_limits<size_t>::max()) return chosen;  // past the sample it fails too
    better.findings.insert(better.findings.begin(), std::move(lead));
    report = std::move(better);
    return *best;
}

}  // namespace vell
