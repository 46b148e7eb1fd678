// Legacy spreadsheet exports are Windows-1252; newer ones are UTF-8, often with a byte-order mark.
// Windows-1252 text almost never forms well-formed multi-byte UTF-8 (an accented capital followed
// by a symbol), while nearly every accented letter in it is malformed UTF-8; a UTF-8 file damaged
// in a few places still has mostly well-formed sequences. Comparing the two counts tells them apart.
#include "VellWebObjects/schedule/TextDecoding.h"

#include <algorithm>
#include <array>

#include "VellWebObjects/schedule/Utf8.h"

namespace vell {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// Code points of the bytes 0x80 to 0x9F; the rest of Windows-1252 equals Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool IsAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }

// windowEndsFile: a sequence cut short at the end of the window is malformed, not unfinished.
bool LooksLikeUtf8(std::string_view window, bool windowEndsFile) {
    size_t wellFormed = 0, malformed = 0;
    for (size_t i = 0; i < window.size();) {
        const size_t length = Utf8SequenceLength(window, i);
        if (length == kUtf8CutShort) {
            if (windowEndsFile) malformed += window.size() - i;
            break;
        }
        if (length == 0) {
            ++malformed;
            ++i;
            continue;
        }
        if (length > 1) ++wellFormed;
        i += length;
    }
    return malformed == 0 || wellFormed > malformed;
}

}  // namespace

void ScheduleDecoder::Feed(std::string_view bytes, std::string& out) {
    pending_.append(bytes);
    Decode(out, false);
}

void ScheduleDecoder::Finish(std::string& out) { Decode(out, true); }

void ScheduleDecoder::Decode(std::string& out, bool final) {
    if (!SkipByteOrderMark(final)) return;
    if (encoding_ == Encoding::Undecided) PassAsciiUntilDecided(out, final);
    if (encoding_ == Encoding::Utf8) DecodeUtf8(out, final);
    if (encoding_ == Encoding::Windows1252) DecodeWindows1252(out);
    if (encoding_ == Encoding::Utf16Le || encoding_ == Encoding::Utf16Be) DecodeUtf16(out, final);
}

// False while the bytes so far could still be the start of a mark.
bool ScheduleDecoder::SkipByteOrderMark(bool final) {
    if (markChecked_) return true;
    for (const std::string_view mark : {kByteOrderMark, kUtf16LeMark, kUtf16BeMark})
        if (!final && pending_.size() < mark.size() && mark.starts_with(pending_)) return false;
    // One mark, at the very start: after a UTF-8 mark the bytes FE FF or FF FE are text, as they
    // always were, and so read alike however the bytes arrive.
    if (pending_.starts_with(kByteOrderMark)) {
        pending_.erase(0, kByteOrderMark.size());
    } else if (pending_.starts_with(kUtf16LeMark) || pending_.starts_with(kUtf16BeMark)) {
        encoding_ = pending_.starts_with(kUtf16LeMark) ? Encoding::Utf16Le : Encoding::Utf16Be;
        pending_.erase(0, kUtf16LeMark.size());
    }
    markChecked_ = true;
    return true;
}

void ScheduleDecoder::PassAsciiUntilDecided(std::string& out, bool final) {
    const auto firstHigh = std::find_if_not(pending_.begin(), pending_.end(), IsAscii);
    for (auto it = pending_.begin(); it != firstHigh; ++it) Put(out, *it);
    pending_.erase(pending_.begin(), firstHigh);
    if (pending_.empty() || (!final && pending_.size() < kEncodingWindowBytes)) return;
    const std::string_view window = std::string_view(pending_).substr(0, kEncodingWindowBytes);
    encoding_ =
        LooksLikeUtf8(window, final && window.size() == pending_.size()) ? Encoding::Utf8 : Encoding::Windows1252;
}

void ScheduleDecoder::DecodeUtf8(std::string& out, bool final) {
    size_t i = 0;
    while (i < pending_.size()) {
        if (IsAscii(pending_[i])) {
            Put(out, pending_[i++]);
            continue;
        }
        const size_t length = Utf8SequenceLength(pending_, i);
        if (length == kUtf8CutShort && !final) break;  // the rest of it comes with the next bytes
        if (length == 0 || length == kUtf8CutShort) {
            PutNonAscii(out, kReplacementCharacter);
            ++i;
            continue;
        }
        PutNonAscii(out, std::string_view(pending_).substr(i, length));
        i += length;
    }
    pending_.erase(0, i);
}

void ScheduleDecoder::DecodeWindows1252(std::string& out) {
    for (const char c : pending_) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            Put(out, c);
            continue;
        }
        std::string utf8;
        AppendUtf8(utf8, byte <= 0x9F ? char32_t{kHighControls[byte - 0x80]} : char32_t{byte});
        PutNonAscii(out, utf8);
    }
    pending_.clear();
}

char16_t ScheduleDecoder::CodeUnit(size_t at) const {
    const auto first = static_cast<unsigned char>(pending_[at]);
    const auto second = static_cast<unsigned char>(pending_[at + 1]);
    return static_cast<char16_t>(encoding_ == Encoding::Utf16Le ? first | second << 8 : first << 8 | second);
}

void ScheduleDecoder::DecodeUtf16(std::string& out, bool final) {
    size_t i = 0;
    for (; i + 2 <= pending_.size(); i += 2) {
        const char16_t unit = CodeUnit(i);
        char32_t code = unit;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (i + 4 > pending_.size() && !final) break;  // its pair comes with the next bytes
            const char16_t low = i + 4 <= pending_.size() ? CodeUnit(i + 2) : 0;
            if (low >= 0xDC00 && low <= 0xDFFF) {
                code = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            } else {
                code = 0xFFFD;
            }
        } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            code = 0xFFFD;
        }
        if (code < 0x80) {
            Put(out, static_cast<char>(code));
            continue;
        }
        std::string utf8;
        AppendUtf8(utf8, code);
        PutNonAscii(out, utf8);
    }
    if (final && i < pending_.size()) PutNonAscii(out, kReplacementCharacter);  // an odd last byte
    pending_.erase(0, final ? pending_.size() : i);
}

void ScheduleDecoder::Put(std::string& out, char c) {
    if (c == '\n' && afterCr_) {  // CR LF is one line end
        afterCr_ = false;
        return;
    }
    afterCr_ = c == '\r';
    out += afterCr_ ? '\n' : c;
}

void ScheduleDecoder::PutNonAscii(std::string& out, std::string_view utf8) {
    afterCr_ = false;
    out.append(utf8);
}

}  // namespace vell
