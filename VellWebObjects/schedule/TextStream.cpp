#include "VellWebObjects/schedule/TextStream.h"

#include <array>

namespace vell {

namespace {
constexpr size_t kPieceBytes = 64 * 1024;
}

// The decoder may hold bytes back, so a piece read can give no text yet: read until it does.
bool TextStream::Refill() {
    text_.clear();
    pos_ = 0;
    while (text_.empty() && ReadMore()) {
    }
    return !text_.empty();
}

// Appends the text of one more piece; false once the source is used up.
bool TextStream::ReadMore() {
    if (finished_) return false;
    std::array<char, kPieceBytes> piece;
    const size_t got = source_.Read(piece.data(), piece.size());
    if (got == 0) {
        decoder_.Finish(text_);
        finished_ = true;
    } else {
        decoder_.Feed(std::string_view(piece.data(), got), text_);
    }
    return true;
}

std::string_view TextStream::PeekLine(size_t maxBytes) {
    for (;;) {
        const std::string_view ahead = std::string_view(text_).substr(pos_);
        const size_t lineEnd = ahead.find('\n');
        if (lineEnd != std::string_view::npos) return ahead.substr(0, lineEnd);
        if (ahead.size() >= maxBytes || !ReadMore()) return ahead.substr(0, maxBytes);
    }
}

}  // namespace vell
