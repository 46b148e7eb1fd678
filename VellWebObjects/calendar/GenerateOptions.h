// GENERATEOPTIONS: the kind of range of a run. Header-only, so the calendar, the component
// interface header and the builder share one definition without depending on each other.
#pragma once

#include <array>
#include <cstdint>

#include "VellWebObjects/dates/Vocabulary.h"

namespace vell {

/// GenerationType holds one of these as the DATE of that serial number. 32 bits wide, as the
/// type library declares the enumeration.
enum GENERATEOPTIONS : int32_t { SINGLE_DAY = 1, SPREADSHEET_RANGE = 2, USER_RANGE = 3 };

inline constexpr std::array<WordRow<GENERATEOPTIONS>, 3> kGenerateOptionWords{{
    {SINGLE_DAY, "single", "Single Day (Preview Date)"},
    {SPREADSHEET_RANGE, "spreadsheet", "Determine Range From Spreadsheet"},
    {USER_RANGE, "user", "Specify Range"},
}};
constexpr const auto& VocabularyOf(GENERATEOPTIONS) noexcept { return kGenerateOptionWords; }

}  // namespace vell
