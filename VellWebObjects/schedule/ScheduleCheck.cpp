// The check reads records line by line rather than four fields at a time, so that a record with a
// field too many or too few is named and the records after it are still checked on their own.
#include "VellWebObjects/schedule/ScheduleCheck.h"

#include <algorithm>
#include <string>

#include "VellWebObjects/dates/DateOperations.h"
#include "VellWebObjects/schedule/ScheduleCheckRules.h"
#include "VellWebObjects/schedule/ScheduleFile.h"
#include "VellWebObjects/schedule/ScheduleRecords.h"

namespace vell {

namespace {

constexpr size_t kFieldsPerRecord = 4;

std::string SeparatorName(char separator) {
    switch (separator) {
        case ';': return "semicolon";
        case '\t': return "tab";
        default: return "comma";
    }
}

enum class FirstRecord { Ordinary, Header, WrongSeparator };

// The first record alone tells a header line and a separator other than the chosen one.
FirstRecord CheckFirstRecord(const CheckedRecord& record, char separator, const ScheduleFormat& format,
                             std::vector<Finding>& findings) {
    const char used = SeparatorChar(DetectSeparator(record.text));
    if (record.fields.size() < kFieldsPerRecord && used != separator) {
        findings.push_back({record.line,
                            "the fields are separated by " + SeparatorName(used) + ", not " + SeparatorName(separator),
                            "use --separator " + SeparatorName(used) + " (or --separator auto)", record.text, false});
        return FirstRecord::WrongSeparator;
    }
    if (!ParseDateTime(record.fields[0], format.dateOrder) && LooksLikeWords(record.fields[0])) {
        findings.push_back({record.line, "this looks like a header line (column names), not a record",
                            "use --header to skip the first line, or delete it", record.text, false});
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

}  // namespace

bool CheckReport::HasProblems() const {
    return std::any_of(findings.begin(), findings.end(), [](const Finding& f) { return !f.note; });
}

CheckReport CheckScheduleBytes(std::string_view bytes, const ScheduleFormat& format) {
    CheckReport report;
    AddEncodingFindings(bytes, report.findings);
    ReadRecords read = SplitRecords(bytes, format);
    RecordRules rules(format, report.findings);
    for (const CheckedRecord& record : read.records) {
        if (&record == &read.records.front()) {
            const FirstRecord first = CheckFirstRecord(record, read.separator, format, report.findings);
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
    return report;
}

CheckReport CheckScheduleFile(const std::string& fileName, const ScheduleFormat& format) {
    FileByteSource file(fileName);
    std::string bytes;
    char piece[64 * 1024];
    for (size_t got; (got = file.Read(piece, sizeof piece)) > 0;) bytes.append(piece, got);
    return CheckScheduleBytes(bytes, format);
}

}  // namespace vell
