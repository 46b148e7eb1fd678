/*
 * Picks a reader for a workbook by its kind. OLE files go to the legacy reader by path. Zip
 * archives, taken from a path or from bytes, are told apart as XLSX or ODS, with XLSX tried first.
 */
#include "VellWebObjects/schedule/sheets/SheetFile.h"

#include "VellWebObjects/schedule/sheets/OdsReader.h"
#include "VellWebObjects/schedule/sheets/SheetErrors.h"
#include "VellWebObjects/schedule/sheets/XlsReader.h"
#include "VellWebObjects/schedule/sheets/XlsxReader.h"
#include "VellWebObjects/schedule/sheets/ZipArchive.h"

namespace vell {

namespace {

constexpr std::string_view kZipSignature("PK\x03\x04", 4);
constexpr std::string_view kEmptyZipSignature("PK\x05\x06", 4);
constexpr std::string_view kOleSignature("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);

SheetTable ReadPackage(const ZipArchive& archive, const SheetRequest& request) {
    if (IsXlsxPackage(archive)) return ReadXlsx(archive, request);
    if (IsOdsPackage(archive)) return ReadOds(archive, request);
    throw sheeterr::InvalidFormat("a zip archive that is not a spreadsheet");
}

}  // namespace

FileKind KindOfSignature(std::string_view firstBytes) noexcept {
    // Input shorter than a signature matches none and counts as text.
    if (firstBytes.starts_with(kZipSignature) || firstBytes.starts_with(kEmptyZipSignature)) return FileKind::Zip;
    if (firstBytes.starts_with(kOleSignature)) return FileKind::Ole;
    return FileKind::Text;
}

SheetTable ReadSheetFile(const std::string& path, FileKind kind, const SheetRequest& request) {
    // Every kind except Ole, Text included, is opened as a zip archive here.
    if (kind == FileKind::Ole) return ReadXls(path, request);
    return ReadPackage(ZipArchive::OpenFile(path), request);
}

SheetTable ReadSheetPackage(std::string_view bytes, const SheetRequest& request) {
    return ReadPackage(ZipArchive::OpenBytes(bytes), request);
}

}  // namespace vell
