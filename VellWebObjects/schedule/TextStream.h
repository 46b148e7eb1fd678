// TextStream: the decoded text of a byte source, one character at a time, read ahead in pieces.
#pragma once

#include <string>
#include <string_view>

#include "VellWebObjects/schedule/ByteSource.h"
#include "VellWebObjects/schedule/TextDecoding.h"

namespace vell {

class TextStream {
public:
    static constexpr int kEnd = -1;

    explicit TextStream(ByteSource& source) noexcept : source_(source) {}

    /// The next byte of the UTF-8 text (0 to 255), or kEnd. Throws what the source throws.
    int Peek() {
        if (pos_ == text_.size() && !Refill()) return kEnd;
        return static_cast<unsigned char>(text_[pos_]);
    }
    /// Moves past the byte Peek returned.
    void Skip() noexcept { ++pos_; }
    /// The text from here to the end of the line (without its break), read ahead at most
    /// maxBytes; nothing is consumed. Throws what the source throws.
    std::string_view PeekLine(size_t maxBytes);

private:
    bool Refill();
    bool ReadMore();

    ByteSource& source_;
    ScheduleDecoder decoder_;
    std::string text_;
    size_t pos_ = 0;
    bool finished_ = false;
};

}  // namespace vell
