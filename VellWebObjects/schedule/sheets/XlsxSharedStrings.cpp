/*
 * Streams the shared strings part through the XML parser into a handler that opens one string for
 * each si element. Only text that XlsxText marks as wanted is appended to it, so rich text runs
 * are joined. The number of strings is bounded by limits.strings, checked as each si begins, and
 * the inflated size by limits.stringsBytes, passed to Stream.
 */
#include "VellWebObjects/schedule/sheets/XlsxSharedStrings.h"

#include "VellWebObjects/schedule/sheets/SheetErrors.h"
#include "VellWebObjects/schedule/sheets/XlsxText.h"
#include "VellWebObjects/schedule/sheets/XmlParser.h"

namespace vell {

namespace {

constexpr const char* kSharedStringsPart = "xl/sharedStrings.xml";

class SharedStringsHandler : public XmlHandler {
public:
    explicit SharedStringsHandler(const SheetLimits& limits) : limits_(limits) {}

    void Start(std::string_view name, const XmlAttributes&) override {
        if (name == "si") {
            // The count is checked before the new string is added: with a limit of 2, the third si
            // throws.
            if (strings.size() >= limits_.strings)
                throw sheeterr::InvalidFormat("more than " + std::to_string(limits_.strings) + " shared strings");
            strings.emplace_back();
        }
        text_.Start(name);
    }
    void End(std::string_view name) override { text_.End(name); }
    void Text(std::string_view text) override {
        // Text that comes before the first si belongs to no string and is dropped.
        if (text_.Wanted() && !strings.empty()) strings.back().append(text);
    }

    std::vector<std::string> strings;

private:
    const SheetLimits& limits_;
    XlsxText text_;
};

}  // namespace

std::vector<std::string> ReadXlsxSharedStrings(const ZipArchive& archive, const SheetLimits& limits) {
    // Without the part the table is empty, so any cell of type "s" will later fail as an index
    // past its end.
    if (!archive.Has(kSharedStringsPart)) return {};
    SharedStringsHandler handler(limits);
    XmlParser parser(handler, kSharedStringsPart);
    archive.Stream(kSharedStringsPart, limits.stringsBytes, [&](std::string_view piece) { return parser.Feed(piece); });
    parser.Finish();
    return std::move(handler.strings);
}

}  // namespace vell
