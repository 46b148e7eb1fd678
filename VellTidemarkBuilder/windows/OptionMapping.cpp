/*
 * Maps the Properties dialog's option buttons to generate options and back, and says which
 * controls each button enables. It also converts text between the dialog's text boxes and the
 * stored settings.
 */
#include "VellTidemarkBuilder/windows/OptionMapping.h"

#include "VellWebObjects/calendar/GenerateOptions.h"

namespace vell::windows {

int OptionIndexFor(int16_t generateOption) {
    if (generateOption == SINGLE_DAY) return 0;
    if (generateOption == USER_RANGE) return 2;
    return 1;
}

int16_t GenerateOptionFor(int optionIndex) {
    if (optionIndex == 0) return SINGLE_DAY;
    if (optionIndex == 1) return SPREADSHEET_RANGE;
    // Any index other than 0 and 1 is stored as a user range.
    return USER_RANGE;
}

OptionEnabling EnablingFor(int optionIndex) {
    if (optionIndex == 0) return {false, false};
    if (optionIndex == 1) return {false, true};
    return {true, true};
}

std::string TrimSpaces(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    // Text that is all spaces, or empty, has no non-space character and gives empty text; "  a b "
    // gives "a b".
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

ToolbarCommand CommandForKey(const std::string& key) {
    if (key == "PROP") return ToolbarCommand::Properties;
    if (key == "GEN") return ToolbarCommand::Generate;
    if (key == "DATE") return ToolbarCommand::SelectDate;
    return ToolbarCommand::None;
}

}  // namespace vell::windows

namespace vell::windows {

std::string ToTextBox(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
    return out;
}

std::string FromTextBox(const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (char c : text) {
        // A carriage return goes before every line feed: "a\nb" becomes "a\r\nb".
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

}  // namespace vell::windows
