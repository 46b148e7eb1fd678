// XmlParser: a streaming XML reader over expat that hands elements to a handler by local name,
// so that packages written with any namespace prefixes read alike.
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "VellWebObjects/schedule/ScheduleLimits.h"

struct XML_ParserStruct;

namespace vell {

/// An element's attributes, found by local name.
class XmlAttributes {
public:
    explicit XmlAttributes(const char** pairs) noexcept : pairs_(pairs) {}
    std::optional<std::string_view> Get(std::string_view localName) const;

private:
    const char** pairs_;
};

class XmlHandler {
public:
    virtual ~XmlHandler() = default;
    virtual void Start(std::string_view name, const XmlAttributes& attributes) = 0;
    virtual void End(std::string_view name) = 0;
    virtual void Text(std::string_view text) = 0;
    /// True once the handler has all it wants; the parser then stops reading.
    virtual bool Done() const { return false; }
};

class XmlParser {
public:
    /// partName names the part in the errors.
    XmlParser(XmlHandler& handler, std::string partName);
    ~XmlParser();
    XmlParser(const XmlParser&) = delete;
    XmlParser& operator=(const XmlParser&) = delete;

    /// Parses the next piece; false once the handler is done. Throws AutomationError 321 on
    /// malformed XML, a document type declaration or nesting past kMaxXmlDepth, and what the
    /// handler throws.
    bool Feed(std::string_view piece);
    /// Ends the document; throws as Feed when it ends too early.
    void Finish();

private:
    static void OnStart(void* self, const char* name, const char** attributes);
    static void OnEnd(void* self, const char* name);
    static void OnText(void* self, const char* text, int length);
    static void OnDoctype(void* self, const char* name, const char* systemId, const char* publicId, int internalSubset);
    template <typename Call>
    void Guarded(Call call);
    bool Parse(const char* data, int length, bool last);

    XmlHandler& handler_;
    std::string partName_;
    XML_ParserStruct* parser_;
    std::exception_ptr failure_;
    int depth_ = 0;
};

/// Parses a whole part held in memory.
void ParseXml(std::string_view bytes, XmlHandler& handler, const std::string& partName);

}  // namespace vell
