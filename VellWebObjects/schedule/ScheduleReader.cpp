// The load follows a fixed order of steps so that the schedule dates, the sort check and the
// messages come out the same for every file: count the record, check the read, parse the start,
// parse the end, move the first and last dates, check the order, and only then add the item.
#include "VellWebObjects/schedule/ScheduleReader.h"

#include <array>
#include <cstdint>
#include <optional>

#include "VellWebObjects/dates/DateOperations.h"
#include "VellWebObjects/schedule/FieldSplitter.h"
#include "VellWebObjects/schedule/RecordSource.h"
#include "VellWebObjects/schedule/ScheduleFile.h"
#include "VellWebObjects/schedule/ScheduleLimits.h"
#include "VellWebObjects/schedule/TextStream.h"
#include "VellWebObjects/schedule/sheets/SheetFile.h"

namespace vell {

namespace {

constexpr const char* kCrLf = "\r\n";
const DATE kNoPreviousStart{-328716.0};  // 1 January 1000, 00:00: earlier than any schedule

std::string ErrorTail(const AutomationError& error) {
    return std::string(kCrLf) + "Error: " + std::to_string(error.Number()) + " " + error.Description();
}

AutomationError InputPastEndOfFile() { return {errnum::InputPastEndOfFile, "Input past end of file"}; }
AutomationError TypeMismatch() { return {errnum::TypeMismatch, "Type mismatch"}; }

// The first bytes of a file, which tell a spreadsheet from a text.
std::string ReadSignature(ByteSource& source) {
    std::string head(kSignatureBytes, '\0');
    size_t got = 0;
    for (size_t piece; got < head.size() && (piece = source.Read(head.data() + got, head.size() - got)) > 0;)
        got += piece;
    head.resize(got);
    return head;
}

class Load {
public:
    Load(const std::string& fileName, SchedObjectColl& items, DATE& firstDate, DATE& lastDate,
         MessageBoxService& messages, const ScheduleFormat& format)
        : fileName_(fileName),
          items_(items),
          firstDate_(firstDate),
          lastDate_(lastDate),
          messages_(messages),
          format_(format) {}

    void Run(ByteSource& source) {
        TextStream text(source);
        try {
            FieldSplitter fields(text, ChooseSeparator(text, format_.separator));
            if (format_.headerLine && !fields.AtEnd()) fields.SkipLine();
            FieldRecords records(fields);
            ReadAll(records);
        } catch (const AutomationError& error) {  // a failed read while the separator is looked for
            ShowReadingFailure(error);
        }
    }

    // A text file is read on from the bytes already looked at; a spreadsheet by its readers.
    void RunFile(FileByteSource& file) {
        std::string head;
        try {
            head = ReadSignature(file);
        } catch (const AutomationError& error) {
            ShowReadingFailure(error);
            return;
        }
        const FileKind kind = KindOfSignature(head);
        if (kind == FileKind::Text) {
            PrefixedByteSource source(head, file);
            return Run(source);
        }
        try {
            SheetTable table = ReadSheetFile(fileName_, kind, {format_.sheet, ScheduleSheetLimits()});
            SheetRecords records(table, format_.headerLine);
            ReadAll(records);
        } catch (const AutomationError& error) {  // damaged, encrypted, too large or not a spreadsheet
            ShowReadingFailure(error);
        }
    }

    void ShowOpenFailure(const FileOpenError& error) {
        Show("File: " + fileName_ + " could not be opened." + ErrorTail(error));
    }

private:
    void ReadAll(RecordSource& records) {
        try {
            while (!records.AtEnd())
                if (!ReadNext(records)) return;
        } catch (const AutomationError& error) {  // a failed read or a field past the bound
            ShowReadingFailure(error);
        }
    }

    // One record; false when the load ends here.
    bool ReadNext(RecordSource& records) {
        Record record;
        const bool read = records.Next(record);  // may throw: ReadAll shows it
        if (read && IsEmptyRecord(record)) return true;  // an empty row, not a record: not counted
        // The calendar counts records in 16 bits: the one after its last ends the load with Overflow.
        if (counter_ == kMostRecords) return ShowReadingFailure(AutomationError::Overflow());
        ++counter_;
        if (!read) return ShowReadingFailure(InputPastEndOfFile());

        const auto start = ParseDateTime(record[0] + " " + record[1], format_.dateOrder);
        if (!start) return ShowFormatError(record[0], record[1]);
        const auto end = ParseDateTime(record[0] + " " + record[2], format_.dateOrder);
        if (!end) return ShowFormatError(record[0], record[2]);

        if (counter_ == 1) firstDate_ = lastDate_ = DateOnly(*start);
        if (*start < firstDate_) firstDate_ = DateOnly(*start);
        if (*start > lastDate_) lastDate_ = DateOnly(*start);
        if (*start < previousStart_)
            return Stop("Input CSV file is not correctly sorted.  Please sort data by first column.");
        previousStart_ = *start;
        items_.Add(*start, *end, std::move(record[3]), "");
        return true;
    }

    // The messages end the load: each returns false for ReadNext to pass on.
    bool ShowReadingFailure(const AutomationError& error) {
        return Stop("Error Reading File: " + fileName_ + " could not be opened." + ErrorTail(error));
    }

    bool ShowFormatError(const std::string& day, const std::string& time) {
        return Stop("Format Error in File: " + fileName_ + " " + day + " " + time + " should be in " + ExpectedForm() +
                    " hh:mm Format." + ErrorTail(TypeMismatch()));
    }

    std::string ExpectedForm() const {
        switch (format_.dateOrder) {
            case DateOrder::DayFirst: return "dd/mm/yy";
            case DateOrder::YearFirst: return "yyyy/mm/dd";
            default: return "mm/dd/yy";
        }
    }

    bool Stop(const std::string& text) {
        Show(text);
        return false;
    }

    void Show(const std::string& text) { messages_.ShowMessage(text, kLibraryCaption); }

    const std::string& fileName_;
    SchedObjectColl& items_;
    DATE& firstDate_;
    DATE& lastDate_;
    MessageBoxService& messages_;
    const ScheduleFormat format_;
    int counter_ = 0;  // records read, empty rows not counted
    DATE previousStart_ = kNoPreviousStart;
};

}  // namespace

char ChooseSeparator(TextStream& text, FieldSeparator separator) {
    if (separator != FieldSeparator::Detect) return SeparatorChar(separator);
    return SeparatorChar(DetectSeparator(text.PeekLine(kSeparatorDetectionBytes)));
}

void LoadSpreadsheet(const std::string& fileName, SchedObjectColl& items, DATE& firstDate, DATE& lastDate,
                     MessageBoxService& messages, const ScheduleFormat& format) {
    if (fileName.empty()) return;  // nothing is opened, shown or changed
    Load load(fileName, items, firstDate, lastDate, messages, format);
    std::optional<FileByteSource> file;
    try {
        file.emplace(fileName);
    } catch (const FileOpenError& error) {
        load.ShowOpenFailure(error);
        return;
    }
    load.RunFile(*file);
}

void LoadScheduleBytes(std::string_view bytes, const std::string& fileName, SchedObjectColl& items, DATE& firstDate,
                       DATE& lastDate, MessageBoxService& messages, const ScheduleFormat& format) {
    MemoryByteSource source(bytes);
    LoadScheduleFrom(source, fileName, items, firstDate, lastDate, messages, format);
}

void LoadScheduleFrom(ByteSource& source, const std::string& fileName, SchedObjectColl& items, DATE& firstDate,
                      DATE& lastDate, MessageBoxService& messages, const ScheduleFormat& format) {
    Load(fileName, items, firstDate, lastDate, messages, format).Run(source);
}

}  // namespace vell
