// Exceptions must not cross expat's C frames: a handler's exception is kept, the parser stopped,
// and the exception thrown again once expat has returned.
#include "VellWebObjects/schedule/sheets/XmlParser.h"

#include <expat.h>

#include <climits>
#include <cstring>

#include "VellWebObjects/schedule/sheets/SheetErrors.h"

namespace vell {

namespace {

// In namespace mode, expat joins the namespace URI and the local name with this byte. LocalName
// splits at its last occurrence.
constexpr char kNamespaceSeparator = '\x01';

// Returns the text after the last separator, or the whole name when it has no namespace. The view
// points into expat's buffer, so it is valid only during the callback.
std::string_view LocalName(const char* name) {
    const char* local = std::strrchr(name, kNamespaceSeparator);
    return local ? std::string_view(local + 1) : std::string_view(name);
}

}  // namespace

// Expat passes attributes as a null-terminated array of name/value pairs. The first pair whose
// local name matches wins.
std::optional<std::string_view> XmlAttributes::Get(std::string_view localName) const {
    for (const char** pair = pairs_; *pair; pair += 2)
        if (LocalName(pair[0]) == localName) return std::string_view(pair[1]);
    return std::nullopt;
}

XmlParser::XmlParser(XmlHandler& handler, std::string partName)
    : handler_(handler), partName_(std::move(partName)), parser_(XML_ParserCreateNS(nullptr, kNamespaceSeparator)) {
    // XML_ParserCreateNS returns null when it cannot allocate a parser.
    if (!parser_) throw AutomationError(errnum::OutOfMemory, "Out of memory");
    XML_SetUserData(parser_, this);
    XML_SetElementHandler(parser_, &XmlParser::OnStart, &XmlParser::OnEnd);
    XML_SetCharacterDataHandler(parser_, &XmlParser::OnText);
    // A document type declaration reaches OnDoctype, which throws. So a part can never declare
    // entities.
    XML_SetStartDoctypeDeclHandler(parser_, &XmlParser::OnDoctype);
}

XmlParser::~XmlParser() { XML_ParserFree(parser_); }

template <typename Call>
void XmlParser::Guarded(Call call) {
    // Once a handler has thrown, any further callbacks expat makes before stopping are ignored.
    if (failure_) return;
    try {
        call();
        // A done handler stops expat as well. Parse then returns false instead of reporting the
        // stop as an error.
        if (handler_.Done()) XML_StopParser(parser_, XML_FALSE);
    } catch (...) {
        failure_ = std::current_exception();
        // The exception is kept instead of being thrown through expat's C frames. Parse rethrows
        // it after XML_Parse has returned.
        XML_StopParser(parser_, XML_FALSE);
    }
}

void XmlParser::OnStart(void* self, const char* name, const char** attributes) {
    auto& parser = *static_cast<XmlParser*>(self);
    parser.Guarded([&] {
        // The depth rises on every start and falls on every end, even when Guarded skips the
        // handler. So the count stays balanced across fed pieces.
        if (++parser.depth_ > kMaxXmlDepth)
            throw sheeterr::InvalidFormat(parser.partName_ + " nests elements deeper than " +
                                          std::to_string(kMaxXmlDepth) + " levels");
        parser.handler_.Start(LocalName(name), XmlAttributes(attributes));
    });
}

void XmlParser::OnEnd(void* self, const char* name) {
    auto& parser = *static_cast<XmlParser*>(self);
    --parser.depth_;
    parser.Guarded([&] { parser.handler_.End(LocalName(name)); });
}

void XmlParser::OnDoctype(void* self, const char*, const char*, const char*, int) {
    auto& parser = *static_cast<XmlParser*>(self);
    parser.Guarded([&] { throw sheeterr::InvalidFormat("workbook parts may not declare entities (" + parser.partName_ + ")"); });
}

void XmlParser::OnText(void* self, const char* text, int length) {
    auto& parser = *static_cast<XmlParser*>(self);
    parser.Guarded([&] { parser.handler_.Text(std::string_view(text, static_cast<size_t>(length))); });
}

bool XmlParser::Parse(const char* data, int length, bool last) {
    const XML_Status status = XML_Parse(parser_, data, length, last);
    // A kept handler exception takes precedence over expat's status, which reads as an error after
    // XML_StopParser.
    if (failure_) std::rethrow_exception(failure_);
    // A stop because the handler is done is not a failure.
    if (handler_.Done()) return false;
    if (status != XML_STATUS_OK)
        throw sheeterr::InvalidFormat("damaged XML in " + partName_ + " at line " +
                                      std::to_string(XML_GetCurrentLineNumber(parser_)) + ": " +
                                      XML_ErrorString(XML_GetErrorCode(parser_)));
    return true;
}

bool XmlParser::Feed(std::string_view piece) {
    // A piece longer than INT_MAX / 2 is fed in slices of that size, so each length passed to
    // expat fits its int parameter.
    while (piece.size() > INT_MAX / 2) {  // expat takes an int length
        if (!Parse(piece.data(), INT_MAX / 2, false)) return false;
        piece.remove_prefix(INT_MAX / 2);
    }
    return Parse(piece.data(), static_cast<int>(piece.size()), false);
}

void XmlParser::Finish() {
    // A done handler needs no end of document. Otherwise the final empty call with last set makes
    // expat report a document that ended early.
    if (!handler_.Done()) Parse("", 0, true);
}

void ParseXml(std::string_view bytes, XmlHandler& handler, const std::string& partName) {
    XmlParser parser(handler, partName);
    // Finish is called only when Feed did not stop early.
    if (parser.Feed(bytes)) parser.Finish();
}

}  // namespace vell
