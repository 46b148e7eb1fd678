// OptionMapping: the Properties dialog's rules between its controls and the settings of a run.
#pragma once

#include <cstdint>
#include <string>

namespace vell::windows {

/// The option button (0 single day, 1 spreadsheet range, 2 user range) for a generate option;
/// SINGLE_DAY selects 0, USER_RANGE selects 2, and every other value selects 1.
int OptionIndexFor(int16_t generateOption);
/// The generate option (a GENERATEOPTIONS value) stored for a selected option button.
int16_t GenerateOptionFor(int optionIndex);

/// Which controls the selected option button enables.
struct OptionEnabling {
    bool dateRange = false;  // lbStartDate, btnStartDate, lbEndDate, btnEndDate
    bool withItems = false;  // chbWithItems
};
OptionEnabling EnablingFor(int optionIndex);

/// Removes leading and trailing space characters only; tabs and line breaks stay.
std::string TrimSpaces(const std::string& text);

/// The command behind a toolbar key; keys compare exactly, case-sensitive.
enum class ToolbarCommand { None, Properties, Generate, SelectDate };
ToolbarCommand CommandForKey(const std::string& key);

}  // namespace vell::windows

namespace vell::windows {

/// A multi-line text box holds line feeds; the settings hold carriage return and line feed.
std::string ToTextBox(const std::string& text);
std::string FromTextBox(const std::string& text);

}  // namespace vell::windows
