// The check reads records line by line rather than four fields at a time, so that a record with a
// field too many or too few is named and the records after it are still checked on their own.
#include "VellWebObjects/schedule/ScheduleCheck.h"

#include <algorithm>
#include <string>

#include "VellWebObjects/dates/DateOperations.h"
#include "VellWebObjects/schedule/RecordSource.h"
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
        return FirstRecord::WrongSeparator;
    }
    if (!ParseDateTime(record.fields[0], format.dateOrder) && LooksLikeWords(record.fields[0])) {
        findings.push_back({record.line, "this looks like a header line (column names), not a record", words.headerLine,
                            record.text, false});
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

// The records of a text and the rows of a worksheet are checked alike.
void CheckRecords(const ReadRecords& read, const ScheduleFormat& format, const ChoiceWords& words,
                  CheckReport& report) {
    RecordRules rules(format, words, report.findings);
    for (const CheckedRecord& record : read.records) {
        if (&record == &read.records.front()) {
            const FirstRecord first = CheckFirstRecord(record, read.separator, format, words, report.findings);
            if (first == FirstRecord::WrongSeparator) break;  // every record would fail alike
            if (first == FirstRecord::Header) continue;
        }
        CheckFieldCount(record, read.separator, report.findings);
        if (record.fields.size() >= kFieldsPerRecord - 1) rules.Check(record);
    }
    report.findings.insert(report.findings.end(), read.findings.begin(), read.findings.end());
    report.summary = rules.Finish();
    std::stable_sort(report.findings.begin(), report.findings.end(),
                     [](const Finding& a, const Finding& b) { return a.line < b.line; });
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

std::string SummaryText(const CheckSummary& summary) {
    const auto day = [](const std::optional<DATE>& d) { return d ? FormatDate(*d, "m/d/yyyy") : std::string("-"); };
    return Counted(summary.items, "item", "items") + ", " + day(summary.firstDate) + " to " + day(summary.lastDate) +
           ", " + Counted(summary.daysWithItems, "day with items", "days with items") + ", " +
           Counted(summary.pagesOfDefaultRun, "page", "pages") + " in a default run";
}

bool CheckReport::HasProblems() const {
    return std::any_of(findings.begin(), findings.end(), [](const Finding& f) { return !f.note; });
}

CheckReport CheckScheduleBytes(std::string_view bytes, const ScheduleFormat& format, const ChoiceWords& words) {
    CheckReport report;
    AddEncodingFindings(bytes, report.findings);
    CheckRecords(SplitRecords(bytes, format), format, words, report);
    return report;
}

CheckReport CheckScheduleFile(const std::string& fileName, const ScheduleFormat& format, const ChoiceWords& words) {
    FileByteSource file(fileName);
    std::string bytes;
    char piece[64 * 1024];
    for (size_t got; (got = file.Read(piece, sizeof piece)) > 0;) bytes.append(piece, got);
    const FileKind kind = KindOfSignature(std::string_view(bytes).substr(0, kSignatureBytes));
    if (kind == FileKind::Text) return CheckScheduleBytes(bytes, format, words);
    const SheetTable table = ReadSheetFile(fileName, kind, {format.sheet, ScheduleSheetLimits()});
    CheckReport report;
    CheckRecords(SheetRowRecords(table, format), format, words, report);
    for (Finding& finding : report.findings) finding.cell = CellAddress(table.name, finding.line);
    return report;
}

}  // namespace vell
