// FieldSplitter: the fields of a schedule text, separated by commas and line breaks alike.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vell {

/// Reads fields from UTF-8 text with "\n" line ends. A field that begins with a double quote runs
/// to the closing quote: commas and line breaks inside belong to it and "" stands for one quote.
/// Spaces and tabs around an unquoted field are dropped; blank lines are skipped.
class FieldSplitter {
public:
    explicit FieldSplitter(std::string_view text) noexcept : text_(text) {}

    /// True when nothing but blank lines remains.
    bool AtEnd() noexcept;

    /// The next field, or nothing when the text ends before a field starts or inside quotes.
    std::optional<std::string> NextField();

private:
    void SkipBlankLines() noexcept;
    void SkipBlanks() noexcept;
    std::optional<std::string> QuotedField();
    std::string UnquotedRest();
    void EndField() noexcept;

    std::string_view text_;
    size_t pos_ = 0;
    bool afterComma_ = false;  // a field follows even when the text ends here
};

}  // namespace vell
