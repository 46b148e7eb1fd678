// TextDecoding: turns the bytes of a spreadsheet export into UTF-8 text with "\n" line ends,
// piece by piece as they are read.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vell {

/// How many bytes, from the first byte that is not ASCII, decide the encoding.
inline constexpr size_t kEncodingWindowBytes = 64 * 1024;

/// Drops a leading UTF-8 byte-order mark and turns CR LF and lone CR into LF. ASCII reads the
/// same in either encoding, so the choice is made on the first kEncodingWindowBytes bytes from
/// the first byte that is not ASCII (or all of them, when the file ends sooner): the file is
/// UTF-8 when that window holds no malformed byte or more well-formed multi-byte sequences than
/// malformed bytes, and Windows-1252 otherwise. In UTF-8 each byte that belongs to no
/// well-formed sequence becomes U+FFFD; Windows-1252 maps its five undefined bytes to U+0081 etc.
/// A file that opens with a UTF-16 byte-order mark (FF FE or FE FF) is UTF-16 little or big
/// endian; an unpaired surrogate becomes U+FFFD.
class ScheduleDecoder {
public:
    /// Appends the text of these bytes to out; bytes the decoder cannot settle yet are held back.
    void Feed(std::string_view bytes, std::string& out);
    /// Appends what was held back. Called once, after the last Feed.
    void Finish(std::string& out);

private:
    enum class Encoding { Undecided, Utf8, Windows1252, Utf16Le, Utf16Be };

    void Decode(std::string& out, bool final);
    bool SkipByteOrderMark(bool final);
    void PassAsciiUntilDecided(std::string& out, bool final);
    void DecodeUtf8(std::string& out, bool final);
    void DecodeWindows1252(std::string& out);
    void DecodeUtf16(std::string& out, bool final);
    char16_t CodeUnit(size_t at) const;
    void Put(std::string& out, char c);
    void PutNonAscii(std::string& out, std::string_view utf8);

    Encoding encoding_ = Encoding::Undecided;
    bool markChecked_ = false;
    bool afterCr_ = false;
    std::string pending_;  // bytes held back: a possible mark, the deciding window, a split sequence
};

}  // namespace vell
