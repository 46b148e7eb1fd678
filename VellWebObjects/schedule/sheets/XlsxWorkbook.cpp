// The workbook names its sheets and points to them by relation identity; the relations part
// gives each identity its part and its kind.
#include "VellWebObjects/schedule/sheets/XlsxWorkbook.h"

#include <map>

#include "VellWebObjects/schedule/sheets/SheetErrors.h"
#include "VellWebObjects/schedule/sheets/XmlParser.h"

namespace vell {

namespace {

// The relations part of the workbook. It is read with the same per-part byte bound as
// xl/workbook.xml.
constexpr const char* kRelationsPart = "xl/_rels/workbook.xml.rels";

// A relation's part name, resolved against the package root, and whether its Type attribute ends
// in "/worksheet". Relations of any other type are kept with worksheet set to false.
struct Relation {
    std::string target;
    bool worksheet = false;
};

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Targets are relative to xl/ unless they start at the package root.
std::string PartOf(std::string_view target) {
    // For example, "/xl/worksheets/sheet2.xml" becomes "xl/worksheets/sheet2.xml", and
    // "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml".
    if (!target.empty() && target.front() == '/') return std::string(target.substr(1));
    return "xl/" + std::string(target);
}

class WorkbookHandler : public XmlHandler {
public:
    void Start(std::string_view name, const XmlAttributes& attributes) override {
        if (name == "workbookPr") {
            // A missing date1904 attribute reads as "0". Only "1" or "true" switch the workbook to
            // 1904 dates.
            const auto value = attributes.Get("date1904").value_or("0");
            book.dates1904 = value == "1" || value == "true";
        } else if (name == "sheet") {
            // Sheets are kept in document order and resolved only after the relations part is
            // read. The identity is found by local name, so r:id matches "id" whatever its prefix.
            // A missing name or identity is stored as an empty string.
            sheets.push_back(
                {std::string(attributes.Get("name").value_or("")), std::string(attributes.Get("id").value_or(""))});
        }
    }
    void End(std::string_view) override {}
    void Text(std::string_view) override {}

    XlsxWorkbook book;
    std::vector<std::pair<std::string, std::string>> sheets;  // name, relation identity
};

class RelationsHandler : public XmlHandler {
public:
    void Start(std::string_view name, const XmlAttributes& attributes) override {
        if (name != "Relationship") return;
        // A repeated Id replaces the earlier relation. A missing Id is stored under the empty
        // string.
        relations[std::string(attributes.Get("Id").value_or(""))] = {
            PartOf(attributes.Get("Target").value_or("")), EndsWith(attributes.Get("Type").value_or(""), "/worksheet")};
    }
    void End(std::string_view) override {}
    void Text(std::string_view) override {}

    std::map<std::string, Relation> relations;
};

}  // namespace

XlsxWorkbook ReadXlsxWorkbook(const ZipArchive& archive, const SheetLimits& limits) {
    WorkbookHandler workbook;
    ParseXml(archive.Read(kXlsxWorkbookPart, limits.partBytes), workbook, kXlsxWorkbookPart);
    RelationsHandler relations;
    ParseXml(archive.Read(kRelationsPart, limits.partBytes), relations, kRelationsPart);
    // Every listed sheet must resolve to a relation, but only worksheets enter the result. The
    // worksheets keep the workbook's sheet order, with the other kinds skipped.
    for (const auto& [name, identity] : workbook.sheets) {
        const auto found = relations.relations.find(identity);
        if (found == relations.relations.end())
            throw sheeterr::InvalidFormat("the workbook's sheet \"" + name + "\" has no part");
        if (found->second.worksheet) workbook.book.worksheets.push_back({name, found->second.target});
    }
    return workbook.book;
}

}  // namespace vell
