// Tables other than the requested one are walked past; the reading stops when that table ends.
#include "VellWebObjects/schedule/sheets/OdsReader.h"

#include <algorithm>
#include <charconv>

#include "VellWebObjects/schedule/sheets/OdsCell.h"
#include "VellWebObjects/schedule/sheets/RowCollector.h"
#include "VellWebObjects/schedule/sheets/SheetErrors.h"
#include "VellWebObjects/schedule/sheets/XmlParser.h"

namespace vell {

namespace {

constexpr const char* kContentPart = "content.xml";
constexpr const char* kMimeTypePart = "mimetype";
constexpr std::string_view kSpreadsheetType = "application/vnd.oasis.opendocument.spreadsheet";
// Only columns A to D are kept; cells past them still move the position but are not read.
constexpr uint64_t kColumnsRead = 4;

// Missing or unparsable text and 0 all count as 1, so each row or cell takes at least one place.
uint64_t Repeat(const XmlAttributes& attributes, std::string_view name) {
    const std::string_view text = attributes.Get(name).value_or("1");
    uint64_t count = 1;
    std::from_chars(text.data(), text.data() + text.size(), count);
    return std::max<uint64_t>(count, 1);
}

class ContentHandler : public XmlHandler {
public:
    ContentHandler(const SheetRequest& request, SheetTable& table)
        : request_(request), table_(table), rows_(table, request.limits) {}

    void Start(std::string_view name, const XmlAttributes& attributes) override {
        if (name == "table") return StartTable(attributes);
        if (depth_ == 0) return;
        ++depth_;
        if (name == "table-row") {
            // The collector adds each earlier row's repeat count, so a row's number accounts for
            // repeated empty rows without spelling them out.
            rows_.StartRow(rows_.NextRowNumber());
            rowRepeat_ = Repeat(attributes, "number-rows-repeated");
            column_ = 0;
        } else if (name == "table-cell" || name == "covered-table-cell") {
            cellRepeat_ = Repeat(attributes, "number-columns-repeated");
            inCell_ = true;
            cell_.Begin(attributes);
        } else if (inCell_) {
            cell_.Start(name, attributes, request_.limits.cellBytes);
        }
    }

    void End(std::string_view name) override {
        if (depth_ == 0) return;
        // Depth falling back to 0 means the requested table has closed, and Done then reports
        // true.
        if (--depth_ == 0) ended_ = true;
        if (name == "table-row") {
            rows_.EndRow(rowRepeat_);
        } else if (name == "table-cell" || name == "covered-table-cell") {
            EndCell();
        } else if (inCell_) {
            cell_.End(name);
        }
    }

    void Text(std::string_view text) override {
        // Text of cells past column D is not gathered, as their value is never used.
        if (inCell_ && column_ < kColumnsRead) cell_.Text(text, request_.limits.cellBytes);
    }

    bool Done() const override { return ended_ || rows_.Full(); }
    bool Found() const noexcept { return found_; }
    /// The names of the tables walked past, for a refusal that lists them.
    const std::vector<std::string>& TableNames() const noexcept { return tableNames_; }

private:
    void StartTable(const XmlAttributes& attributes) {
        if (depth_ > 0) {  // a table inside a cell is part of that cell
            ++depth_;
            return;
        }
        const std::string_view tableName = attributes.Get("name").value_or("");
        // Names are listed only until a table is found, so when none matches, the list holds every
        // table in the file.
        if (!found_) tableNames_.emplace_back(tableName);
        // An empty sheetName takes the first table. Once a table is found, later tables are walked
        // past with depth_ still 0.
        if (found_ || (!request_.sheetName.empty() && tableName != request_.sheetName)) return;
        found_ = true;
        depth_ = 1;
        table_.name = std::string(tableName);
    }

    void EndCell() {
        inCell_ = false;
        if (column_ < kColumnsRead) {
            const std::string value = cell_.Value();
            // The value is worked out once and copied into each repeated column up to D; for
            // example, column_ 1 with a repeat of 5 fills columns 1 to 3.
            for (uint64_t column = column_; column < kColumnsRead && column - column_ < cellRepeat_; ++column)
                rows_.SetCell(column, value);
        }
        // The position stops at kColumnsRead instead of adding a large repeat, so it cannot
        // overflow. For example, column_ 1 with a repeat of 5 gives 4, and column_ 0 with a repeat
        // of 2 gives 2.
        column_ = cellRepeat_ >= kColumnsRead - column_ ? kColumnsRead : column_ + cellRepeat_;
    }

    const SheetRequest& request_;
    SheetTable& table_;
    RowCollector rows_;
    OdsCell cell_;
    int depth_ = 0;  // elements open inside the requested table, the table itself counted
    bool found_ = false;
    bool ended_ = false;
    bool inCell_ = false;
    uint64_t rowRepeat_ = 1;
    uint64_t cellRepeat_ = 1;
    uint64_t column_ = 0;
    std::vector<std::string> tableNames_;
};

}  // namespace

bool IsOdsPackage(const ZipArchive& archive) {
    if (!archive.Has(kMimeTypePart) || !archive.Has(kContentPart)) return false;
    try {
        // Only 256 bytes of the mimetype are read, and a part that cannot be read marks the
        // archive as not ODS instead of raising an error.
        return archive.Read(kMimeTypePart, 256).starts_with(kSpreadsheetType);  // a template's adds "-template"
    } catch (const AutomationError&) {
        return false;
    }
}

SheetTable ReadOds(const ZipArchive& archive, const SheetRequest& request) {
    SheetTable table;
    ContentHandler handler(request, table);
    XmlParser parser(handler, kContentPart);
    // content.xml is unpacked in pieces, bounded by request.limits.sheetBytes, and each piece is
    // fed to the parser as it comes.
    archive.Stream(kContentPart, request.limits.sheetBytes, [&](std::string_view piece) { return parser.Feed(piece); });
    parser.Finish();
    if (!handler.Found()) {
        // When no name was asked for, a workbook without tables is refused as invalid; otherwise
        // the error lists the tables met.
        if (request.sheetName.empty()) throw sheeterr::InvalidFormat("the workbook has no table");
        throw sheeterr::NoSuchSheet(request.sheetName, handler.TableNames());
    }
    return table;
}

}  // namespace vell
