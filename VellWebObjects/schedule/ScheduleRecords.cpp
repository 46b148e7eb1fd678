#include "VellWebObjects/schedule/ScheduleRecords.h"

#include "VellWebObjects/schedule/FieldSplitter.h"
#include "VellWebObjects/schedule/ScheduleReader.h"
#include "VellWebObjects/schedule/TextStream.h"
#include "errors/AutomationError.h"

namespace vell {

namespace {

std::string Joined(const std::vector<std::string>& fields, char separator) {
    std::string text;
    for (const std::string& field : fields) {
        if (!text.empty() || &field != &fields.front()) text += separator;
        text += field;
    }
    return text;
}

// The fields of one record; false when the text ended inside quotes.
bool NextRecord(FieldSplitter& fields, CheckedRecord& record) {
    do {
        auto field = fields.NextField();
        if (!field) return false;
        if (record.fields.empty()) record.line = fields.FieldLine();
        record.fields.push_back(std::move(*field));
    } while (!fields.RecordEnded());
    return true;
}

}  // namespace

ReadRecords SplitRecords(std::string_view bytes, const ScheduleFormat& format) {
    MemoryByteSource source(bytes);
    TextStream text(source);
    ReadRecords read;
    read.separator = ChooseSeparator(text, format.separator);
    FieldSplitter fields(text, read.separator);
    if (format.headerLine && !fields.AtEnd()) fields.SkipLine();
    try {
        while (!fields.AtEnd()) {
            CheckedRecord record;
            if (!NextRecord(fields, record)) {
                read.findings.push_back({fields.FieldLine(), "a quoted field begins here and is never closed",
                                         "close the double quote; a quote inside a field is written twice (\"\")",
                                         Joined(record.fields, read.separator), false});
                break;
            }
            record.text = Joined(record.fields, read.separator);
            read.records.push_back(std::move(record));
        }
    } catch (const AutomationError& error) {
        if (error.Number() != errnum::Overflow) throw;
        read.findings.push_back({fields.FieldLine(), "a field is longer than a page can show",
                                 "shorten the field, or close the quote that runs on", "", false});
    }
    return read;
}

}  // namespace vell
