// Only the text of columns A to D is gathered; the rest of a row is walked past, so a wide sheet
// costs parsing time but no memory.
#include "VellWebObjects/schedule/sheets/XlsxSheet.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "VellWebObjects/schedule/sheets/RowCollector.h"
#include "VellWebObjects/schedule/sheets/SheetErrors.h"
#include "VellWebObjects/schedule/sheets/XlsxText.h"
#include "VellWebObjects/schedule/sheets/XmlParser.h"

namespace vell {

namespace {

// Columns A to D are 0 to 3. A column_ of 4 means that the parser is not inside a wanted cell.
constexpr uint64_t kColumnsRead = 4;

// The whole text must be digits: "12" gives 12, while "", "12x", a missing attribute or a number
// past uint64_t gives nothing.
std::optional<uint64_t> Unsigned(std::optional<std::string_view> text) {
    if (!text) return std::nullopt;
    uint64_t value = 0;
    const auto result = std::from_chars(text->data(), text->data() + text->size(), value);
    if (result.ec != std::errc() || result.ptr != text->data() + text->size()) return std::nullopt;
    return value;
}

class SheetHandler : public XmlHandler {
public:
    SheetHandler(const XlsxCellContext& context, const SheetLimits& limits, SheetTable& table)
        : context_(context), limits_(limits), rows_(table, limits) {}

    void Start(std::string_view name, const XmlAttributes& attributes) override {
        if (name == "row") {
            // A row with a missing or unreadable r attribute takes the collector's next number.
            rows_.StartRow(Unsigned(attributes.Get("r")).value_or(rows_.NextRowNumber()));
            // Cells without a reference then count from column A again.
            nextColumn_ = 0;
        } else if (name == "c") {
            StartCell(attributes);
        } else if (name == "v") {
            inValue_ = true;
        }
        text_.Start(name);
    }

    void End(std::string_view name) override {
        text_.End(name);
        if (name == "v")
            inValue_ = false;
        else if (name == "c")
            EndCell();
        else if (name == "row")
            rows_.EndRow();
        else if (name == "sheetData")
            ended_ = true;
    }

    void Text(std::string_view text) override {
        // Text outside columns A to D is dropped, and so is text between cells.
        if (column_ >= kColumnsRead) return;
        if (inValue_)
            value_.append(text);
        else if (text_.Wanted())
            inline_.append(text);
        // The value and the inline text together must stay within cellBytes, or the read fails
        // with Overflow (6).
        if (value_.size() + inline_.size() > limits_.cellBytes) throw AutomationError::Overflow();
    }

    // Parsing can stop at the end of sheetData or once the collector holds its limit of rows.
    bool Done() const override { return ended_ || rows_.Full(); }

private:
    void StartCell(const XmlAttributes& attributes) {
        const auto reference = attributes.Get("r");
        // "C5" gives column 2. A missing reference, or one without letters, takes the column after
        // the previous cell.
        column_ = (reference ? ColumnOfReference(*reference) : std::nullopt).value_or(nextColumn_);
        nextColumn_ = column_ + 1;
        // A cell without a t attribute is a number.
        type_ = std::string(attributes.Get("t").value_or("n"));
        style_ = Unsigned(attributes.Get("s")).value_or(0);
        value_.clear();
        inline_.clear();
    }

    void EndCell() {
        if (column_ < kColumnsRead) rows_.SetCell(column_, CellValue());
        // This keeps any stray text after a cell from landing in the next one.
        column_ = kColumnsRead;  // text between cells belongs to none
    }

    std::string CellValue() const {
        if (type_ == "inlineStr") return inline_;
        if (type_ == "s") return SharedString();
        // A boolean "1" reads as TRUE and "0" as FALSE; any other value stays as written.
        if (type_ == "b") return value_ == "1" ? "TRUE" : value_ == "0" ? "FALSE" : value_;
        if (type_ == "str" || type_ == "e" || value_.empty()) return value_;
        // An ISO date that does not parse stays as its text.
        if (type_ == "d") {
            const auto serial = ParseIsoDateTime(value_);
            if (!serial) return value_;
            const NumberForm form = Form(NumberForm::DateTime);  // a date cell shows a date whatever its style
            // It holds a moment, not a length of time: a time style shows its time of day.
            if (form == NumberForm::Time) return NumberText(*serial - std::floor(*serial), form);
            // A date cell with a plain number style is still shown as a date and time.
            return NumberText(*serial, form == NumberForm::Number ? NumberForm::DateTime : form);
        }
        const auto number = ParseNumber(value_);
        // A value that does not parse as a number stays as its text.
        if (!number) return value_;
        const NumberForm form = Form(NumberForm::Number);
        // Only days move with the epoch; a time is a length of time from midnight.
        const bool days = form == NumberForm::Date || form == NumberForm::DateTime;
        // In a 1904 workbook, serial 0 is shifted by kDays1904 only for date forms; a time or a
        // plain number is left alone.
        const double offset = days && context_.dates1904 ? kDays1904 : 0.0;
        return NumberText(*number + offset, form);
    }

    // A style index past the styles table, or any index when there is no styles part, uses the
    // unstyled form.
    NumberForm Form(NumberForm unstyled) const {
        return style_ < context_.styles.size() ? context_.styles[style_] : unstyled;
    }

    std::string SharedString() const {
        const auto index = Unsigned(value_);
        // A non-numeric or out-of-range index fails as 321 and does not make an empty cell.
        if (!index || *index >= context_.sharedStrings.size())
            throw sheeterr::InvalidFormat("a cell refers to shared string " + value_ + ", which does not exist");
        return context_.sharedStrings[*index];
    }

    const XlsxCellContext& context_;
    const SheetLimits& limits_;
    RowCollector rows_;
    XlsxText text_;
    uint64_t column_ = kColumnsRead;
    uint64_t nextColumn_ = 0;
    std::string type_;
    uint64_t style_ = 0;
    std::string value_;
    std::string inline_;
    bool inValue_ = false;
    bool ended_ = false;
};

}  // namespace

// Reads at most four leading letters in either case, so "ABCDE1" is taken as "ABCD". "AB7" gives 1
// × 26 + 2 = 28, minus 1 = 27; "1A" gives nothing.
std::optional<uint64_t> ColumnOfReference(std::string_view reference) {
    uint64_t column = 0;
    size_t letters = 0;
    for (; letters < reference.size() && letters < 4; ++letters) {
        const char c = reference[letters];
        if (c >= 'A' && c <= 'Z')
            column = column * 26 + static_cast<uint64_t>(c - 'A' + 1);
        else if (c >= 'a' && c <= 'z')
            column = column * 26 + static_cast<uint64_t>(c - 'a' + 1);
        else
            break;
    }
    if (letters == 0) return std::nullopt;
    return column - 1;
}

void ReadXlsxSheet(const ZipArchive& archive, const std::string& part, const XlsxCellContext& context,
                   const SheetLimits& limits, SheetTable& table) {
    SheetHandler handler(context, limits, table);
    XmlParser parser(handler, part);
    // The inflated part is bounded by sheetBytes, and Finish runs only after the whole stream has
    // been fed.
    archive.Stream(part, limits.sheetBytes, [&](std::string_view piece) { return parser.Feed(piece); });
    parser.Finish();
}

}  // namespace vell
