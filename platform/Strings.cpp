// Layout of a string: [uint32_t byte length][bytes][NUL]; the BSTR points at the bytes.
#include "platform/Strings.h"

#include <cstdlib>
#include <cstring>
#include <new>

using vell::platform::BSTR;

// Allocates one block for the 4-byte length prefix, the text and a trailing NUL, and returns a
// pointer just past the prefix. For example, "abc" takes 4 + 3 + 1 = 8 bytes, and the caller gets
// block + 4. A null text gives length zero bytes instead of a copy.
extern "C" BSTR SysAllocStringLen(const char* text, uint32_t length) {
    auto* block = static_cast<char*>(std::malloc(sizeof(uint32_t) + size_t{length} + 1));
    if (!block) return nullptr;
    std::memcpy(block, &length, sizeof length);
    BSTR s = block + sizeof(uint32_t);
    if (text)
        std::memcpy(s, text, length);
    else
        std::memset(s, 0, length);
    // The extra NUL lets the string also be read as a C string. The stored length still counts any
    // NUL bytes inside the text.
    s[length] = '\0';
    return s;
}

extern "C" BSTR SysAllocString(const char* text) {
    // A null text gives a null string, not an empty one.
    if (!text) return nullptr;
    return SysAllocStringLen(text, static_cast<uint32_t>(std::strlen(text)));
}

extern "C" void SysFreeString(BSTR text) {
    // The block starts 4 bytes before the string, so that is the address malloc returned.
    if (text) std::free(text - sizeof(uint32_t));
}

extern "C" uint32_t SysStringLen(BSTR text) {
    if (!text) return 0;
    uint32_t length;
    // The length comes from the prefix, not from strlen, so text with NUL bytes inside keeps its
    // full size.
    std::memcpy(&length, text - sizeof(uint32_t), sizeof length);
    return length;
}

namespace vell::platform {

BSTR AllocString(std::string_view text) {
    BSTR s = SysAllocStringLen(text.data(), static_cast<uint32_t>(text.size()));
    if (!s) throw std::bad_alloc();
    return s;
}

}  // namespace vell::platform
