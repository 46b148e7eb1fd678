// FieldSplitter: the fields of a schedule text, separated by commas and line breaks alike.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "VellWebObjects/schedule/ScheduleLimits.h"
#include "VellWebObjects/schedule/TextStream.h"
#include "errors/AutomationError.h"

namespace vell {

/// A record of more than kMostFieldsInRecord fields: 6 "Overflow", the description naming the
/// record's line and the limit.
class TooManyFieldsError : public AutomationError {
public:
    explicit TooManyFieldsError(size_t line);
    size_t Line() const noexcept { return line_; }

private:
    size_t line_;
};

/// Reads fields from UTF-8 text with "\n" line ends. A field that begins with a double quote runs
/// to the closing quote: separators and line breaks inside belong to it and "" stands for one quote.
/// Spaces and tabs (spaces only, when tab separates) around an unquoted field are dropped; blank
/// lines are skipped; NUL bytes are dropped from fields. Lines are counted from 1 as read.
class FieldSplitter {
public:
    explicit FieldSplitter(TextStream& text, char separator = ',') noexcept : text_(text), separator_(separator) {}

    /// True when nothing but blank lines remains.
    bool AtEnd();

    /// The next field, or nothing when the text ends before a field starts or inside quotes.
    /// Throws AutomationError 6 "Overflow" once a field passes kMaxFieldBytes, TooManyFieldsError
    /// before the field after a record's kMostFieldsInRecord-th, and what the text stream throws.
    std::optional<std::string> NextField();

    /// Skips the rest of the current line, line break included (a header line).
    void SkipLine();
    /// True when the last field ended at a line break or the end, not at a separator.
    bool RecordEnded() const noexcept { return !afterComma_; }
    /// The line the next character is on.
    size_t Line() const noexcept { return line_; }
    /// The line the last field began on.
    size_t FieldLine() const noexcept { return fieldLine_; }
    /// The line the current record (the fields since the last line break) began on.
    size_t RecordLine() const noexcept { return recordLine_; }

private:
    bool IsBlank(int c) const noexcept { return c == ' ' || (c == '\t' && separator_ != '\t'); }
    void Step();
    void SkipBlankLines();
    void SkipBlanks();
    void Consume();
    std::optional<std::string> QuotedField();
    std::string UnquotedRest();
    void EndField();

    TextStream& text_;
    char separator_;
    size_t line_ = 1;
    size_t fieldLine_ = 1;
    size_t fieldBytes_ = 0;
    size_t recordLine_ = 1;
    size_t recordFields_ = 0;
    bool afterComma_ = false;  // a field follows even when the text ends here
};

}  // namespace vell
