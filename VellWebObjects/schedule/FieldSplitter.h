// FieldSplitter: the fields of a schedule text, separated by commas and line breaks alike.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "VellWebObjects/schedule/TextStream.h"

namespace vell {

/// The longest description a day page can show: its cell pads to 60 characters with a 16-bit
/// count, which overflows from 32,829 characters on.
inline constexpr size_t kLongestShownDescription = 32828;
/// A field may take this many bytes of text, blanks and quotes included: four UTF-8 bytes for
/// each character a page can show, and a little room for the quotes and blanks around them.
inline constexpr size_t kMaxFieldBytes = 4 * kLongestShownDescription + 16;

/// Reads fields from UTF-8 text with "\n" line ends. A field that begins with a double quote runs
/// to the closing quote: commas and line breaks inside belong to it and "" stands for one quote.
/// Spaces and tabs around an unquoted field are dropped; blank lines are skipped; NUL bytes
/// are dropped from fields.
class FieldSplitter {
public:
    explicit FieldSplitter(TextStream& text) noexcept : text_(text) {}

    /// True when nothing but blank lines remains.
    bool AtEnd();

    /// The next field, or nothing when the text ends before a field starts or inside quotes.
    /// Throws AutomationError 6 "Overflow" once a field passes kMaxFieldBytes, and what the
    /// text stream throws.
    std::optional<std::string> NextField();

private:
    void SkipBlankLines();
    void SkipBlanks();
    void Consume();
    std::optional<std::string> QuotedField();
    std::string UnquotedRest();
    void EndField();

    TextStream& text_;
    size_t fieldBytes_ = 0;
    bool afterComma_ = false;  // a field follows even when the text ends here
};

}  // namespace vell
