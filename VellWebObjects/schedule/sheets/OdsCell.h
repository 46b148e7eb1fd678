// OdsCell: the value of one OpenDocument table cell as text: its typed value where it has one
// (a number, a date, a time), otherwise its paragraphs joined by line breaks.
#pragma once

#include <string>
#include <string_view>

#include "VellWebObjects/schedule/sheets/XmlParser.h"

namespace vell {

class OdsCell {
public:
    /// A cell begins: its value attributes are kept.
    void Begin(const XmlAttributes& attributes);
    /// An element inside the cell; maxBytes bounds the text.
    void Start(std::string_view name, const XmlAttributes& attributes, size_t maxBytes);
    void End(std::string_view name);
    void Text(std::string_view text, size_t maxBytes);

    std::string Value() const;

private:
    void Append(std::string_view text, size_t maxBytes);

    std::string type_;
    std::string value_;
    std::string text_;
    int paragraphs_ = 0;
    int inParagraph_ = 0;
    int inAnnotation_ = 0;
};

}  // namespace vell
