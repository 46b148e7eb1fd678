/*
 * Turns the cells a sheet reader reports into SheetRows. The reader calls StartRow, then SetCell
 * for each cell, then EndRow, which keeps a filled row, repeated, and sets the next row number.
 */
#include "VellWebObjects/schedule/sheets/RowCollector.h"

#include <algorithm>

#include "VellWebObjects/schedule/sheets/SheetErrors.h"

namespace vell {

void RowCollector::StartRow(uint64_t number) {
    row_ = SheetRow{number, {}};
    filled_ = false;
}

void RowCollector::SetCell(uint64_t column, std::string text) {
    if (column >= row_.cells.size()) return;
    if (text.size() > limits_.cellBytes) throw AutomationError::Overflow();
    std::erase(text, '\0');  // a NUL would end the text in a page's reader
    if (!text.empty()) filled_ = true;
    row_.cells[column] = std::move(text);
}

void RowCollector::EndRow(uint64_t repeat) {
    // The next number saturates instead of wrapping, and an empty row still moves the numbering
    // on.
    next_ = repeat > UINT64_MAX - row_.number ? UINT64_MAX : row_.number + repeat;
    if (!filled_) return;
    for (uint64_t copy = 0; copy < repeat && !Full(); ++copy) {
        // The check is written as a subtraction so the sum cannot wrap. Row kLastRowNumber
        // repeated twice keeps one copy and then throws.
        if (row_.number > kLastRowNumber - copy)
            throw sheeterr::InvalidFormat("a row past row " + std::to_string(kLastRowNumber));
        table_.rows.push_back(row_);
        table_.rows.back().number = row_.number + copy;
    }
}

}  // namespace vell
