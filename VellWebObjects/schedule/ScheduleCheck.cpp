// The check reads records line by line rather than four fields at a time, so that a record with a
// field too many or too few is named and the records after it are still checked on their own.
#include "VellWebObjects/schedule/ScheduleCheck.h"

#include <algorithm>
#include <string>

#include "VellWebObjects/dates/DateOperations.h"
#include "VellWebObjects/schedule/FormatAdvice.h"
#include "VellWebObjects/schedule/RecordSource.h"
#include "VellWebObjects/schedule/RunPages.h"
#include "VellWebObjects/schedule/ScheduleCheckRules.h"
#include "VellWebObjects/schedule/ScheduleFile.h"
#include "VellWebObjects/schedule/ScheduleRecords.h"
#include "VellWebObjects/schedule/sheets/SheetFile.h"

namespace vell {

namespace {

constexpr size_t kFieldsPerRecord = 4;

std::string SeparatorName(char separator) {
    return std::string(WordOf(SeparatorOfChar(separator).value_or(FieldSeparator::Comma)));
}

/// "1 item", "2 items"; "1 day with items", "2 days with items".
std::string Counted(int count, std::string_view one, std::string_view many) {
    return std::to_string(count) + ' ' + std::string(count == 1 ? one : many);
}

enum class FirstRecord { Ordinary, Header, WrongSeparator };

// The first record alone tells a header line and a separator other than the chosen one.
FirstRecord CheckFirstRecord(const CheckedRecord& record, char separator, const ScheduleFormat& format,
                             const ChoiceWords& words, std::vector<Finding>& findings) {
    const char used = SeparatorChar(DetectSeparator(record.text));
    if (record.fields.size() < kFieldsPerRecord && used != separator) {
        findings.push_back({record.line,
                            "the fields are separated by " + SeparatorName(used) + ", not " + SeparatorName(separator),
                            FillChoiceWords(words.separator, {{"name", SeparatorName(used)}}), record.text, false});
        findings.back().kind = FindingKind::Separator;
        return FirstRecord::WrongSeparator;
    }
    if (!ParseDateTime(record.fields[0], format.dateOrder) && LooksLikeWords(record.fields[0])) {
        findings.push_back({record.line, "this looks like a header line (column names), not a record", words.headerLine,
                            record.text, false});
        findings.back().kind = FindingKind::HeaderLine;
        return FirstRecord::Header;
    }
    return FirstRecord::Ordinary;
}

void CheckFieldCount(const CheckedRecord& record, char separator, std::vector<Finding>& findings) {
    const size_t count = record.fields.size();
    if (count == kFieldsPerRecord) return;
    const std::string hint = count < kFieldsPerRecord ? "give every record four fields; the times may be empty"
                                                      : "put a description that contains the " +
                                                            SeparatorName(separator) + " in double quotes";
    findings.push_back({record.line,
                        "the record has " + std::to_string(count) +
                            " fields; a record has 4 (date, start time, end time, description)",
                        hint, record.text, false});
}

// The records of a text and the rows of a worksheet are checked alike, one at a time, so that a
// check holds no more of a file than a run does.
class RecordChecker {
public:
    // budget: the records read at most; 0 for all of them.
    RecordChecker(const ScheduleFormat& format, const ChoiceWords& words, CheckReport& report, size_t budget = 0)
        : format_(format), words_(words), report_(report), rules_(format, words, report.findings), budget_(budget) {}

    // False once the rest need not be read: every record would fail alike, or the budget is spent.
    bool Visit(const CheckedRecord& record, char separator) {
        // An empty row as the loader sees one: four empty fields, skipped as a blank line.
        if (record.fields.size() == kFieldsPerRecord && IsEmptyRecord(record.fields)) return true;
        if (budget_ != 0 && visited_++ == budget_) return false;
        if (first_) {
            first_ = false;
            const FirstRecord first = CheckFirstRecord(record, separator, format_, words_, report_.findings);
            if (first == FirstRecord::WrongSeparator) return false;
            if (first == FirstRecord::Header) return true;
        }
        CheckFieldCount(record, separator, report_.findings);
        if (record.fields.size() >= kFieldsPerRecord - 1) rules_.Check(record);
        return true;
    }

    void Finish(const std::vector<Finding>& readFindings) {
        report_.findings.insert(report_.findings.end(), readFindings.begin(), readFindings.end());
        report_.summary = rules_.Finish();
        report_.summary.dateOrder = format_.dateOrder;
        std::stable_sort(report_.findings.begin(), report_.findings.end(),
                         [](const Finding& a, const Finding& b) { return a.line < b.line; });
    }

private:
    const ScheduleFormat& format_;
    const ChoiceWords& words_;
    CheckReport& report_;
    RecordRules rules_;
    bool first_ = true;
    size_t budget_;
    size_t visited_ = 0;
};

void CheckRecords(const ReadRecords& read, const ScheduleFormat& format, const ChoiceWords& words, CheckReport& report,
                  size_t budget = 0) {
    RecordChecker checker(format, words, report, budget);
    for (const CheckedRecord& record : read.records)
        if (!checker.Visit(record, read.separator)) break;
    checker.Finish(read.findings);
}

// The first bytes of a file: enough to tell a workbook and to see UTF-16.
std::string ReadHead(ByteSource& source, size_t size) {
    std::string head(size, '\0');
    size_t got = 0;
    for (size_t piece; got < size && (piece = source.Read(head.data() + got, size - got)) > 0;) got += piece;
    head.resize(got);
    return head;
}

// A text file read on from its first bytes, one record at a time.
CheckReport CheckTextFile(ByteSource& file, std::string head, const ScheduleFormat& format, const ChoiceWords& words,
                          size_t budget) {
    CheckReport report;
    AddEncodingFindings(head, report.findings);
    PrefixedByteSource source(std::move(head), file);
    RecordChecker checker(format, words, report, budget);
    const ReadRecords read = StreamRecords(
        source, format, [&](const CheckedRecord& record, char separator) { return checker.Visit(record, separator); });
    checker.Finish(read.findings);
    return report;
}

// What a run publishes now is what its own load gives, with the format as chosen.
void ApplyRunPages(CheckSummary& summary, const RunPages& run) {
    summary.pagesNow = run.pages;
    summary.loadStops = run.stopped;
}

}  // namespace

std::string FillChoiceWords(std::string pattern,
                            std::initializer_list<std::pair<std::string_view, std::string>> pairs) {
    for (const auto& [key, value] : pairs) {
        const std::string placeholder = "{" + std::string(key) + "}";
        size_t at = 0;
        while ((at = pattern.find(placeholder, at)) != std::string::npos) {
            pattern.replace(at, placeholder.size(), value);
            at += value.size();
        }
    }
    return pattern;
}

std::string DayInDateOrder(DATE day, DateOrder order) {
    switch (order) {
        case DateOrder::DayFirst: return FormatDate(day, "d/m/yyyy");
        case DateOrder::YearFirst: return FormatDate(day, "yyyy/m/d");
        default: return FormatDate(day, "m/d/yyyy");
    }
}

std::string SummaryText(const CheckSummary& summary) {
    const auto day = [&](const std::optional<DATE>& d) {
        return d ? DayInDateOrder(*d, summary.dateOrder) : std::string("-");
    };
    std::string text = Counted(summary.items, "item", "items") + ", " + day(summary.firstDate) + " to " +
                       day(summary.lastDate) + ", " +
                       Counted(summary.daysWithItems, "day with items", "days with items") + ", " +
                       Counted(summary.pagesNow, "page", "pages") + " now";
    if (summary.loadStops)
        text += "; " + std::to_string(summary.pagesOfDefaultRun) + " once the problems above are fixed";
    return text;
}

std::string FindingPlace(const Finding& finding) {
    return finding.cell.empty() ? std::to_string(finding.line) : finding.cell;
}

bool CheckReport::HasProblems() const {
    return std::any_of(findings.begin(), findings.end(), [](const Finding& f) { return !f.note; });
}

CheckReport CheckScheduleBytes(std::string_view bytes, const ScheduleFormat& format, const ChoiceWords& words) {
    const auto check = [&](const ScheduleFormat& tried, size_t budget) {
        CheckReport report;
        AddEncodingFindings(bytes, report.findings);
        CheckRecords(SplitRecords(bytes, tried), tried, words, report, budget);
        return report;
    };
    CheckReport report = check(format, 0);
    AdviseFormat(report, format, false, words, check);
    ApplyRunPages(report.summary, RunPagesOfBytes(bytes, format));
    return report;
}

CheckReport CheckScheduleFile(const std::string& fileName, const ScheduleFormat& format, const ChoiceWords& words) {
    FileByteSource file(fileName);
    std::string head = ReadHead(file, kEncodingSampleBytes);
    const FileKind kind = KindOfSignature(std::string_view(head).substr(0, kSignatureBytes));
    CheckReport report;
    if (kind == FileKind::Text) {
        const auto check = [&](const ScheduleFormat& tried, size_t budget) {
            FileByteSource again(fileName);
            return CheckTextFile(again, ReadHead(again, kEncodingSampleBytes), tried, words, budget);
        };
        report = CheckTextFile(file, std::move(head), format, words, 0);
        AdviseFormat(report, format, false, words, check);
    } else {
        const SheetTable table = ReadSheetFile(fileName, kind, {format.sheet, ScheduleSheetLimits()});
        const auto check = [&](const ScheduleFormat& tried, size_t budget) {
            CheckReport sheetReport;
            CheckRecords(SheetRowRecords(table, tried), tried, words, sheetReport, budget);
            return sheetReport;
        };
        report = check(format, 0);
        AdviseFormat(report, format, true, words, check);
        for (Finding& finding : report.findings) finding.cell = CellAddress(table.name, finding.line);
    }
    ApplyRunPages(report.summary, RunPagesOfFile(fileName, format));
    return report;
}

}  // namespace vell
