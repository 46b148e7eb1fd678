// The limits of a schedule and of a run over it, named once for the reader, the check, the
// workbook readers, the pages and the builder. The README's "Limits" paragraph lists them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

namespace vell {

// --- What a schedule may hold -------------------------------------------------------------------

/// The calendar counts records in 16 bits: a load reads at most this many and stops at the next.
inline constexpr int kMostRecords = std::numeric_limits<int16_t>::max();
/// The longest description a day page can show: its cell pads to 60 characters with a 16-bit
/// count, which overflows from 32,829 characters on.
inline constexpr size_t kLongestShownDescription = 32828;
/// A field may take this many bytes of text, blanks and quotes included: four UTF-8 bytes for
/// each character a page can show, and a little room for the quotes and blanks around them.
inline constexpr size_t kMaxFieldBytes = 4 * kLongestShownDescription + 16;
/// A record (one line of a schedule text, line breaks in quotes included) holds at most this many
/// fields: far more than the columns a schedule or its header names (as many as the 256 columns of
/// the older spreadsheet programs), so that a line of nothing but separators cannot make a reader
/// keep or walk through millions of empty fields.
inline constexpr size_t kMostFieldsInRecord = 256;

// --- What a workbook may make a reader inflate, parse or keep -----------------------------------

inline constexpr uint64_t kMostSheetBytes = uint64_t{256} << 20;          // the inflated worksheet
inline constexpr uint64_t kMostSharedStringsBytes = uint64_t{64} << 20;   // the inflated shared strings
inline constexpr size_t kMostSharedStrings = size_t{4} << 20;             // shared strings kept
inline constexpr uint64_t kMostWorkbookPartBytes = uint64_t{16} << 20;    // workbook, relations, styles
/// Workbook parts never need a document type: one is refused, as is nesting deeper than this, so
/// memory and time follow the part's real content, not what its declarations make of it.
inline constexpr int kMaxXmlDepth = 256;
/// A legacy .xls workbook is read in a contained child process: its CPU and wall time, and its
/// memory beyond the program's: a base, some bytes for each byte of the file, at most a ceiling.
inline constexpr int kLegacyWorkbookCpuSeconds = 15;
inline constexpr int kLegacyWorkbookWallSeconds = 45;
inline constexpr uint64_t kLegacyWorkbookBaseMemory = uint64_t{64} << 20;
inline constexpr uint64_t kLegacyWorkbookMemoryPerFileByte = 32;
inline constexpr uint64_t kLegacyWorkbookMostMemory = uint64_t{1} << 30;

// --- What a run does ----------------------------------------------------------------------------

/// A run visits at most this many days; items later than that get no page.
inline constexpr int kRunDayLimit = 5000;
/// A classic day page counts its rows in 16 bits: a day with more items stops the run with error 6.
inline constexpr int kMostItemsOnADay = 32766;

/// A count as the messages write it: "32,767".
inline std::string CountText(uint64_t count) {
    const std::string digits = std::to_string(count);
    std::string text;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

}  // namespace vell
