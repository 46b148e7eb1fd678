// RecordSource: where the loader takes its records from: the fields of a schedule text, four at
// a time, or the rows of a worksheet. The loader's rules and messages are the same for both.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>

#include "VellWebObjects/schedule/FieldSplitter.h"
#include "VellWebObjects/schedule/sheets/SheetTable.h"

namespace vell {

using Record = std::array<std::string, 4>;  // date, start time, end time, description

/// True when every field holds nothing but blanks: an empty row of a spreadsheet, which a text
/// export writes as ",,,". Such a record is skipped as a blank line is, so that a sheet reads the
/// same whether it was saved as text or as a workbook.
bool IsEmptyRecord(std::span<const std::string> fields);

class RecordSource {
public:
    virtual ~RecordSource() = default;

    /// True when no record follows.
    virtual bool AtEnd() = 0;
    /// Fills record; false when the source ends inside it. Throws AutomationError when reading fails.
    virtual bool Next(Record& record) = 0;
    /// Where the record Next is reading or last read begins: its line, or its row's first cell.
    virtual std::string Place() const = 0;
};

/// The next four fields of a text are a record, wherever its line breaks fall.
class FieldRecords : public RecordSource {
public:
    explicit FieldRecords(FieldSplitter& fields) noexcept : fields_(fields) {}

    bool AtEnd() override { return fields_.AtEnd(); }
    bool Next(Record& record) override;
    std::string Place() const override { return std::to_string(line_); }

private:
    FieldSplitter& fields_;
    size_t line_ = 0;  // of the current record's first field
};

/// Each row of a worksheet is a record; with a header line the first row is not.
class SheetRecords : public RecordSource {
public:
    SheetRecords(SheetTable& table, bool headerLine) noexcept
        : table_(table), next_(headerLine && !table.rows.empty() ? 1 : 0) {}

    bool AtEnd() override { return next_ == table_.rows.size(); }
    bool Next(Record& record) override {
        row_ = table_.rows[next_].number;
        record = std::move(table_.rows[next_++].cells);
        return true;
    }
    std::string Place() const override;

private:
    SheetTable& table_;
    size_t next_;
    uint64_t row_ = 0;
};

/// A cell holds as much text as a field of a schedule text.
inline SheetLimits ScheduleSheetLimits() {
    SheetLimits limits;
    limits.cellBytes = kMaxFieldBytes;
    return limits;
}

}  // namespace vell
