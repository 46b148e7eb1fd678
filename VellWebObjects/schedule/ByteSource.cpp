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

}  // namespace vell
