// A spreadsheet writes one record per line, but records are read as a plain stream of fields:
// a record is simply the next four fields, wherever the line breaks fall.
#include "VellWebObjects/schedule/FieldSplitter.h"

namespace vell {

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsSeparator(char c) { return c == ',' || c == '\n'; }
}  // namespace

bool FieldSplitter::AtEnd() noexcept {
    if (afterComma_) return false;
    SkipBlankLines();
    return pos_ == text_.size();
}

std::optional<std::string> FieldSplitter::NextField() {
    if (!afterComma_) {
        SkipBlankLines();
        if (pos_ == text_.size()) return std::nullopt;
    }
    SkipBlanks();
    std::string field;
    if (pos_ < text_.size() && text_[pos_] == '"') {
        auto quoted = QuotedField();
        if (!quoted) return std::nullopt;
        field = std::move(*quoted);
    }
    field += UnquotedRest();
    EndField();
    return field;
}

void FieldSplitter::SkipBlankLines() noexcept {
    // Only called at the start of a line: a line of nothing but blanks is skipped whole.
    for (;;) {
        size_t look = pos_;
        while (look < text_.size() && IsBlank(text_[look])) ++look;
        if (look == text_.size()) {
            pos_ = look;
            return;
        }
        if (text_[look] != '\n') return;
        pos_ = look + 1;
    }
}

void FieldSplitter::SkipBlanks() noexcept {
    while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
}

std::optional<std::string> FieldSplitter::QuotedField() {
    std::string field;
    ++pos_;  // the opening quote
    for (;;) {
        const size_t close = text_.find('"', pos_);
        if (close == std::string_view::npos) return std::nullopt;  // the text ends inside the quotes
        field.append(text_.substr(pos_, close - pos_));
        pos_ = close + 1;
        if (pos_ < text_.size() && text_[pos_] == '"') {
            field += '"';
            ++pos_;
            continue;
        }
        SkipBlanks();
        return field;
    }
}

std::string FieldSplitter::UnquotedRest() {
    // Text up to the separator; after a closing quote this keeps stray text rather than losing it.
    const size_t start = pos_;
    while (pos_ < text_.size() && !IsSeparator(text_[pos_])) ++pos_;
    size_t end = pos_;
    while (end > start && IsBlank(text_[end - 1])) --end;
    return std::string(text_.substr(start, end - start));
}

void FieldSplitter::EndField() noexcept {
    afterComma_ = pos_ < text_.size() && text_[pos_] == ',';
    if (pos_ < text_.size()) ++pos_;  // the comma or the line break
}

}  // namespace vell
