// A format shows a date when its code has day or year pieces and a time when it has hour or
// second pieces; text in quotes, escaped characters and bracketed colours or locales are not pieces.
#include "VellWebObjects/schedule/sheets/XlsxStyles.h"

#include <cctype>
#include <charconv>
#include <map>
#include <string>

#include "VellWebObjects/schedule/sheets/XmlParser.h"

namespace vell {

namespace {

constexpr const char* kStylesPart = "xl/styles.xml";

int Number(std::string_view text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// [h], [mm] or [ss]: elapsed time, unlike a colour such as [Magenta] or a locale such as [$-409].
bool IsElapsedTime(std::string_view inside) {
    if (inside.empty()) return false;
    const char first = static_cast<char>(std::tolower(static_cast<unsigned char>(inside.front())));
    if (first != 'h' && first != 'm' && first != 's') return false;
    for (const char c : inside)
        if (std::tolower(static_cast<unsigned char>(c)) != first) return false;
    return true;
}

class StylesHandler : public XmlHandler {
public:
    void Start(std::string_view name, const XmlAttributes& attributes) override {
        if (name == "numFmt") {
            formats_[Number(attributes.Get("numFmtId").value_or(""))] =
                FormOfFormatCode(attributes.Get("formatCode").value_or(""));
        } else if (name == "cellXfs") {
            inCellStyles_ = true;
        } else if (name == "xf" && inCellStyles_) {
            const int id = Number(attributes.Get("numFmtId").value_or("0"));
            const auto custom = formats_.find(id);
            forms.push_back(custom != formats_.end() ? custom->second : FormOfBuiltInFormat(id));
        }
    }
    void End(std::string_view name) override {
        if (name == "cellXfs") inCellStyles_ = false;
    }
    void Text(std::string_view) override {}

    std::vector<NumberForm> forms;

private:
    std::map<int, NumberForm> formats_;  // custom formats come before the cell styles
    bool inCellStyles_ = false;
};

}  // namespace

NumberForm FormOfFormatCode(std::string_view code) {
    bool date = false, time = false;
    for (size_t i = 0; i < code.size(); ++i) {
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(code[i])));
        if (c == ';') break;  // the first section is the one for positive numbers
        if (c == '"') {
            const size_t close = code.find('"', i + 1);
            i = close == std::string_view::npos ? code.size() : close;
        } else if (c == '\\' || c == '_' || c == '*') {
            ++i;
        } else if (c == '[') {
            const size_t close = code.find(']', i + 1);
            const std::string_view inside = code.substr(i + 1, close == std::string_view::npos ? 0 : close - i - 1);
            if (IsElapsedTime(inside)) time = true;
            i = close == std::string_view::npos ? code.size() : close;
        } else if (c == 'y' || c == 'd') {
            date = true;
        } else if (c == 'h' || c == 's') {
            time = true;
        }
    }
    if (date && time) return NumberForm::DateTime;
    if (date) return NumberForm::Date;
    return time ? NumberForm::Time : NumberForm::Number;
}

NumberForm FormOfBuiltInFormat(int id) {
    if ((id >= 14 && id <= 17) || (id >= 27 && id <= 31) || (id >= 34 && id <= 36) || (id >= 50 && id <= 58))
        return NumberForm::Date;
    if ((id >= 18 && id <= 21) || (id >= 32 && id <= 33) || (id >= 45 && id <= 47)) return NumberForm::Time;
    return id == 22 ? NumberForm::DateTime : NumberForm::Number;
}

std::vector<NumberForm> ReadXlsxStyles(const ZipArchive& archive, const SheetLimits& limits) {
    if (!archive.Has(kStylesPart)) return {};
    StylesHandler styles;
    ParseXml(archive.Read(kStylesPart, limits.partBytes), styles, kStylesPart);
    return std::move(styles.forms);
}

}  // namespace vell
