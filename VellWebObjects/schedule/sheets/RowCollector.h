// RowCollector: gathers the cells a sheet reader meets into SheetRows, keeping columns A to D of
// rows that have something there, and no more rows than the limit.
#pragma once

#include <cstdint>
#include <string>

#include "VellWebObjects/schedule/sheets/SheetTable.h"

namespace vell {

/// No sheet has rows past this; a row with something in it numbered later is refused (321), and
/// repeated rows count towards it without wrapping.
inline constexpr uint64_t kLastRowNumber = 0xFFFFFFFF;

class RowCollector {
public:
    RowCollector(SheetTable& table, const SheetLimits& limits) noexcept : table_(table), limits_(limits) {}

    /// Begins the row with that number (from 1); rows are met in order.
    void StartRow(uint64_t number);
    /// A cell of the current row; column 0 is A. Columns past D are ignored. Throws
    /// AutomationError 6 "Overflow" for text longer than the limit, as a field of a text file.
    void SetCell(uint64_t column, std::string text);
    /// Ends the current row, kept repeat times over (as far as the limit allows) when it has
    /// anything in A to D. Throws AutomationError 321 for such a row past kLastRowNumber.
    void EndRow(uint64_t repeat = 1);

    bool Full() const noexcept { return table_.rows.size() >= limits_.rows; }
    /// The number a row that gives none of its own takes.
    uint64_t NextRowNumber() const noexcept { return next_; }

private:
    SheetTable& table_;
    const SheetLimits& limits_;
    SheetRow row_;
    bool filled_ = false;
    uint64_t next_ = 1;
};

}  // namespace vell
