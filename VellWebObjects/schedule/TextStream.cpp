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
    std::array<char, kPieceBytes> piece;
    while (text_.empty() && !finished_) {
        const size_t got = source_.Read(piece.data(), piece.size());
        if (got == 0) {
            decoder_.Finish(text_);
            finished_ = true;
        } else {
            decoder_.Feed(std::string_view(piece.data(), got), text_);
        }
    }
    return !text_.empty();
}

}  // namespace vell
