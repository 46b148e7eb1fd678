// A spreadsheet writes one record per line, but records are read as a plain stream of fields:
// a record is simply the next four fields, wherever the line breaks fall.
#include "VellWebObjects/schedule/FieldSplitter.h"

#include "errors/AutomationError.h"

namespace vell {

namespace {
constexpr int kEnd = TextStream::kEnd;
void AppendToField(std::string& field, int c) {
    if (c != '\0') field += static_cast<char>(c);  // a NUL would end the text in a page's reader
}
}  // namespace

bool FieldSplitter::AtEnd() {
    if (afterComma_) return false;
    SkipBlankLines();
    return text_.Peek() == kEnd;
}

TooManyFieldsError::TooManyFieldsError(size_t line)
    : AutomationError(errnum::Overflow, "Overflow: the record on line " + std::to_string(line) + " has more than " +
                                            CountText(kMostFieldsInRecord) + " fields"),
      line_(line) {}

std::optional<std::string> FieldSplitter::NextField() {
    if (!afterComma_) {
        SkipBlankLines();
        if (text_.Peek() == kEnd) return std::nullopt;
        recordLine_ = line_;
        recordFields_ = 0;
    }
    // Before the field is read: a line of separators costs no more than the record limit allows.
    if (++recordFields_ > kMostFieldsInRecord) throw TooManyFieldsError(recordLine_);
    fieldBytes_ = 0;
    fieldLine_ = line_;
    SkipBlanks();
    std::string field;
    if (text_.Peek() == '"') {
        auto quoted = QuotedField();
        if (!quoted) return std::nullopt;
        field = std::move(*quoted);
    }
    field += UnquotedRest();
    EndField();
    return field;
}

// At the start of a line, blanks before a field are dropped anyway, so blank lines and the
// blanks that open the next line are skipped alike.
void FieldSplitter::SkipBlankLines() {
    for (int c = text_.Peek(); IsBlank(c) || c == '\n'; c = text_.Peek()) Step();
}

void FieldSplitter::SkipLine() {
    for (int c = text_.Peek(); c != kEnd; c = text_.Peek()) {
        Step();
        if (c == '\n') return;
    }
}

void FieldSplitter::Step() {
    if (text_.Peek() == '\n') ++line_;
    text_.Skip();
}

void FieldSplitter::SkipBlanks() {
    while (IsBlank(text_.Peek())) Consume();
}

void FieldSplitter::Consume() {
    if (++fieldBytes_ > kMaxFieldBytes) throw AutomationError::Overflow();
    Step();
}

std::optional<std::string> FieldSplitter::QuotedField() {
    std::string field;
    Consume();  // the opening quote
    for (;;) {
        const int c = text_.Peek();
        if (c == kEnd) return std::nullopt;  // the text ends inside the quotes
        Consume();
        if (c != '"') {
            AppendToField(field, c);
            continue;
        }
        if (text_.Peek() == '"') {
            field += '"';
            Consume();
            continue;
        }
        SkipBlanks();
        return field;
    }
}

std::string FieldSplitter::UnquotedRest() {
    // Text up to the separator; after a closing quote this keeps stray text rather than losing it.
    std::string rest;
    for (int c = text_.Peek(); c != kEnd && c != separator_ && c != '\n'; c = text_.Peek()) {
        AppendToField(rest, c);
        Consume();
    }
    while (!rest.empty() && IsBlank(rest.back())) rest.pop_back();
    return rest;
}

void FieldSplitter::EndField() {
    const int c = text_.Peek();
    afterComma_ = c == separator_;
    if (c != kEnd) Step();  // the separator or the line break
}

}  // namespace vell
