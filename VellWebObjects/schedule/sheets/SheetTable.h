// SheetTable: the first four columns of one worksheet as text, which is all a schedule needs.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "VellWebObjects/schedule/ScheduleLimits.h"

namespace vell {

/// One row with something in columns A to D: date, start time, end time, description. Dates and
/// times stored as numbers are already written as text ("2024-01-15", "09:00:00"), so they read
/// exactly as the same text typed into the cell would.
struct SheetRow {
    uint64_t number = 0;  // the row's number in the sheet, from 1
    std::array<std::string, 4> cells;

    bool operator==(const SheetRow&) const = default;
};

struct SheetTable {
    std::string name;  // the worksheet's name, as cell addresses show it
    std::vector<SheetRow> rows;
};

/// Bounds on what one workbook may make the reader inflate, parse or keep.
struct SheetLimits {
    size_t rows = kMostRecords + 1;  // rows kept; a load stops at the record after its last anyway
    size_t cellBytes = kMaxFieldBytes;
    uint64_t sheetBytes = kMostSheetBytes;
    uint64_t stringsBytes = kMostSharedStringsBytes;
    size_t strings = kMostSharedStrings;
    uint64_t partBytes = kMostWorkbookPartBytes;
};

/// Which worksheet to read: the first when sheetName is empty.
struct SheetRequest {
    std::string sheetName;
    SheetLimits limits;
};

}  // namespace vell
