/*
 * Serves bytes from memory, in pieces no larger than capacity or maxPiece, or a held prefix before
 * another source.
 */
#include "VellWebObjects/schedule/ByteSource.h"

#include <algorithm>

namespace vell {

size_t MemoryByteSource::Read(char* buffer, size_t capacity) {
    size_t count = std::min(capacity, bytes_.size());
    if (maxPiece_ > 0) count = std::min(count, maxPiece_);
    bytes_.copy(buffer, count);
    bytes_.remove_prefix(count);
    return count;
}

size_t PrefixedByteSource::Read(char* buffer, size_t capacity) {
    // A read never spans prefix and rest, so the read that ends the prefix can return short.
    if (used_ == prefix_.size()) return rest_.Read(buffer, capacity);
    const size_t count = prefix_.copy(buffer, capacity, used_);
    used_ += count;
    return count;
}

}  // namespace vell
