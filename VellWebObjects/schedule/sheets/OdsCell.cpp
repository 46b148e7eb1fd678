/*
 * Builds the text of one OpenDocument table cell as the XML parser walks it. Begin resets the
 * reused object and keeps the typed value, then Start, Text and End follow the elements inside the
 * cell. Value converts the kept value, or falls back to the gathered paragraphs.
 */
#include "VellWebObjects/schedule/sheets/OdsCell.h"

#include <algorithm>
#include <charconv>

#include "VellWebObjects/schedule/sheets/CellText.h"
#include "errors/AutomationError.h"

namespace vell {

namespace {

std::string Attribute(const XmlAttributes& attributes, std::string_view name) {
    return std::string(attributes.Get(name).value_or(""));
}

// A missing or unparsable "c" leaves the count at 1, since from_chars leaves count untouched when
// it fails.
size_t SpaceCount(const XmlAttributes& attributes) {
    const std::string_view text = attributes.Get("c").value_or("1");
    size_t count = 1;
    std::from_chars(text.data(), text.data() + text.size(), count);
    return count;
}

}  // namespace

void OdsCell::Begin(const XmlAttributes& attributes) {
    *this = OdsCell();
    type_ = Attribute(attributes, "value-type");
    // Only the attribute that matches the value type is kept. A cell with no such type but with a
    // string-value keeps that as its text and sets paragraphs_ to -1, so Start gathers no
    // paragraph text after it.
    if (type_ == "date")
        value_ = Attribute(attributes, "date-value");
    else if (type_ == "time")
        value_ = Attribute(attributes, "time-value");
    else if (type_ == "boolean")
        value_ = Attribute(attributes, "boolean-value");
    else if (type_ == "float" || type_ == "percentage" || type_ == "currency")
        value_ = Attribute(attributes, "value");
    else if (attributes.Get("string-value"))
        text_ = Attribute(attributes, "string-value"), paragraphs_ = -1;
}

void OdsCell::Start(std::string_view name, const XmlAttributes& attributes, size_t maxBytes) {
    if (name == "annotation") ++inAnnotation_;
    if (inAnnotation_ > 0 || paragraphs_ < 0) return;
    if (name == "p") {
        // Paragraphs after the first are joined by a line break, so paragraphs "a" and "b" give
        // "a\nb".
        if (paragraphs_++ > 0) Append("\n", maxBytes);
        ++inParagraph_;
    } else if (inParagraph_ > 0 && name == "s") {
        // Capping the count at maxBytes + 1 keeps a huge count from allocating past the limit,
        // while Append still throws Overflow for it.
        Append(std::string(std::min(SpaceCount(attributes), maxBytes + 1), ' '), maxBytes);
    } else if (inParagraph_ > 0 && name == "tab") {
        Append("\t", maxBytes);
    } else if (inParagraph_ > 0 && name == "line-break") {
        Append("\n", maxBytes);
    }
}

void OdsCell::End(std::string_view name) {
    if (name == "annotation" && inAnnotation_ > 0)
        --inAnnotation_;
    else if (name == "p" && inParagraph_ > 0 && inAnnotation_ == 0)
        --inParagraph_;
}

void OdsCell::Text(std::string_view text, size_t maxBytes) {
    if (inParagraph_ > 0 && inAnnotation_ == 0) Append(text, maxBytes);
}

void OdsCell::Append(std::string_view text, size_t maxBytes) {
    // The size is checked before appending, so text_ never grows past maxBytes.
    if (text_.size() + text.size() > maxBytes) throw AutomationError::Overflow();
    text_.append(text);
}

std::string OdsCell::Value() const {
    // A typed value that fails to parse, and any cell without one, yields the paragraph text
    // instead.
    if (type_ == "date") {
        const auto serial = ParseIsoDateTime(value_);
        if (serial)
            return NumberText(*serial, value_.find('T') == std::string::npos ? NumberForm::Date : NumberForm::DateTime);
    } else if (type_ == "time") {
        const auto days = ParseIsoDuration(value_);
        if (days) return NumberText(*days, NumberForm::Time);
    } else if (type_ == "boolean") {
        // Any boolean-value other than "true", an empty one included, reads as FALSE.
        return value_ == "true" ? "TRUE" : "FALSE";
    } else if (!value_.empty()) {
        const auto number = ParseNumber(value_);
        if (number) return NumberText(*number, NumberForm::Number);
    }
    return text_;
}

}  // namespace vell
