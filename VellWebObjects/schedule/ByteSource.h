// ByteSource: where the bytes of a schedule come from, read piece by piece so that no more of a
// schedule is held in memory than the reader is working on.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vell {

class ByteSource {
public:
    virtual ~ByteSource() = default;

    /// Copies up to capacity bytes into buffer; 0 only at the end. Throws AutomationError
    /// (57 "Device I/O error") when the bytes cannot be read.
    virtual size_t Read(char* buffer, size_t capacity) = 0;
};

/// Bytes already in memory. maxPiece limits each Read, so tests and fuzzers can cut the bytes
/// at any place and check that the reader gives the same result however they arrive.
class MemoryByteSource : public ByteSource {
public:
    explicit MemoryByteSource(std::string_view bytes, size_t maxPiece = 0) noexcept
        : bytes_(bytes), maxPiece_(maxPiece) {}

    size_t Read(char* buffer, size_t capacity) override;

private:
    std::string_view bytes_;
    size_t maxPiece_;
};

/// Bytes already read from a source, then the rest of it.
class PrefixedByteSource : public ByteSource {
public:
    PrefixedByteSource(std::string prefix, ByteSource& rest) : prefix_(std::move(prefix)), rest_(rest) {}

    size_t Read(char* buffer, size_t capacity) override;

private:
    std::string prefix_;
    size_t used_ = 0;
    ByteSource& rest_;
};

}  // namespace vell
