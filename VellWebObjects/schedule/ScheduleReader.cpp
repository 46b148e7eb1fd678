// The load follows a fixed order of steps so that the schedule dates, the sort check and the
// messages come out the same for every file: count the record, check the read, parse the start,
// parse the end, move the first and last dates, check the order, and only then add the item.
#include "VellWebObjects/schedule/ScheduleReader.h"

#include <algorithm>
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
            separator_ = ChooseSeparator(text, format_.separator);
            FieldSplitter fields(text, separator_);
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
        Stop(LoadProblemKind::Unreadable, "File: " + fileName_ + " could not be opened." + ErrorTail(error));
    }

    /// What ended the load, if anything did.
    std::optional<LoadProblem> TakeProblem() { return std::move(problem_); }

private:
    void ReadAll(RecordSource& records) {
        records_ = &records;
        try {
            while (!records.AtEnd())
                if (!ReadNext(records)) return;
        } catch (const AutomationError& error) {  // a failed read or a field past the bound
            ShowReadingFailure(error);
        }
    }

    // One record; false when the load ends here.
    bool ReadNext(RecordSource& records) {
        Record& record = record_;
        record = {};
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
            return Stop(LoadProblemKind::Order, "Input CSV file is not correctly sorted.  Please sort data by first column.");
        previousStart_ = *start;
        items_.Add(*start, *end, std::move(record[3]), "");
        return true;
    }

    // The messages end the load: each returns false for ReadNext to pass on.
    bool ShowReadingFailure(const AutomationError& error) {
        return Stop(LoadProblemKind::Reading,
                    "Error Reading File: " + fileName_ + " could not be opened." + ErrorTail(error));
    }

    bool ShowFormatError(const std::string& day, const std::string& time) {
        return Stop(LoadProblemKind::Format, "Format Error in File: " + fileName_ + " " + day + " " + time +
                                                 " should be in " + ExpectedForm() + " hh:mm Format." +
                                                 ErrorTail(TypeMismatch()));
    }

    std::string ExpectedForm() const {
        switch (format_.dateOrder) {
            case DateOrder::DayFirst: return "dd/mm/yy";
            case DateOrder::YearFirst: return "yyyy/mm/dd";
            default: return "mm/dd/yy";
        }
    }

    // Shows the message and keeps it as the load's problem, with the record being read, if any.
    bool Stop(LoadProblemKind kind, const std::string& text) {
        LoadProblem problem{kind, {}, {}, text};
        if (records_) {
            problem.place = records_->Place();
            problem.record = JoinedRecord(record_);
        }
        messages_.ShowMessage(text, kLibraryCaption);
        problem_ = std::move(problem);
        return false;
    }

    std::string JoinedRecord(const Record& record) const {
        if (std::all_of(record.begin(), record.end(), [](const std::string& f) { return f.empty(); })) return {};
        return record[0] + separator_ + record[1] + separator_ + record[2] + separator_ + record[3];
    }

    const std::string& fileName_;
    SchedObjectColl& items_;
    DATE& firstDate_;
    DATE& lastDate_;
    MessageBoxService& messages_;
    const ScheduleFormat format_;
    int counter_ = 0;  // records read, empty rows not counted
    DATE previousStart_ = kNoPreviousStart;
    char separator_ = ',';             // of a text; a workbook's records are shown with commas
    RecordSource* records_ = nullptr;  // while ReadAll reads
    Record record_;                    // the record being read
    std::optional<LoadProblem> problem_;
};

}  // namespace

char ChooseSeparator(TextStream& text, FieldSeparator separator) {
    if (separator != FieldSeparator::Detect) return SeparatorChar(separator);
    return SeparatorChar(DetectSeparator(text.PeekLine(kSeparatorDetectionBytes)));
}

std::optional<LoadProblem> LoadSpreadsheet(const std::string& fileName, SchedObjectColl& items, DATE& firstDate,
                                           DATE& lastDate, MessageBoxService& messages, const ScheduleFormat& format) {
    if (fileName.empty()) return std::nullopt;  // nothing is opened, shown or changed
    Load load(fileName, items, firstDate, lastDate, messages, format);
    std::optional<FileByteSource> file;
    try {
        file.emplace(fileName);
    } catch (const FileOpenError& error) {
        load.ShowOpenFailure(error);
        return load.TakeProblem();
    }
    load.RunFile(*file);
    return load.TakeProblem();
}

std::optional<LoadProblem> LoadScheduleBytes(std::string_view bytes, const std::string& fileName,
                                             SchedObjectColl& items, DATE& firstDate, DATE& lastDate,
                                             MessageBoxService& messages, const ScheduleFormat& format) {
    MemoryByteSource source(bytes);
    return LoadScheduleFrom(source, fileName, items, firstDate, lastDate, messages, format);
}

std::optional<LoadProblem> LoadScheduleFrom(ByteSource& source, const std::string& fileName, SchedObjectColl& items,
                                            DATE& firstDate, DATE& lastDate, MessageBoxService& messages,
                                            const ScheduleFormat& format) {
    Load load(fileName, items, firstDate, lastDate, messages, format);
    load.Run(source);
    return load.TakeProblem();
}

}  // namespace vell
