// GUID: the 128-bit identity of classes, interfaces and type libraries, with its text form.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vell::platform {

struct GUID {
    uint32_t Data1;
    uint16_t Data2;
    uint16_t Data3;
    uint8_t Data4[8];

    friend constexpr bool operator==(const GUID& a, const GUID& b) noexcept {
        if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3) return false;
        for (int i = 0; i < 8; ++i)
            if (a.Data4[i] != b.Data4[i]) return false;
        return true;
    }
};
static_assert(sizeof(GUID) == 16);

/// "{D710DCF2-D7DC-11D2-A573-32982E000000}": upper-case hexadecimal, braces included.
std::string GuidToString(const GUID& guid);
/// Reads the text form, braces optional, either case; nullopt when it is not one.
std::optional<GUID> GuidFromString(std::string_view text) noexcept;

}  // namespace vell::platform
