// StableHash: FNV-1a, a fixed, documented hash, the same on every platform and in every run, for
// what must stay the same across runs (event identities, a category's colour).
#pragma once

#include <cstdint>
#include <string_view>

namespace vell {

constexpr uint64_t StableHash(std::string_view text) noexcept {
    uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char byte : text) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

}  // namespace vell
