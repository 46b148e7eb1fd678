/*
 * Turns schedule text and worksheet rows into records of fields, each tagged with the line it
 * begins on and carrying its fields rejoined into one text. StreamRecords drives the reading: it
 * decodes the source through a TextStream, picks the separator, skips a header line when asked,
 * and hands each record to a visitor until the text ends or the visitor stops. An unclosed quote,
 * too many fields or an overlong field end the reading as a finding rather than an exception.
 * SplitRecords runs the same reading over bytes in memory and keeps every record, SheetRowRecords
 * builds like records from worksheet rows, and CellAddress names a row's first cell for messages.
 */
#include "VellWebObjects/schedule/ScheduleRecords.h"

#include <algorithm>
#include <cctype>

#include "VellWebObjects/schedule/FieldSplitter.h"
#include "VellWebObjects/schedule/ScheduleReader.h"
#include "VellWebObjects/schedule/TextStream.h"
#include "errors/AutomationError.h"

namespace vell {

namespace {

// The separator goes before every field but the first, so {"", "9:00"} with ',' gives ",9:00".
// Fields are joined as they stand, without quotes.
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
    // The line is taken when the first field is read, so a record whose quoted field spans line
    // breaks still reports the line it began on. On false, the fields read so far stay in record
    // for the caller's finding.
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
    std::vector<CheckedRecord> records;
    // The visitor always returns true, so every record is kept; the separator is already held in
    // read.
    ReadRecords read = StreamRecords(source, format, [&](const CheckedRecord& record, char) {
        records.push_back(record);
        return true;
    });
    // StreamRecords hands back no records, so the collected ones are put in afterwards.
    read.records = std::move(records);
    return read;
}

ReadRecords StreamRecords(ByteSource& source, const ScheduleFormat& format,
                          const std::function<bool(const CheckedRecord&, char separator)>& visit) {
    TextStream text(source);
    ReadRecords read;
    // The separator must be known before the splitter is built, and choosing it may read ahead
    // into the first line.
    read.separator = ChooseSeparator(text, format.separator);
    FieldSplitter fields(text, read.separator);
    // A header line is skipped only when there is text; it never becomes a record.
    if (format.headerLine && !fields.AtEnd()) fields.SkipLine();
    try {
        while (!fields.AtEnd()) {
            CheckedRecord record;
            if (!NextRecord(fields, record)) {
                // The finding carries the partial record's text, and nothing after the open quote
                // is read.
                read.findings.push_back({fields.FieldLine(), "a quoted field begins here and is never closed",
                                         "close the double quote; a quote inside a field is written twice (\"\")",
                                         Joined(record.fields, read.separator), false});
                break;
            }
            record.text = Joined(record.fields, read.separator);
            // A visitor that returns false ends the reading without a finding.
            if (!visit(record, read.separator)) break;
        }
    } catch (const TooManyFieldsError& error) {
        // The hint names the separator in use, falling back to the comma's word when the character
        // maps to no FieldSeparator.
        const std::string separator(WordOf(SeparatorOfChar(read.separator).value_or(FieldSeparator::Comma)));
        read.findings.push_back({error.Line(),
                                 "the record has more than " + CountText(kMostFieldsInRecord) +
                                     " fields; a record has 4 (date, start time, end time, description), and "
                                     "reading stops here",
                                 "put a description that contains the " + separator + " in double quotes", "", false});
    } catch (const AutomationError& error) {
        // Only an overflow becomes a finding; any other automation error goes on to the caller.
        if (error.Number() != errnum::Overflow) throw;
        read.findings.push_back({fields.FieldLine(), "a field is longer than a page can show",
                                 "shorten the field, or close the quote that runs on", "", false});
    }
    return read;
}

ReadRecords SheetRowRecords(const SheetTable& table, const ScheduleFormat& format) {
    ReadRecords read;
    for (const SheetRow& row : table.rows) {
        // The header is whichever row comes first in the table, found by address.
        if (format.headerLine && &row == &table.rows.front()) continue;
        // The record's line is the sheet's row number, so findings point at the row. The text
        // joins the cells with read.separator, which stays ','.
        CheckedRecord record{row.number, {row.cells.begin(), row.cells.end()}, ""};
        record.text = Joined(record.fields, read.separator);
        read.records.push_back(std::move(record));
    }
    return read;
}

std::string CellAddress(const std::string& sheetName, size_t row) {
    // A name is plain when it is not empty and has only letters, digits, '_' and '.'. Otherwise it
    // is quoted, with each single quote doubled: "It's" at row 5 gives "'It''s'!A5", and an empty
    // name gives "''!A5".
    const bool plain = !sheetName.empty() && std::all_of(sheetName.begin(), sheetName.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
    });
    std::string quoted = sheetName;
    if (!plain) {
        quoted.clear();
        for (const char c : sheetName) quoted += c == '\'' ? std::string("''") : std::string(1, c);
        quoted = "'" + quoted + "'";
    }
    return quoted + "!A" + std::to_string(row);
}

}  // namespace vell
